package kiv.commands;

import java.util.HashMap;
import java.util.Map;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.ScheduledFuture;
import java.util.concurrent.TimeUnit;
import kiv.events.Event;
import kiv.events.EventQueue;

/**
 * The program's timers: each ticks at its delay while started and posts a timerTicked event per tick. Ticks
 * come from one daemon thread, so timers never keep the back end alive. A delay below one millisecond is
 * taken as one millisecond; the event queue keeps at most one waiting tick per timer.
 */
final class Timers {
    private final EventQueue events;
    private final Map<String, Double> delays = new HashMap<>();
    private final Map<String, ScheduledFuture<?>> running = new HashMap<>();
    private final ScheduledExecutorService clock = Executors.newSingleThreadScheduledExecutor(r -> {
        Thread t = new Thread(r, "kiv timers");
        t.setDaemon(true);
        return t;
    });

    Timers(EventQueue events) {
        this.events = events;
    }

    synchronized void create(String id, double delay) {
        stop(id);
        delays.put(id, delay);
    }

    synchronized void start(String id) {
        Double delay = delays.get(id);
        if (delay == null) {
            throw new IllegalArgumentException("no timer with id " + id);
        }
        stop(id);
        long micros = Double.isNaN(delay) ? 1000 : (long) Math.max(1000, Math.min(delay * 1000, 1e12));
        running.put(id, clock.scheduleAtFixedRate(() -> events.post(Event.timer(id, System.currentTimeMillis())),
                micros, micros, TimeUnit.MICROSECONDS));
    }

    synchronized void stop(String id) {
        ScheduledFuture<?> f = running.remove(id);
        if (f != null) {
            f.cancel(false);
        }
    }

    synchronized void delete(String id) {
        stop(id);
        delays.remove(id);
        events.forget(id);
    }

    /** Whether any timer ticks now. */
    synchronized boolean anyRunning() {
        return !running.isEmpty();
    }

    synchronized boolean exists(String id) {
        return delays.containsKey(id);
    }
}
