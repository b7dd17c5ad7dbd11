package kiv.events;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Iterator;
import java.util.List;

/**
 * Events wait here until the program asks for them with a mask; only the events the mask selects are handed
 * out, in the order they happened, and the others stay for a later request with another mask.
 *
 * <p>The program reads events only while it waits for a reply, so a program that never asks would let this
 * queue grow without end. Three rules keep it small: a mouse move or drag replaces the waiting move or drag of
 * the same kind when it is the latest event of its window (only the latest position matters, but a press or
 * a key in between keeps the moves before it); a timer
 * tick is not queued again while an earlier tick of the same timer still waits (a slow program gets one tick,
 * not a burst); and beyond {@link #CAPACITY} events the oldest are dropped.
 *
 * <p>Producers are Swing listeners and timer threads; the consumer is the command thread. A closed queue
 * wakes every waiter and answers every later wait at once, so nothing blocks after the program is gone.
 */
public final class EventQueue {
    public static final int CAPACITY = 10_000;

    private final ArrayDeque<Event> events = new ArrayDeque<>();
    private final InputState input = new InputState();
    private boolean closed;

    /** What the keys and the mouse are doing now, which the views keep up to date as they post events. */
    public InputState input() {
        return input;
    }

    public synchronized void post(Event e) {
        if (e.type() == Event.MOUSE_MOVED || e.type() == Event.MOUSE_DRAGGED) {
            for (Iterator<Event> it = events.descendingIterator(); it.hasNext();) {
                Event waiting = it.next();
                if (waiting.source().equals(e.source())) {
                    if (waiting.type() == e.type()) {
                        it.remove();
                    }
                    break;
                }
            }
        } else if (e.type() == Event.TIMER_TICKED) {
            for (Event waiting : events) {
                if (waiting.type() == Event.TIMER_TICKED && waiting.source().equals(e.source())) {
                    return;
                }
            }
        }
        if (events.size() >= CAPACITY) {
            events.pollFirst();
        }
        events.addLast(e);
        notifyAll();
    }

    /** Takes out every waiting event that the mask selects; the list may be empty. */
    public synchronized List<Event> takeMatching(int mask) {
        List<Event> taken = new ArrayList<>();
        for (Iterator<Event> it = events.iterator(); it.hasNext();) {
            Event e = it.next();
            if (e.matches(mask)) {
                taken.add(e);
                it.remove();
            }
        }
        return taken;
    }

    /**
     * Waits until at least one event that the mask selects is there and takes out all of them; an empty list
     * only when the queue was closed. A mask that selects nothing would wait for ever, so it returns at once.
     */
    public synchronized List<Event> awaitMatching(int mask) throws InterruptedException {
        int known = Event.ACTION_EVENT | Event.KEY_EVENT | Event.TIMER_EVENT | Event.WINDOW_EVENT
                | Event.MOUSE_EVENT | Event.CLICK_EVENT;
        if ((mask & known) == 0) {
            return List.of();
        }
        while (true) {
            List<Event> taken = takeMatching(mask);
            if (!taken.isEmpty() || closed) {
                return taken;
            }
            wait();
        }
    }

    /** Drops the events of a source that is gone (a deleted timer or window). */
    public synchronized void forget(String source) {
        events.removeIf(e -> e.source().equals(source));
        input.forget(source);
    }

    public synchronized void close() {
        closed = true;
        notifyAll();
    }

    public synchronized int size() {
        return events.size();
    }
}
