package kiv.commands;

/**
 * Decodes the console's bytes as UTF-8 across prints. The program sends its output in pieces of at most a
 * kilobyte, cut without regard to characters, so a character's bytes may be split between two prints; the
 * bytes of an unfinished character at the end of a piece are held back until the next piece. A byte that
 * cannot be part of UTF-8 is shown as the ISO-8859-1 character of the same value, so no byte is lost.
 */
final class Utf8Carry {
    private final StringBuilder carry = new StringBuilder();

    /** Takes byte-chars, returns the text of every character completed so far. */
    String decode(String byteChars) {
        String s = carry.length() == 0 ? byteChars : carry + byteChars;
        carry.setLength(0);
        StringBuilder out = new StringBuilder(s.length());
        int i = 0;
        while (i < s.length()) {
            int b = s.charAt(i);
            int need = b < 0x80 ? 0 : b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : -1;
            if (need <= 0) {
                out.append((char) b);
                i++;
                continue;
            }
            if (i + need >= s.length()) {
                // Not all of the character's bytes are here yet: hold them back for the next piece.
                if (allContinuations(s, i + 1, s.length())) {
                    carry.append(s, i, s.length());
                    break;
                }
            } else if (allContinuations(s, i + 1, i + 1 + need)) {
                int cp = b & (0x3F >> need);
                for (int k = 1; k <= need; k++) {
                    cp = (cp << 6) | (s.charAt(i + k) & 0x3F);
                }
                int smallest = need == 1 ? 0x80 : need == 2 ? 0x800 : 0x10000;
                if (cp >= smallest && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF)) {
                    out.appendCodePoint(cp);
                    i += need + 1;
                    continue;
                }
            }
            out.append((char) b);
            i++;
        }
        return out.toString();
    }

    /** Gives out whatever is held back, as single bytes; used at the end of a line. */
    String drain() {
        String s = carry.toString();
        carry.setLength(0);
        return s;
    }

    private static boolean allContinuations(String s, int from, int to) {
        for (int k = from; k < to; k++) {
            if ((s.charAt(k) & 0xC0) != 0x80) {
                return false;
            }
        }
        return true;
    }
}
