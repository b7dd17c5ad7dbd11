package kiv.test;

import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import kiv.events.Event;
import kiv.events.EventQueue;
import kiv.events.InputState;

/** Event lines as the library's decoder reads them, and the queue that hands them out by mask. */
public final class EventsTest {
    private static List<String> texts(List<Event> events) {
        List<String> t = new ArrayList<>();
        for (Event e : events) {
            t.add(e.text());
        }
        return t;
    }

    @Test
    public void eventLinesCarryTheArgumentsTheLibraryReads() {
        Check.equal("mousePressed(\"0x1\", 12, 0, 10, 20)",
                Event.mouse(Event.MOUSE_PRESSED, "0x1", 12, 0, 10, 20).text(), "mouse");
        Check.equal("mouseDragged(\"0x1\", 12, 1024, -5, 2.5)",
                Event.mouse(Event.MOUSE_DRAGGED, "0x1", 12, 1024, -5, 2.5).text(), "negative and fractional");
        Check.equal("mouseWheelMoved(\"0x1\", 12, 64, 3, 4, -1.5)", Event.wheel("0x1", 12, 64, 3, 4, -1.5).text(),
                "wheel");
        Check.equal("keyTyped(\"0x1\", 7, 0, 97, 0)", Event.key(Event.KEY_TYPED, "0x1", 7, 0, 97, 0).text(), "key");
        Check.equal("actionPerformed(\"0x2\", \"say \\\"go\\\"\", 9)", Event.action("0x2", "say \"go\"", 9).text(),
                "action command escaped");
        Check.equal("timerTicked(\"0x3\", 5)", Event.timer("0x3", 5).text(), "timer");
        Check.equal("windowClosed(\"0x1\", 5)", Event.window(Event.WINDOW_CLOSED, "0x1", 5).text(), "closed");
        Check.equal("windowResized(\"0x1\", 5)", Event.window(Event.WINDOW_RESIZED, "0x1", 5).text(), "resized");
    }

    @Test
    public void theInputStateKeepsWhatIsHeldNowAndWhereEachWindowLastSawTheMouse() {
        InputState input = new InputState();
        Check.isTrue(!input.keyDown(KeyEvent.VK_LEFT) && !input.buttonDown(1), "nothing held at first");
        Check.equal("[0.0, 0.0]", Arrays.toString(input.mouse("0xw")), "a window that has not seen the mouse");
        input.key(KeyEvent.VK_LEFT, true);
        input.key(KeyEvent.VK_A, true);
        input.key(KeyEvent.VK_A, false);
        Check.isTrue(input.keyDown(KeyEvent.VK_LEFT) && !input.keyDown(KeyEvent.VK_A), "the left arrow still held");
        input.keyboardLost();
        Check.isTrue(!input.keyDown(KeyEvent.VK_LEFT), "let go with the keyboard");

        // The buttons are those the latest mouse event has held: a release no longer holds its own.
        int left = InputEvent.BUTTON1_DOWN_MASK;
        int right = InputEvent.BUTTON3_DOWN_MASK;
        input.mouse("0xw", 10, 20, left | right | InputEvent.SHIFT_DOWN_MASK);
        Check.isTrue(input.buttonDown(1) && input.buttonDown(3) && !input.buttonDown(2), "left and right held");
        input.mouse("0xv", 5, 6, right);
        Check.isTrue(!input.buttonDown(1) && input.buttonDown(3), "the left one let go");
        Check.isTrue(!input.buttonDown(0) && !input.buttonDown(4), "no such buttons");
        Check.equal("[10.0, 20.0]", Arrays.toString(input.mouse("0xw")), "where the first window saw it");
        Check.equal("[5.0, 6.0]", Arrays.toString(input.mouse("0xv")), "and the second");
        input.forget("0xw");
        Check.equal("[0.0, 0.0]", Arrays.toString(input.mouse("0xw")), "a window that is gone");
    }

    @Test
    public void masksSelectEventClassesAndClickSelectsOnlyClicks() {
        Object[][] cases = {
            {Event.mouse(Event.MOUSE_CLICKED, "w", 0, 0, 0, 0), Event.MOUSE_EVENT, true},
            {Event.mouse(Event.MOUSE_CLICKED, "w", 0, 0, 0, 0), Event.CLICK_EVENT, true},
            {Event.mouse(Event.MOUSE_PRESSED, "w", 0, 0, 0, 0), Event.CLICK_EVENT, false},
            {Event.mouse(Event.MOUSE_MOVED, "w", 0, 0, 0, 0), Event.KEY_EVENT, false},
            {Event.key(Event.KEY_PRESSED, "w", 0, 0, 0, 0), Event.KEY_EVENT | Event.ACTION_EVENT, true},
            {Event.action("b", "", 0), Event.ACTION_EVENT, true},
            {Event.timer("t", 0), Event.TIMER_EVENT, true},
            {Event.timer("t", 0), Event.WINDOW_EVENT, false},
            {Event.window(Event.WINDOW_RESIZED, "w", 0), Event.WINDOW_EVENT, true},
            {Event.window(Event.WINDOW_CLOSED, "w", 0), 0, false},
        };
        for (Object[] c : cases) {
            Event e = (Event) c[0];
            Check.equal(c[2], e.matches((Integer) c[1]), e.text() + " with mask " + c[1]);
        }
    }

    @Test
    public void eventsTheMaskDoesNotSelectWaitForALaterRequestInOrder() {
        EventQueue q = new EventQueue();
        q.post(Event.key(Event.KEY_TYPED, "w", 1, 0, 97, 0));
        q.post(Event.mouse(Event.MOUSE_CLICKED, "w", 2, 0, 1, 1));
        q.post(Event.key(Event.KEY_TYPED, "w", 3, 0, 98, 0));
        Check.equal(List.of("mouseClicked(\"w\", 2, 0, 1, 1)"), texts(q.takeMatching(Event.CLICK_EVENT)), "click first");
        Check.equal(2, texts(q.takeMatching(Event.KEY_EVENT)).size(), "both keys still there");
        Check.equal(0, q.size(), "queue empty");
    }

    @Test
    public void mouseMovesCollapseToTheLatestAndTimerTicksDoNotPileUp() {
        EventQueue q = new EventQueue();
        for (int i = 0; i < 100; i++) {
            q.post(Event.mouse(Event.MOUSE_MOVED, "w", i, 0, i, i));
            q.post(Event.timer("t", i));
        }
        List<String> got = texts(q.takeMatching(Event.MOUSE_EVENT | Event.TIMER_EVENT));
        Check.equal(List.of("timerTicked(\"t\", 0)", "mouseMoved(\"w\", 99, 0, 99, 99)"), got, "collapsed events");
        q.post(Event.mouse(Event.MOUSE_MOVED, "w", 1, 0, 1, 1));
        q.post(Event.mouse(Event.MOUSE_PRESSED, "w", 2, 0, 1, 1));
        q.post(Event.mouse(Event.MOUSE_MOVED, "w", 3, 0, 2, 2));
        q.post(Event.mouse(Event.MOUSE_MOVED, "other", 4, 0, 3, 3));
        q.post(Event.mouse(Event.MOUSE_MOVED, "w", 5, 0, 4, 4));
        Check.equal(4, q.takeMatching(Event.MOUSE_EVENT).size(), "a press in between keeps the moves apart");
    }

    @Test
    public void aFullQueueDropsItsOldestEvents() {
        EventQueue q = new EventQueue();
        for (int i = 0; i < EventQueue.CAPACITY + 5; i++) {
            q.post(Event.key(Event.KEY_TYPED, "w", i, 0, 97, 0));
        }
        List<Event> all = q.takeMatching(Event.KEY_EVENT);
        Check.equal(EventQueue.CAPACITY, all.size(), "kept");
        Check.equal("keyTyped(\"w\", 5, 0, 97, 0)", all.get(0).text(), "oldest kept");
    }

    @Test
    public void waitingEndsWithTheFirstMatchingEventOrWhenTheQueueCloses() throws Exception {
        EventQueue q = new EventQueue();
        Thread poster = new Thread(() -> {
            q.post(Event.key(Event.KEY_TYPED, "w", 1, 0, 97, 0));
            q.post(Event.timer("t", 2));
        });
        poster.start();
        Check.equal(List.of("timerTicked(\"t\", 2)"), texts(q.awaitMatching(Event.TIMER_EVENT)), "waited for the tick");
        poster.join();
        Check.equal(List.of(), q.awaitMatching(0), "a mask that selects nothing does not wait");
        new Thread(q::close).start();
        Check.equal(List.of(), q.awaitMatching(Event.MOUSE_EVENT), "closing wakes the waiter");
        Check.equal(1, q.size(), "the key event is still there");
    }
}
