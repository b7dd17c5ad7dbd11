package kiv.swing;

import javax.swing.text.Element;

/**
 * How much output the console keeps: at most {@code maxLines} lines and at most {@code maxChars} characters.
 * Output beyond either bound is dropped from the top, so a program that prints without end, or without a
 * newline (a single line can grow past every bound), never makes the console grow without bound: the head of
 * an over-long line goes too. The first line of the console then says what went, which this class counts.
 * Dropping happens in steps (once the output is a tenth over a bound), so that a program printing without
 * pause does not pay for a cut on every batch.
 */
public final class ScrollBack {
    public final int maxLines;
    public final int maxChars;

    /** Newlines dropped so far: each stands for a whole line that went. */
    private long droppedLines;
    /** Whether the first line kept has lost its start (the last character dropped was not a newline). */
    private boolean startDropped;

    public ScrollBack(int maxLines, int maxChars) {
        this.maxLines = Math.max(10, maxLines);
        this.maxChars = Math.max(1000, maxChars);
    }

    private int lineSlack() {
        return Math.max(1, maxLines / 10);
    }

    private int charSlack() {
        return maxChars / 10;
    }

    /** What a cut took from the head of the output: how many newlines, and whether it ended inside a line. */
    public static final class Cut {
        public static final Cut NONE = new Cut(0, false);

        public final long lines;
        public final boolean endsInsideALine;

        private Cut(long lines, boolean endsInsideALine) {
            this.lines = lines;
            this.endsInsideALine = endsInsideALine;
        }

        /** The cut of exactly these characters from the head of the output. */
        public static Cut of(CharSequence head) {
            long newlines = 0;
            for (int i = 0; i < head.length(); i++) {
                if (head.charAt(i) == '\n') {
                    newlines++;
                }
            }
            return head.length() == 0 ? NONE : new Cut(newlines, head.charAt(head.length() - 1) != '\n');
        }

        /** This cut followed by the later one. */
        public Cut then(Cut later) {
            if (later == NONE) {
                return this;
            }
            return new Cut(lines + later.lines, later.endsInsideALine);
        }

        public boolean isNone() {
            return this == NONE;
        }
    }

    /** Whether text waiting to be shown has grown past what the console could keep of it. */
    public boolean pendingTooLong(CharSequence text) {
        return text.length() > maxChars + charSlack();
    }

    /**
     * Cuts the head of the text so that at most {@code maxLines} whole lines and the unfinished last line are
     * left, and at most {@code maxChars} characters; returns what was cut.
     */
    public Cut keepTail(StringBuilder text) {
        int cut = Math.max(0, text.length() - maxChars);
        int newlines = 0;
        for (int i = text.length() - 1; i >= cut; i--) {
            if (text.charAt(i) == '\n' && ++newlines == maxLines + 1) {
                cut = i + 1;
                break;
            }
        }
        Cut what = Cut.of(text.subSequence(0, cut));
        text.delete(0, cut);
        return what;
    }

    /**
     * Where the console's text must be cut so that its output keeps within the bounds (a step over them): the
     * output runs from {@code outputStart}, after the note line if there is one, to {@code outputEnd}, where
     * the line being typed begins; the lines are the document's. Returns {@code outputStart} when nothing needs
     * to go.
     */
    public int cutFor(Element lines, int outputStart, int outputEnd) {
        int cut = outputStart;
        int firstLine = lines.getElementIndex(outputStart);
        if (lines.getElementCount() - firstLine > maxLines + lineSlack()) {
            cut = lines.getElement(lines.getElementCount() - maxLines).getStartOffset();
        }
        if (outputEnd - outputStart > maxChars + charSlack()) {
            cut = Math.max(cut, outputEnd - maxChars);
        }
        return cut;
    }

    /** Counts output cut from the head; cuts are told in the order of the output they took. */
    public void dropped(Cut cut) {
        if (!cut.isNone()) {
            droppedLines += cut.lines;
            startDropped = cut.endsInsideALine;
        }
    }

    /** Whether any output was dropped since the console was last cleared. */
    public boolean anyDropped() {
        return droppedLines > 0 || startDropped;
    }

    /** Forgets what was dropped: the console was cleared. */
    public void cleared() {
        droppedLines = 0;
        startDropped = false;
    }

    /** The console's first line, with its newline, saying what was dropped. */
    public String note() {
        String lines = droppedLines + (droppedLines == 1 ? " earlier line" : " earlier lines");
        if (!startDropped) {
            return "[" + lines + (droppedLines == 1 ? " was" : " were") + " dropped from the console]\n";
        }
        if (droppedLines == 0) {
            return "[the start of the next line was dropped from the console]\n";
        }
        return "[" + lines + " and the start of the next were dropped from the console]\n";
    }
}
