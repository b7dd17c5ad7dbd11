package kiv;

import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicBoolean;
import javax.swing.SwingUtilities;

/**
 * Hands commands to the Swing event thread in order, in batches. Posting one Swing event per command would
 * cost a round through the event queue each; here the command thread only appends to a queue, and one task
 * on the event thread runs everything waiting. A batch stops after {@link #BATCH} commands and lets the
 * event thread paint and take input before it goes on, so a flood of commands never freezes a window.
 */
final class SwingLane {
    static final int BATCH = 5_000;

    private final ConcurrentLinkedQueue<Runnable> tasks = new ConcurrentLinkedQueue<>();
    private final AtomicBoolean scheduled = new AtomicBoolean();

    /** Runs the task on the event thread after every task posted before it. */
    void post(Runnable task) {
        tasks.add(task);
        if (scheduled.compareAndSet(false, true)) {
            SwingUtilities.invokeLater(this::drain);
        }
    }

    /** Posts the task and waits until it has run. */
    void await(Runnable task) {
        if (SwingUtilities.isEventDispatchThread()) {
            drainAll();
            task.run();
            return;
        }
        CountDownLatch done = new CountDownLatch(1);
        post(() -> {
            try {
                task.run();
            } finally {
                done.countDown();
            }
        });
        try {
            done.await();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private void drain() {
        scheduled.set(false);
        try {
            for (int n = 0; n < BATCH; n++) {
                Runnable task = tasks.poll();
                if (task == null) {
                    return;
                }
                task.run();
            }
        } finally {
            // Also when a task failed: the tasks behind it were posted without scheduling a drain of their
            // own, and one of them may be a command the program is waiting for.
            if (!tasks.isEmpty() && scheduled.compareAndSet(false, true)) {
                SwingUtilities.invokeLater(this::drain);
            }
        }
    }

    private void drainAll() {
        for (Runnable task = tasks.poll(); task != null; task = tasks.poll()) {
            task.run();
        }
    }
}
