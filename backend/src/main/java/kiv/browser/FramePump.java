package kiv.browser;

import java.util.function.LongSupplier;

/**
 * Runs the page's updates on a thread of its own, as often as changes come but never more often than
 * {@link #FASTEST_MILLIS} apart, nor so often that painting keeps the Swing thread for more than two thirds
 * of the time: a scene that changes a thousand times a second costs at most sixty pictures, and a scene that is
 * slow to paint leaves the Swing thread time for the program's commands. Changes that come while an update runs are taken by the
 * next one, so the last change is always shown.
 */
final class FramePump {
    static final long FASTEST_MILLIS = 16;

    private final LongSupplier update;
    private final Thread thread;
    private boolean wanted;
    private boolean finishing;

    /** The update returns how long it kept the Swing thread, in milliseconds. */
    FramePump(LongSupplier update) {
        this.update = update;
        thread = new Thread(this::run, "kiv page updates");
        thread.setDaemon(true);
        thread.start();
    }

    /** Something changed: an update will run soon. */
    synchronized void wake() {
        wanted = true;
        notifyAll();
    }

    /**
     * Runs one last update at once, after the one running now if there is one, and returns when it is done;
     * no update runs after it. Every update runs on the pump's own thread, one at a time.
     */
    void finish() {
        synchronized (this) {
            finishing = true;
            notifyAll();
        }
        try {
            thread.join();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private void run() {
        long cost = 0;
        long last = 0;
        while (true) {
            synchronized (this) {
                try {
                    while (!wanted && !finishing) {
                        wait();
                    }
                    long gap = Math.max(FASTEST_MILLIS, cost * 3 / 2);
                    for (long left = last + gap - System.currentTimeMillis(); left > 0 && !finishing;
                            left = last + gap - System.currentTimeMillis()) {
                        wait(left);
                    }
                    if (finishing) {
                        break;
                    }
                    wanted = false;
                } catch (InterruptedException e) {
                    return;
                }
            }
            last = System.currentTimeMillis();
            cost = update.getAsLong();
        }
        update.getAsLong();
    }
}
