package kiv.model;

import java.lang.reflect.InvocationTargetException;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.function.Supplier;
import javax.swing.SwingUtilities;

/**
 * The one way onto Swing's event thread, which owns every window and graphical object. There are two lanes:
 *
 * <ul>
 * <li>{@link #post} and {@link #await}: commands, in the order they came, in batches. Posting one Swing event
 * per command would cost a round through the event queue each; here the command thread only appends to a
 * queue, and one task on the event thread runs everything waiting. A batch stops after {@link #BATCH}
 * commands and lets the event thread paint and take input before it goes on, so a flood of commands never
 * freezes a window.</li>
 * <li>{@link #later} and {@link #call}: everything else (a screen update, the console taking in its output,
 * moving a caret, the web page's pictures), as an event of its own behind whatever the event thread has
 * waiting now. A screen update asked for by a command therefore comes after the batch that holds the
 * command, not after every command still queued.</li>
 * </ul>
 */
public final class SwingThread {
    static final int BATCH = 5_000;

    private static final ConcurrentLinkedQueue<Runnable> tasks = new ConcurrentLinkedQueue<>();
    private static final AtomicBoolean scheduled = new AtomicBoolean();

    private SwingThread() {}

    /** Runs the task on the event thread after every task posted before it. */
    public static void post(Runnable task) {
        tasks.add(task);
        if (scheduled.compareAndSet(false, true)) {
            SwingUtilities.invokeLater(SwingThread::drain);
        }
    }

    /**
     * Posts the task and waits until it has run; what it throws is thrown here. On the event thread itself,
     * runs what is posted and then the task at once.
     */
    public static void await(Runnable task) {
        if (SwingUtilities.isEventDispatchThread()) {
            drainAll();
            task.run();
            return;
        }
        CountDownLatch done = new CountDownLatch(1);
        Throwable[] failed = new Throwable[1];
        post(() -> {
            try {
                task.run();
            } catch (RuntimeException | Error e) {
                failed[0] = e;
            } finally {
                done.countDown();
            }
        });
        try {
            done.await();
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return;
        }
        if (failed[0] instanceof RuntimeException) {
            throw (RuntimeException) failed[0];
        }
        if (failed[0] != null) {
            throw (Error) failed[0];
        }
    }

    /** Runs the task on the event thread as an event of its own, outside the lane of commands. */
    public static void later(Runnable task) {
        SwingUtilities.invokeLater(task);
    }

    /**
     * Runs the task on the event thread as an event of its own, outside the lane of commands, and returns what
     * it returns; what it throws is thrown here (an Error as the cause of an IllegalStateException). On the
     * event thread itself, runs it at once. Gives null when the waiting thread is interrupted.
     */
    public static <T> T call(Supplier<T> task) {
        if (SwingUtilities.isEventDispatchThread()) {
            return task.get();
        }
        List<T> result = new ArrayList<>(1);
        try {
            SwingUtilities.invokeAndWait(() -> result.add(task.get()));
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return null;
        } catch (InvocationTargetException e) {
            // The event thread has come through an Error already, so it is no reason to end this thread.
            Throwable cause = e.getCause();
            throw cause instanceof RuntimeException ? (RuntimeException) cause : new IllegalStateException(cause);
        }
        return result.get(0);
    }

    /**
     * Waits until every task posted so far has run, and the screen updates and other events they queued
     * {@link #later} too.
     */
    public static void settle() {
        await(() -> {});
        if (SwingUtilities.isEventDispatchThread()) {
            return;
        }
        try {
            SwingUtilities.invokeAndWait(() -> {});
        } catch (InvocationTargetException impossible) {
            throw new AssertionError(impossible);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static void drain() {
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
                SwingUtilities.invokeLater(SwingThread::drain);
            }
        }
    }

    private static void drainAll() {
        for (Runnable task = tasks.poll(); task != null; task = tasks.poll()) {
            task.run();
        }
    }
}
