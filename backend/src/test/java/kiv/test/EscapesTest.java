package kiv.test;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import kiv.protocol.CommandParser;
import kiv.protocol.Escapes;

/**
 * Strings across the pipe, kiv.jar's half: the table of escaped strings both sides are checked against
 * (protocol/escapes.tsv, named by -Dkiv.test.escapes).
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
        for (String line : Files.readAllLines(Paths.get(System.getProperty("kiv.test.escapes")), StandardCharsets.ISO_8859_1)) {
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
}
