package kiv.protocol;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/**
 * Writes "result:" and "event:" lines to the program. Lines are byte-chars (see kiv.protocol.Bytes) and go
 * out one whole line at a time, flushed at once, from whichever thread writes them. A result's text goes out
 * as it is, every byte but two: a newline inside it would split it into two lines and desynchronise the
 * program, and the back end's lines hold no carriage return, so each is sent as a blank.
 * Once the program has gone (a broken pipe), writing quietly does nothing.
 */
public final class Replies {
    private final OutputStream out;
    private boolean broken;

    public Replies(OutputStream out) {
        this.out = out;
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
