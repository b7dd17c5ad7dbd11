package kiv.events;

import java.awt.event.InputEvent;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

/**
 * What a person holds down now and where the mouse is, for a program that asks instead of waiting for an
 * event: the keys held (by Java's key code), the mouse buttons held, and the last point where each window saw
 * the mouse. The views keep it up to date from what they see, as they post the events: a Swing canvas from
 * its listeners, the web page from the acts it sends.
 *
 * <p>A key whose release a window never sees (the person let go of it in another window) would stay down
 * for ever, so a view says when its window loses the keyboard, and every key counts as let go then. The
 * mouse's point is where it was last seen over the window's canvas, or dragged from it; (0, 0) before the
 * window has seen it.
 *
 * <p>Views post from their own threads and the program's queries come on the command thread, so every
 * method holds this object's lock.
 */
public final class InputState {
    private static final int BUTTONS = InputEvent.BUTTON1_DOWN_MASK | InputEvent.BUTTON2_DOWN_MASK
            | InputEvent.BUTTON3_DOWN_MASK;

    private final Set<Integer> keysDown = new HashSet<>();
    private final Map<String, double[]> mouseAt = new HashMap<>();
    private int buttonsDown;

    /**
     * The mouse is at (x, y) over the window's canvas, with these buttons held now: the bits of Java's
     * extended modifier masks, as a Swing mouse event's getModifiersEx has them (with a release, without the
     * button let go).
     */
    public synchronized void mouse(String window, double x, double y, int buttonsHeld) {
        mouseAt.put(window, new double[] {x, y});
        buttonsDown = buttonsHeld & BUTTONS;
    }

    /** A key went down or came up, named by Java's virtual key code. */
    public synchronized void key(int keyCode, boolean down) {
        if (down) {
            keysDown.add(keyCode);
        } else {
            keysDown.remove(keyCode);
        }
    }

    /** A window lost the keyboard: no key it saw go down counts as held any more. */
    public synchronized void keyboardLost() {
        keysDown.clear();
    }

    public synchronized boolean keyDown(int keyCode) {
        return keysDown.contains(keyCode);
    }

    /** Whether the button, 1 (left), 2 (middle) or 3 (right), is held; false for any other number. */
    public synchronized boolean buttonDown(int button) {
        return button >= 1 && button <= 3 && (buttonsDown & InputEvent.getMaskForButton(button)) != 0;
    }

    /** The last point where the window saw the mouse, {x, y}; (0, 0) before it has seen it. */
    public synchronized double[] mouse(String window) {
        return mouseAt.getOrDefault(window, new double[] {0, 0}).clone();
    }

    /** Forgets a window that is gone. */
    public synchronized void forget(String window) {
        mouseAt.remove(window);
    }
}
