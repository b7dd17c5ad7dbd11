package kiv.browser;

import java.io.BufferedOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.io.OutputStreamWriter;
import java.io.Writer;
import java.nio.charset.StandardCharsets;
import java.util.ArrayDeque;
import java.util.List;

/**
 * The news for one open page, as a stream of server-sent events: each message one "data:" line of JSON. The
 * view puts messages in; the server's thread for the page's request writes them out, as many as wait at
 * once before one flush, each encoded straight into the response as it goes, so that nothing copies them.
 *
 * <p>What waits for a page is bounded in bytes, {@link #BACKLOG_BYTES}: a page that does not keep up (a busy
 * or throttled browser, beside a program that prints without end) would otherwise make the back end keep
 * every message for it. When what waits grows past the bound it is dropped, and the page is sent the state
 * as it then stands instead ({@link CatchUp}), as a page that connects late is, from the greeting that makes
 * it start afresh: it then shows what it would have shown had it read every message. So a page holds at
 * most the bound waiting, as much again being written, and one state.
 */
final class PageStream {
    /** Characters count two bytes, their most in memory. */
    static final long BACKLOG_BYTES = 8L << 20;
    /**
     * A write is also how a page that has gone is noticed (the second write after the browser closed its end
     * fails), which frees its place for another page: so not much longer than a few seconds.
     */
    private static final long KEEP_ALIVE_MILLIS = 3000;

    /** Sends a page that fell behind the state as it stands, through {@link #restart}. */
    @FunctionalInterface
    interface CatchUp {
        void catchUp(PageStream stream);
    }

    private final CatchUp catchUp;
    private ArrayDeque<String> waiting = new ArrayDeque<>();
    private long waitingBytes;
    /** What waited was dropped: the next thing written is the state as it stands. */
    private boolean behind;
    private boolean ended;

    PageStream(CatchUp catchUp) {
        this.catchUp = catchUp;
    }

    private static long bytes(String message) {
        return 2L * message.length();
    }

    /** Queues a message; false once the stream has ended. */
    synchronized boolean offer(String json) {
        if (ended) {
            return false;
        }
        if (behind) {
            // The state the page catches up from will show it.
            return true;
        }
        waitingBytes += bytes(json);
        if (waitingBytes > BACKLOG_BYTES) {
            waiting.clear();
            waitingBytes = 0;
            behind = true;
        } else {
            waiting.add(json);
        }
        notifyAll();
        return true;
    }

    /**
     * Puts the messages that show the state as it stands in place of everything waiting. The caller makes
     * sure that no message comes between the state and this.
     */
    synchronized void restart(List<String> state) {
        waiting.clear();
        waitingBytes = 0;
        behind = false;
        for (String m : state) {
            waiting.add(m);
            waitingBytes += bytes(m);
        }
        notifyAll();
    }

    /** No more messages: the stream ends once those waiting are written. */
    synchronized void end() {
        ended = true;
        notifyAll();
    }

    /** Writes messages until the stream ends or the page goes away; a comment now and then keeps it open. */
    void writeTo(OutputStream out) throws IOException, InterruptedException {
        Writer page = new OutputStreamWriter(new BufferedOutputStream(out, 1 << 16), StandardCharsets.UTF_8);
        ArrayDeque<String> batch = new ArrayDeque<>();
        while (true) {
            boolean fellBehind;
            boolean last;
            synchronized (this) {
                if (waiting.isEmpty() && !behind && !ended) {
                    wait(KEEP_ALIVE_MILLIS);
                }
                fellBehind = behind;
                last = ended && !behind;
                if (!fellBehind) {
                    ArrayDeque<String> taken = waiting;
                    waiting = batch;
                    batch = taken;
                    waitingBytes = 0;
                }
            }
            if (fellBehind) {
                catchUp.catchUp(this);
                continue;
            }
            if (batch.isEmpty() && !last) {
                page.write(": still here\n\n");
            }
            for (String m = batch.poll(); m != null; m = batch.poll()) {
                page.write("data: ");
                page.write(m);
                page.write("\n\n");
            }
            page.flush();
            if (last) {
                return;
            }
        }
    }
}
