package kiv.browser;

/**
 * The console's output as the page shows it: the text kept for a page that connects late and for Save Output,
 * the last {@link #KEPT} characters of it cut at a line's start, and the output printed since the last update,
 * which waits there so that a burst of prints goes out as one message. Not locked: the {@link PageState}
 * that holds it is.
 */
final class Transcript {
    /** How much of the console's output is kept, in characters. */
    static final int KEPT = 1 << 20;

    private final StringBuilder kept = new StringBuilder();
    private final StringBuilder waiting = new StringBuilder();

    /** Output that waits for the next update; of a flood, the last {@link #KEPT} characters. */
    void await(String text) {
        waiting.append(text);
        if (waiting.length() > KEPT) {
            waiting.delete(0, waiting.length() - KEPT);
        }
    }

    /** The output that waited, now kept, or null when none waited. */
    String takeWaiting() {
        if (waiting.length() == 0) {
            return null;
        }
        String text = waiting.toString();
        waiting.setLength(0);
        keep(text);
        return text;
    }

    /** Text shown in the console, kept within {@link #KEPT} characters. */
    void keep(String text) {
        kept.append(text);
        if (kept.length() > KEPT) {
            int cut = kept.indexOf("\n", kept.length() - KEPT);
            kept.delete(0, cut < 0 ? kept.length() - KEPT : cut + 1);
        }
    }

    void clear() {
        waiting.setLength(0);
        kept.setLength(0);
    }

    /** Everything kept; call after {@link #takeWaiting}, so that nothing waits. */
    String text() {
        return kept.toString();
    }
}
