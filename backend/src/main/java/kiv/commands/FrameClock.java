package kiv.commands;

import java.util.HashMap;
import java.util.Map;
import kiv.life.ProgramLife;

/**
 * The pace of each window's frames. A frame is due one period after the one before was, so that a program
 * that keeps up gets its frames at exactly the rate it asked for, however long each one took to make; a
 * program that falls behind gets its next frame at once, and the count starts again from then, rather than
 * a burst of frames to catch up. The wait is cut short when the program is told to end.
 *
 * <p>Each window keeps its own pace, so a program that shows frames in two windows, one after the other,
 * gets both at the full rate. A window that is gone keeps its pace too, so that a program still showing
 * frames in it keeps its time. Only the command thread uses it.
 */
final class FrameClock {
    private static final long SHORTEST = 1_000_000;
    private static final long LONGEST = 10_000_000_000L;

    private final ProgramLife life;
    /** When each window's last frame was due, and when its wait ended, in System.nanoTime. */
    private final Map<String, long[]> last = new HashMap<>();

    FrameClock(ProgramLife life) {
        this.life = life;
    }

    /**
     * Waits until the window's next frame is due, a period (in milliseconds, from one to ten thousand) after
     * the last; returns how many milliseconds passed since the last frame's wait ended, or, for the first
     * frame, since this one was asked for.
     */
    double next(String window, double periodMillis) throws InterruptedException {
        long period = Double.isNaN(periodMillis) ? SHORTEST
                : (long) Math.max(SHORTEST, Math.min(periodMillis * 1e6, LONGEST));
        long now = System.nanoTime();
        long[] before = last.get(window);
        long due = before == null ? now + period : Math.max(before[0] + period, now);
        long since = before == null ? now : before[1];
        life.pauseUntil(due);
        long ended = System.nanoTime();
        last.put(window, new long[] {due, ended});
        return (ended - since) / 1e6;
    }
}
