package kiv.protocol;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/**
 * Writes "result:" and "event:" lines to the program, after the {@link #READY} line, which says first of all
 * that kiv.jar runs: the program waits for it, for a while, before it takes the back end for started. Lines are byte-chars (see kiv.protocol.Bytes) and go
 * out one whole line at a time, flushed at once, from whichever thread writes them. A result's text goes out
 * as it is, every byte but two: a newline inside it would split it into two lines and desynchronise the
 * program, and the back end's lines hold no carriage return, so each is sent as a blank.
 * Once the program has gone (a broken pipe), writing quietly does nothing.
 */
public final class Replies {
    /** kiv.jar's first line, before anything else it writes to the program. */
    public static final String READY = "ready:kiv.jar";

    private final OutputStream out;
    private boolean broken;

    public Replies(OutputStream out) {
        this.out = out;
    }

    /** Says that kiv.jar runs; call once, first. */
    public void ready() {
        line(READY);
    }

    public void result(String text) {
        line("result:" + text);
    }

    public void event(String text) {
        line("event:" + text);
    }

    private synchronized void line(String line) {
        if (broken) {
            return;
        }
        String safe = line.replace('\n', ' ').replace('\r', ' ');
        try {
            out.write(safe.getBytes(StandardCharsets.ISO_8859_1));
            out.write('\n');
            out.flush();
        } catch (IOException programGone) {
            broken = true;
        }
    }
}
