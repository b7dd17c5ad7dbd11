package kiv.protocol;

/**
 * The backslash escapes of the library's quoted strings, both ways, over byte-chars (see {@link Bytes}).
 *
 * <p>Decoding accepts what the library writes (\a \b \t \n \v \f \r \\ and three-digit octal such as \042)
 * and, to be forgiving, also \" \' \xHH and shorter octal runs. A backslash before any other byte stands for
 * that byte. A lone backslash at the very end is kept as a backslash.
 *
 * <p>Encoding writes the same forms the library writes, so that event lines decode on the other side with the
 * library's own quoted-string reader: the named escapes, \\ , \042 for a double quote, and three octal digits
 * for every other byte that is not printable ASCII.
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

    /** Writes byte-chars as a double-quoted escaped string, as the library's own writer does. */
    public static String quote(String byteChars) {
        StringBuilder out = new StringBuilder(byteChars.length() + 2);
        out.append('"');
        for (int i = 0; i < byteChars.length(); i++) {
            char c = byteChars.charAt(i);
            switch (c) {
                case 7: out.append("\\a"); break;
                case 8: out.append("\\b"); break;
                case 9: out.append("\\t"); break;
                case 10: out.append("\\n"); break;
                case 11: out.append("\\v"); break;
                case 12: out.append("\\f"); break;
                case 13: out.append("\\r"); break;
                case '\\': out.append("\\\\"); break;
                case '"': out.append("\\042"); break;
                default:
                    if (c < 32 || c >= 127) {
                        int b = c & 0xFF;
                        out.append('\\').append((char) ('0' + (b >> 6))).append((char) ('0' + ((b >> 3) & 7)))
                                .append((char) ('0' + (b & 7)));
                    } else {
                        out.append(c);
                    }
            }
        }
        return out.append('"').toString();
    }
}
