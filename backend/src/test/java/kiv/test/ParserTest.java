package kiv.test;

import java.awt.Color;
import java.awt.Font;
import java.util.ArrayList;
import java.util.List;
import kiv.model.Colors;
import kiv.model.Fonts;
import kiv.protocol.Argument;
import kiv.protocol.Bytes;
import kiv.protocol.CommandLine;
import kiv.protocol.CommandParser;
import kiv.protocol.Escapes;
import kiv.protocol.Numbers;
import kiv.protocol.ProtocolException;

/** Command lines taken apart, the library's escapes both ways, and the number, font and colour forms. */
public final class ParserTest {
    private static String describe(CommandLine c) {
        List<String> parts = new ArrayList<>();
        for (Argument a : c.arguments()) {
            parts.add((a.isQuoted() ? "q:" : "w:") + a.raw());
        }
        return c.name() + " " + parts;
    }

    @Test
    public void wellFormedLinesSplitIntoNameAndArguments() throws Exception {
        String[][] cases = {
            {"GWindow.getScreenWidth()", "GWindow.getScreenWidth []"},
            {"GRect.create(\"0x55d0\", 30, 40.5)", "GRect.create [q:0x55d0, w:30, w:40.5]"},
            {"GObject.setLocation(\"0x1\", -5, 1e+06)", "GObject.setLocation [q:0x1, w:-5, w:1e+06]"},
            {"PEXConsole.print(\"a, b) c\")", "PEXConsole.print [q:a, b) c]"},
            {"PEXConsole.print(\"\")", "PEXConsole.print [q:]"},
            {"GLabel.setLabel(\"0x1\", \"say \\042hi\\042\")", "GLabel.setLabel [q:0x1, q:say \\042hi\\042]"},
            {"PEXConsole.print(\"back\\\\\")", "PEXConsole.print [q:back\\\\]"},
            {"X.y( \"a\" ,  true ,false )", "X.y [q:a, w:true, w:false]"},
            {"GObject.setVisible(\"0x1\", true)\r", "GObject.setVisible [q:0x1, w:true]"},
        };
        for (String[] c : cases) {
            Check.equal(c[1], describe(CommandParser.parse(c[0])), "parse of " + c[0]);
        }
    }

    @Test
    public void malformedLinesAreRefusedWithAReason() {
        String[][] cases = {
            {"", "not a command"},
            {"hello", "not a command"},
            {"(1, 2)", "not a command"},
            {"Bad Name(1)", "not a command name"},
            {"GRect.create(\"0x1\", 30", "missing )"},
            {"PEXConsole.print(\"open", "unterminated string"},
            {"GRect.create(\"0x1\",, 30)", "empty argument"},
            {"GRect.create(\"0x1\" 30)", "expected , or )"},
            {"GWindow.repaint(\"0x1\") trailing", "text after )"},
        };
        for (String[] c : cases) {
            ProtocolException e = Check.fails(ProtocolException.class, () -> CommandParser.parse(c[0]), c[0]);
            Check.isTrue(e.getMessage().startsWith(c[1]), "reason for " + c[0] + ": " + e.getMessage());
        }
    }

    @Test
    public void argumentsConvertOnlyFromTheirOwnForms() throws Exception {
        CommandLine c = CommandParser.parse("T.t(0.5, 1e+06, -3, inf, -inf, nan, true, 0, \"7\", 0x10, 1.5.2, 1e)");
        Check.equal(0.5, c.get(0).real(), "0.5");
        Check.equal(1e6, c.get(1).real(), "1e+06");
        Check.equal(-3, c.get(2).integer(), "-3");
        Check.equal(Double.POSITIVE_INFINITY, c.get(3).real(), "inf");
        Check.equal(Double.NEGATIVE_INFINITY, c.get(4).real(), "-inf");
        Check.isTrue(Double.isNaN(c.get(5).real()), "nan");
        Check.equal(true, c.get(6).bool(), "true");
        Check.equal(false, c.get(7).bool(), "0 as a bool");
        for (int i : new int[] {8, 9, 10, 11}) {
            Check.fails(ProtocolException.class, () -> c.get(i).real(), "real from " + c.get(i));
        }
        Check.fails(ProtocolException.class, () -> c.get(0).integer(), "integer from 0.5");
        Check.fails(ProtocolException.class, () -> c.get(8).integer(), "integer from a string");
        Check.fails(ProtocolException.class, () -> CommandParser.parse("T.t(99999999999)").get(0).integer(),
                "integer out of range");
        Check.fails(ProtocolException.class, () -> c.get(1).bool(), "bool from a number");
    }

    @Test
    public void escapesDecodeAsTheLibraryWritesThem() {
        String[][] cases = {
            {"plain", "plain"},
            {"\\a\\b\\t\\n\\v\\f\\r", "\u0007\b\t\n\u000b\f\r"},
            {"\\\\", "\\"},
            {"\\042quoted\\042", "\"quoted\""},
            {"\\001\\177\\377", "\u0001\u007f\u00ff"},
            {"\\101\\x41\\q", "AAq"},
            {"\\0", "\u0000"},
            {"\\1234", "S4"},
            {"end\\", "end\\"},
        };
        for (String[] c : cases) {
            Check.equal(c[1], Escapes.decode(c[0]), "decode of " + c[0]);
        }
    }

    @Test
    public void everyByteSurvivesQuotingAndDecoding() {
        StringBuilder all = new StringBuilder();
        for (char c = 0; c < 256; c++) {
            all.append(c);
        }
        String quoted = Escapes.quote(all.toString());
        Check.isTrue(quoted.startsWith("\"") && quoted.endsWith("\""), "quotes around");
        String inside = quoted.substring(1, quoted.length() - 1);
        Check.isTrue(inside.indexOf('\n') < 0, "no raw newline inside");
        Check.equal(all.toString(), Escapes.decode(inside), "round trip of all bytes");
        Check.equal("\"a\\tb\\\"\\303\\251\"", Escapes.quote("a\tb\"\u00c3\u00a9"), "quote of tab, quote, UTF-8");
    }

    @Test
    public void bytesBecomeUtf8TextAndBack() {
        Check.equal("é", Bytes.toText("\u00c3\u00a9"), "UTF-8 bytes of e acute");
        Check.equal("\u00e9", Bytes.toText("\u00e9"), "a lone Latin-1 byte stays itself");
        Check.equal("\u00c3\u00a9", Bytes.fromText("é"), "typed text goes out as UTF-8");
        Check.equal("abc", Bytes.fromText("abc"), "ASCII unchanged");
    }

    @Test
    public void realsAreWrittenSoTheLibraryReadsThemBack() {
        Object[][] cases = {
            {12.0, "12"}, {-3.0, "-3"}, {0.5, "0.5"}, {-0.0, "0"}, {1e-4, "1.0E-4"}, {2.5e20, "2.5E20"},
            {Double.NaN, "0"}, {Double.POSITIVE_INFINITY, "0"},
        };
        for (Object[] c : cases) {
            Check.equal(c[1], Numbers.real((Double) c[0]), "real " + c[0]);
        }
        Check.equal("GDimension(49, 17.5)", Numbers.dimension(49, 17.5), "dimension");
        Check.equal("GRectangle(-5, -5, 1, 1)", Numbers.rectangle(-5, -5, 1, 1), "rectangle");
    }

    @Test
    public void fontNamesGiveFamilyStyleAndSize() {
        Object[][] cases = {
            {"Monospaced-14", "Monospaced", Font.PLAIN, 14},
            {"Serif-bold-18", "Serif", Font.BOLD, 18},
            {"SansSerif-BOLDITALIC-12", "SansSerif", Font.BOLD | Font.ITALIC, 12},
            {"Dialog-italic", "Dialog", Font.ITALIC, Fonts.DEFAULT_SIZE},
            {"Dialog", "Dialog", Font.PLAIN, Fonts.DEFAULT_SIZE},
            {"Courier-New-10", "Courier-New", Font.PLAIN, 10},
        };
        for (Object[] c : cases) {
            Font f = Fonts.parse((String) c[0]);
            Check.equal(c[1], f.getName(), "family of " + c[0]);
            Check.equal(c[2], f.getStyle(), "style of " + c[0]);
            Check.equal(c[3], f.getSize(), "size of " + c[0]);
        }
    }

    @Test
    public void coloursParseFromNumberSignFormsAndNames() throws Exception {
        Check.equal(new Color(0xFF8000), Colors.parse("#FF8000"), "#FF8000");
        Check.equal(new Color(0x000ABC), Colors.parse("#abc"), "#abc");
        Check.equal(new Color(0x595959), Colors.parse("DARK_GRAY"), "a name in the library's table");
        Check.equal(null, Colors.parse(""), "empty means no colour");
        for (String bad : new String[] {"#", "#xyz", "purple", "#12 34"}) {
            Check.fails(ProtocolException.class, () -> Colors.parse(bad), "colour " + bad);
        }
    }
}
