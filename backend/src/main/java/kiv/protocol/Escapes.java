package kiv.protocol;

/**
 * The backslash escapes of the library's quoted strings, both ways, over byte-chars (see {@link Bytes}).
 *
 * <p>Decoding accepts what the library writes (\a \b \t \n \v \f \r \\ and three-digit octal such as \042)
 * and, to be forgiving, also \" \' \xHH and shorter octal runs. A backslash before any other byte stands for
 * that byte. A lone backslash at the very end is kept as a backslash.
 *
 * <p>Encoding writes what the library's reader of event strings takes back unambiguously (see {@link #quote}):
 * \" and \\, the named escapes, and three octal digits for every other byte that is not printable ASCII,
 * never followed by an octal digit.
 */
public final class Escapes {
    private Escapes() {}

    /** Decodes the escapes of the text between the quotes of an escaped string argument. */
    public static String decode(String s) {
        if (s.indexOf('\\') < 0) {
            return s;
        }
        StringBuilder out = new StringBuilder(s.length());
        int i = 0;
        while (i < s.length()) {
            char c = s.charAt(i++);
            if (c != '\\') {
                out.append(c);
                continue;
            }
            if (i == s.length()) {
                out.append('\\');
                break;
            }
            char e = s.charAt(i++);
            switch (e) {
                case 'a': out.append((char) 7); break;
                case 'b': out.append((char) 8); break;
                case 't': out.append((char) 9); break;
                case 'n': out.append((char) 10); break;
                case 'v': out.append((char) 11); break;
                case 'f': out.append((char) 12); break;
                case 'r': out.append((char) 13); break;
                case 'x': {
                    int value = 0;
                    int digits = 0;
                    while (digits < 2 && i < s.length() && Character.digit(s.charAt(i), 16) >= 0) {
                        value = value * 16 + Character.digit(s.charAt(i++), 16);
                        digits++;
                    }
                    out.append((char) (value & 0xFF));
                    break;
                }
                default:
                    if (e >= '0' && e <= '7') {
                        int value = e - '0';
                        int digits = 1;
                        while (digits < 3 && i < s.length() && s.charAt(i) >= '0' && s.charAt(i) <= '7') {
                            value = value * 8 + (s.charAt(i++) - '0');
                            digits++;
                        }
                        out.append((char) (value & 0xFF));
                    } else {
                        out.append(e);
                    }
            }
        }
        return out.toString();
    }

    /**
     * Writes byte-chars as a double-quoted escaped string that the library's reader of event strings takes back
     * byte for byte. That reader lets an octal escape run over every octal digit that follows it, so no octal
     * escape here is ever followed by an octal digit: such a digit is written as an octal escape itself.
     * Quotes and backslashes are \" and \\, the controls that have a named escape are written with it, and
     * every other byte that is not printable ASCII as three octal digits.
     */
    public static String quote(String byteChars) {
        StringBuilder out = new StringBuilder(byteChars.length() + 2);
        out.append('"');
        boolean afterOctal = false;
        for (int i = 0; i < byteChars.length(); i++) {
            char c = byteChars.charAt(i);
            char named = named(c);
            if (named != 0) {
                out.append('\\').append(named);
                afterOctal = false;
            } else if (c >= 32 && c < 127 && !(afterOctal && c >= '0' && c <= '7')) {
                out.append(c);
                afterOctal = false;
            } else {
                int b = c & 0xFF;
                out.append('\\').append((char) ('0' + (b >> 6))).append((char) ('0' + ((b >> 3) & 7)))
                        .append((char) ('0' + (b & 7)));
                afterOctal = true;
            }
        }
        return out.append('"').toString();
    }

    /** The letter of the byte's named escape (\n for a newline, \" for a quote), or 0 when it has none. */
    private static char named(char c) {
        switch (c) {
            case 7: return 'a';
            case 8: return 'b';
            case 9: return 't';
            case 10: return 'n';
            case 11: return 'v';
            case 12: return 'f';
            case 13: return 'r';
            case '\\': return '\\';
            case '"': return '"';
            default: return 0;
        }
    }
}
