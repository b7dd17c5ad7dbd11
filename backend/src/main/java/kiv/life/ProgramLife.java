package kiv.life;

import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.IntConsumer;
import kiv.events.EventQueue;
import kiv.model.Scene;
import kiv.model.SwingThread;
import kiv.model.WindowLife;
import kiv.protocol.Catalogue;
import kiv.protocol.Replies;

/**
 * The program's life as the back end sees it: the windows open on the screen (the console counts as one),
 * the moment the program is told to end, and the moment the back end itself ends.
 *
 * <ul>
 * <li>When a person closes the console, or the last window, the program is told to end: "lastWindowClosed"
 * goes out at once, whatever the program is waiting for, and from then on every waiting command (a line from
 * the console, an event, a pause) is answered at once.</li>
 * <li>When the program has ended (its commands reach end of file), the back end stays until the person has
 * closed every window, then exits; if no window is open, or the program was told to end, it exits at once.</li>
 * <li>"GWindow.exitGraphics" closes every window without events and ends the back end.</li>
 * <li>The back end ends with status 0, or 1 when it could not do what the program's end asked of it (save
 * the pictures), which a program that waits for it makes its own status.</li>
 * </ul>
 */
public final class ProgramLife {
    private final Replies replies;
    private final EventQueue events;
    private final IntConsumer exit;
    private final AtomicInteger openWindows = new AtomicInteger();
    private final AtomicBoolean told = new AtomicBoolean();
    private final Object sleeper = new Object();
    private volatile boolean programEnded;
    private volatile boolean failed;

    public ProgramLife(Replies replies, EventQueue events, IntConsumer exit) {
        this.replies = replies;
        this.events = events;
        this.exit = exit;
    }

    /** The program's end; {@code ending} runs first, while the windows are still there. */
    public void register(Catalogue c, Scene scene, Runnable ending) {
        c.add("GWindow.exitGraphics", "", false, Catalogue.Where.COMMAND_THREAD, a -> {
            ending.run();
            SwingThread.await(scene::closeAll);
            exit();
            return null;
        });
    }

    /** Closing the console ends the program; closing a graphics window does so only when it was the last. */
    public WindowLife windowLife(boolean closingEndsProgram) {
        return new WindowLife() {
            @Override
            public void opened() {
                openWindows.incrementAndGet();
            }

            @Override
            public void closedByPerson() {
                windowGone(closingEndsProgram);
            }

            @Override
            public void closedByProgram() {
                openWindows.decrementAndGet();
            }
        };
    }

    private void windowGone(boolean endsProgram) {
        int left = openWindows.decrementAndGet();
        if (programEnded) {
            if (left <= 0) {
                exit();
            }
        } else if (endsProgram || left <= 0) {
            tellProgramToEnd();
        }
    }

    public boolean toldToEnd() {
        return told.get();
    }

    /** Whether the program has gone: its commands reached end of file. */
    public boolean ended() {
        return programEnded;
    }

    /**
     * Tells the program to end, once. Synchronized so that a caller that finds the program already told
     * knows the event is out: a read that the closing console ended must not be answered before the event
     * that explains the answer.
     */
    public synchronized void tellProgramToEnd() {
        if (told.compareAndSet(false, true)) {
            replies.event("lastWindowClosed");
            events.close();
            wakeSleepers();
        }
    }

    /** The program has gone (end of input was seen): wakes everything that waits for its sake. */
    public void programEnded() {
        programEnded = true;
        events.close();
        wakeSleepers();
    }

    /**
     * After the program has ended: exits at once unless windows are open and the person has not asked the
     * program to end, and returns whether it did; otherwise the last window to close does it. Lets the
     * windows that the last commands opened reach the screen first, so that they count.
     */
    public boolean exitUnlessWindowsStay() {
        SwingThread.settle();
        SwingThread.settle();
        if (told.get() || openWindows.get() <= 0) {
            exit();
            return true;
        }
        return false;
    }

    /** Something the program's end asked for could not be done: the back end will end with status 1. */
    public void failed() {
        failed = true;
    }

    /** Ends the back end now, with status 1 after a failure and 0 otherwise. */
    public void exit() {
        exit.accept(failed ? 1 : 0);
    }

    /** Waits for the time given, cut short when the program is told to end or ends. */
    public void pause(double millis) throws InterruptedException {
        if (!(millis > 0)) {
            return;
        }
        pauseUntil(System.nanoTime() + (long) Math.min(millis * 1e6, 1e15));
    }

    /** Waits until the moment given, in System.nanoTime, cut short when the program is told to end or ends. */
    public void pauseUntil(long until) throws InterruptedException {
        synchronized (sleeper) {
            while (!told.get() && !programEnded) {
                long left = until - System.nanoTime();
                if (left <= 0) {
                    break;
                }
                sleeper.wait(Math.max(1, left / 1_000_000), 0);
            }
        }
    }

    private void wakeSleepers() {
        synchronized (sleeper) {
            sleeper.notifyAll();
        }
    }
}
