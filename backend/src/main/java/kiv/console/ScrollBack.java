package kiv.console;

/**
 * How much output the console keeps. Output beyond {@code maxLines} lines is dropped from the top, and the
 * first line of the console then says how many lines went. Dropping happens in steps (once the text is a
 * tenth over the limit), so that a program printing without pause does not pay for a cut on every batch.
 */
public final class ScrollBack {
    public final int maxLines;

    public ScrollBack(int maxLines) {
        this.maxLines = Math.max(10, maxLines);
    }

    int slack() {
        return Math.max(1, maxLines / 10);
    }

    public static String note(long dropped) {
        return "[" + dropped + (dropped == 1 ? " earlier line was" : " earlier lines were")
                + " dropped from the console]\n";
    }

    /**
     * Cuts the head of the text so that at most {@code maxLines} whole lines and the unfinished last line are
     * left; returns how many lines were cut.
     */
    public long keepTail(StringBuilder text) {
        int newlines = 0;
        int cut = text.length();
        for (int i = text.length() - 1; i >= 0; i--) {
            if (text.charAt(i) == '\n') {
                newlines++;
                if (newlines == maxLines + 1) {
                    cut = i + 1;
                    break;
                }
            }
        }
        if (newlines <= maxLines) {
            return 0;
        }
        long dropped = 0;
        for (int i = 0; i < cut; i++) {
            if (text.charAt(i) == '\n') {
                dropped++;
            }
        }
        text.delete(0, cut);
        return dropped;
    }
}
