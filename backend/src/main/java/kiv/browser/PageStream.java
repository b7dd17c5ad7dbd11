package kiv.browser;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.LinkedBlockingQueue;
import java.util.concurrent.TimeUnit;

/**
 * The news for one open page, as a stream of server-sent events: each message one "data:" line of JSON. The
 * view puts messages in; the server's thread for the page's request writes them out, as many as wait at
 * once before one flush. A page that stops reading is dropped once {@link #LIMIT} messages wait for it, so
 * that it cannot make the back end hold everything; the browser then connects again and is sent the state
 * afresh.
 */
final class PageStream {
    static final int LIMIT = 10_000;
    private static final String END = new String("end");
    /**
     * A write is also how a page that has gone is noticed (the second write after the browser closed its end
     * fails), which frees its place for another page: so not much longer than a few seconds.
     */
    private static final long KEEP_ALIVE_SECONDS = 3;

    private final LinkedBlockingQueue<String> messages = new LinkedBlockingQueue<>();
    private volatile boolean dropped;

    /** Queues a message; false once the page is dropped or has ended. */
    boolean offer(String json) {
        if (dropped) {
            return false;
        }
        if (messages.size() >= LIMIT) {
            dropped = true;
            messages.clear();
            messages.offer(END);
            return false;
        }
        messages.offer(json);
        return true;
    }

    /** No more messages: the stream ends once those waiting are written. */
    void end() {
        dropped = true;
        messages.offer(END);
    }

    /** Writes messages until the stream ends or the page goes away; a comment now and then keeps it open. */
    void writeTo(OutputStream out) throws IOException, InterruptedException {
        List<String> batch = new ArrayList<>();
        while (true) {
            String first = messages.poll(KEEP_ALIVE_SECONDS, TimeUnit.SECONDS);
            if (first == null) {
                out.write(": still here\n\n".getBytes(StandardCharsets.US_ASCII));
                out.flush();
                continue;
            }
            batch.clear();
            batch.add(first);
            messages.drainTo(batch);
            StringBuilder text = new StringBuilder();
            boolean ended = false;
            for (String m : batch) {
                if (m == END) {
                    ended = true;
                    break;
                }
                text.append("data: ").append(m).append("\n\n");
            }
            out.write(text.toString().getBytes(StandardCharsets.UTF_8));
            out.flush();
            if (ended) {
                return;
            }
        }
    }
}
