package kiv.browser;

import java.awt.image.BufferedImage;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.function.BiConsumer;

/**
 * Turns the windows' pictures into PNG frames on a thread of its own, so that the next pictures are painted
 * while the last ones are encoded. Only the newest picture of a window waits: one painted while an older
 * one still waited replaces it, since the page would skip the older frame anyway.
 */
final class Encoder {
    private final BiConsumer<String, byte[]> framed;
    private final Map<String, BufferedImage> waiting = new LinkedHashMap<>();
    private boolean busy;
    /** No picture comes any more: the thread ends once those waiting are out. */
    private boolean finished;

    /** The frames go to {@code framed}, with their window's id, on the encoder's thread. */
    Encoder(BiConsumer<String, byte[]> framed) {
        this.framed = framed;
        Thread t = new Thread(this::run, "kiv page encoder");
        t.setDaemon(true);
        t.start();
    }

    synchronized void encode(String id, BufferedImage picture) {
        waiting.put(id, picture);
        notifyAll();
    }

    /** Waits until every picture handed over so far has gone out as a frame; none may come after. */
    synchronized void finish() {
        finished = true;
        notifyAll();
        try {
            while (busy || !waiting.isEmpty()) {
                wait();
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private void run() {
        while (true) {
            String id;
            BufferedImage picture;
            synchronized (this) {
                busy = false;
                notifyAll();
                try {
                    while (waiting.isEmpty()) {
                        if (finished) {
                            return;
                        }
                        wait();
                    }
                } catch (InterruptedException e) {
                    return;
                }
                Map.Entry<String, BufferedImage> next = waiting.entrySet().iterator().next();
                id = next.getKey();
                picture = next.getValue();
                waiting.remove(id);
                busy = true;
            }
            try {
                framed.accept(id, Png.encode(picture));
            } catch (RuntimeException e) {
                // One frame lost; the next change brings another.
            }
        }
    }
}
