package kiv.test;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Stream;
import kiv.fuzz.StringsPeer;
import kiv.protocol.CommandParser;
import kiv.protocol.Escapes;

/**
 * Strings across the pipe, kiv.jar's half: the table of escaped strings both sides are checked against
 * (protocol/escapes.tsv, named by -Dkiv.test.escapes), and the seed corpora of the fuzz targets whose strings
 * cross the pipe (the directories in -Dkiv.test.corpora), replayed through the same code those targets run
 * on this side.
 */
public final class EscapesTest {
    /** One line of the table: the bytes, and how the library and kiv.jar write them. */
    private static final class Row {
        final String bytes;
        final String library;
        final String kivJar;

        Row(String bytes, String library, String kivJar) {
            this.bytes = bytes;
            this.library = library;
            this.kivJar = kivJar;
        }
    }

    private static List<Row> table() throws IOException {
        List<Row> rows = new ArrayList<>();
        Path table = Paths.get(System.getProperty("kiv.test.escapes"));
        for (String line : Files.readAllLines(table, StandardCharsets.ISO_8859_1)) {
            if (line.startsWith("#")) {
                continue;
            }
            String[] columns = line.split("\t", -1);
            Check.equal(3, columns.length, "columns of " + line);
            rows.add(new Row(fromHex(columns[0]), columns[1], columns[2]));
        }
        Check.isTrue(rows.size() > 100, "the table has its rows");
        return rows;
    }

    private static String fromHex(String hex) {
        StringBuilder bytes = new StringBuilder();
        for (int i = 0; i + 1 < hex.length(); i += 2) {
            bytes.append((char) Integer.parseInt(hex.substring(i, i + 2), 16));
        }
        return bytes.toString();
    }

    private static List<String> corpora() throws IOException {
        List<String> inputs = new ArrayList<>();
        for (String dir : System.getProperty("kiv.test.corpora").split(":")) {
            try (Stream<Path> files = Files.list(Paths.get(dir))) {
                for (Path p : (Iterable<Path>) files.sorted()::iterator) {
                    inputs.add(new String(Files.readAllBytes(p), StandardCharsets.ISO_8859_1));
                }
            }
        }
        Check.isTrue(inputs.size() > 10, "the corpora have their inputs");
        return inputs;
    }

    /**
     * Whether the quoted text is one the library's reader of event strings takes only one way: nothing but
     * printable ASCII, no quote but the two around it unless escaped, every escape a named one, \" or \\, or
     * three octal digits that no octal digit follows.
     */
    private static boolean unambiguous(String quoted) {
        if (quoted.length() < 2 || quoted.charAt(0) != '"' || quoted.charAt(quoted.length() - 1) != '"') {
            return false;
        }
        String inside = quoted.substring(1, quoted.length() - 1);
        for (int i = 0; i < inside.length(); i++) {
            char c = inside.charAt(i);
            if (c < 32 || c > 126 || c == '"') {
                return false;
            }
            if (c != '\\') {
                continue;
            }
            if (++i == inside.length()) {
                return false;
            }
            if ("abtnvfr\"\\".indexOf(inside.charAt(i)) >= 0) {
                continue;
            }
            if (i + 3 > inside.length() || !octal(inside, i, i + 3) || octal(inside, i + 3, i + 4)) {
                return false;
            }
            i += 2;
        }
        return true;
    }

    private static boolean octal(String s, int from, int to) {
        if (to > s.length()) {
            return false;
        }
        for (int i = from; i < to; i++) {
            if (s.charAt(i) < '0' || s.charAt(i) > '7') {
                return false;
            }
        }
        return true;
    }

    @Test
    public void kivJarWritesEveryStringOfTheTableAsItsColumnSays() throws IOException {
        for (Row r : table()) {
            Check.equal(r.kivJar, Escapes.quote(r.bytes), "kiv.jar's form of " + r.library);
        }
    }

    @Test
    public void kivJarReadsTheLibrarysFormOfEveryStringOfTheTableBackToItsBytes() throws Exception {
        for (Row r : table()) {
            String read = CommandParser.parse("Test.strings(" + r.library + ")").get(0).escaped();
            Check.equal(r.bytes, read, "the library's form " + r.library);
        }
    }

    @Test
    public void everyStringOfTheCorporaIsWrittenSoThatItReadsBackOnlyOneWay() throws Exception {
        for (String bytes : corpora()) {
            String quoted = Escapes.quote(bytes);
            Check.isTrue(unambiguous(quoted), "unambiguous form of " + StringsPeer.toHex(bytes) + ": " + quoted);
            Check.equal(bytes, Escapes.decode(quoted.substring(1, quoted.length() - 1)), "read back " + quoted);
            String event = StringsPeer.actionEvent(bytes);
            Check.equal("actionPerformed(\"0x1\", " + quoted + ", 5)", event, "the action event of " + quoted);
            String result = StringsPeer.resultLine(bytes);
            Check.equal("result:" + bytes.replace('\n', ' ').replace('\r', ' ') + "\n", result,
                    "the result line of " + quoted);
        }
    }
}
