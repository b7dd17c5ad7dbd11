package kiv.protocol;

import java.util.ArrayList;
import java.util.List;

/**
 * Takes one command line apart: {@code Name.part(arg, arg, ...)}.
 *
 * <p>The grammar is deliberately small. A name is letters, digits, underscores and periods, followed at once
 * by "(". An argument is a double-quoted string or a bare word (anything up to the next comma or closing
 * parenthesis, blanks trimmed). Arguments are separated by commas; blanks around them are allowed. After the
 * closing ")" only blanks may follow (a carriage return counts as a blank, so lines from a writer that ends
 * lines with CR LF still parse).
 *
 * <p>Corner cases: inside a quoted string a backslash protects the byte after it, so an escaped string that
 * holds \" still ends at the right quote; the library never writes that form, and never writes a raw string
 * that holds a backslash, so both kinds of string are read correctly. An empty argument list is "()"; an empty
 * argument between two commas is an error, as is a string that is not closed.
 */
public final class CommandParser {
    private CommandParser() {}

    public static CommandLine parse(String line) throws ProtocolException {
        int open = line.indexOf('(');
        if (open <= 0) {
            throw new ProtocolException("not a command: " + shorten(line));
        }
        String name = line.substring(0, open);
        for (int i = 0; i < name.length(); i++) {
            char c = name.charAt(i);
            if (!(Character.isLetterOrDigit(c) && c < 128) && c != '.' && c != '_') {
                throw new ProtocolException("not a command name: " + shorten(name));
            }
        }
        List<Argument> args = new ArrayList<>();
        int i = skipBlanks(line, open + 1);
        if (i < line.length() && line.charAt(i) == ')') {
            checkEnd(line, i + 1);
            return new CommandLine(name, args);
        }
        while (true) {
            i = skipBlanks(line, i);
            if (i >= line.length()) {
                throw new ProtocolException("missing ) in " + shorten(line));
            }
            if (line.charAt(i) == '"') {
                int close = findClosingQuote(line, i + 1);
                args.add(Argument.quoted(line.substring(i + 1, close)));
                i = skipBlanks(line, close + 1);
            } else {
                int end = i;
                while (end < line.length() && line.charAt(end) != ',' && line.charAt(end) != ')') {
                    end++;
                }
                String word = line.substring(i, end).strip();
                if (word.isEmpty()) {
                    throw new ProtocolException("empty argument in " + shorten(line));
                }
                args.add(Argument.word(word));
                i = end;
            }
            if (i >= line.length()) {
                throw new ProtocolException("missing ) in " + shorten(line));
            }
            char c = line.charAt(i);
            if (c == ')') {
                checkEnd(line, i + 1);
                return new CommandLine(name, args);
            }
            if (c != ',') {
                throw new ProtocolException("expected , or ) after argument " + args.size() + " in " + shorten(line));
            }
            i++;
        }
    }

    private static int findClosingQuote(String line, int from) throws ProtocolException {
        int i = from;
        while (i < line.length()) {
            char c = line.charAt(i);
            if (c == '\\') {
                i += 2;
            } else if (c == '"') {
                return i;
            } else {
                i++;
            }
        }
        throw new ProtocolException("unterminated string in " + shorten(line));
    }

    private static int skipBlanks(String line, int i) {
        while (i < line.length() && isBlank(line.charAt(i))) {
            i++;
        }
        return i;
    }

    private static boolean isBlank(char c) {
        return c == ' ' || c == '\t' || c == '\r';
    }

    private static void checkEnd(String line, int i) throws ProtocolException {
        if (skipBlanks(line, i) != line.length()) {
            throw new ProtocolException("text after ) in " + shorten(line));
        }
    }

    /** Keeps error messages readable when a garbled line is very long. */
    static String shorten(String s) {
        return s.length() <= 120 ? s : s.substring(0, 117) + "...";
    }
}
