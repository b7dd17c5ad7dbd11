package kiv.events;

import kiv.protocol.Escapes;
import kiv.protocol.Numbers;

/**
 * One event as it will be written: its type code (which carries its class) and the text after "event:".
 * The factories write the argument lists the library's event decoder reads.
 */
public final class Event {
    public static final int ACTION_EVENT = 0x10;
    public static final int KEY_EVENT = 0x20;
    public static final int TIMER_EVENT = 0x40;
    public static final int WINDOW_EVENT = 0x80;
    public static final int MOUSE_EVENT = 0x100;
    public static final int CLICK_EVENT = 0x200;

    public static final int ACTION_PERFORMED = 17;
    public static final int KEY_PRESSED = 33;
    public static final int KEY_RELEASED = 34;
    public static final int KEY_TYPED = 35;
    public static final int TIMER_TICKED = 65;
    public static final int WINDOW_CLOSED = 129;
    public static final int WINDOW_RESIZED = 130;
    public static final int MOUSE_CLICKED = 257;
    public static final int MOUSE_PRESSED = 258;
    public static final int MOUSE_RELEASED = 259;
    public static final int MOUSE_MOVED = 260;
    public static final int MOUSE_DRAGGED = 261;
    public static final int MOUSE_WHEEL_MOVED = 262;

    private final int type;
    /** The id of the window, timer or interactor the event is about. */
    private final String source;
    private final String text;

    private Event(int type, String source, String text) {
        this.type = type;
        this.source = source;
        this.text = text;
    }

    public int type() {
        return type;
    }

    public String source() {
        return source;
    }

    /** The line without its "event:" prefix. */
    public String text() {
        return text;
    }

    public int eventClass() {
        return type & ~0xF;
    }

    /** Whether a program that asked with this mask wants the event. */
    public boolean matches(int mask) {
        return (mask & eventClass()) != 0 || ((mask & CLICK_EVENT) != 0 && type == MOUSE_CLICKED);
    }

    private static String id(String id) {
        return "\"" + id + "\"";
    }

    private static String time(long millis) {
        return Long.toString(millis);
    }

    public static Event mouse(int type, String window, long millis, int modifiers, double x, double y) {
        String name;
        switch (type) {
            case MOUSE_CLICKED: name = "mouseClicked"; break;
            case MOUSE_PRESSED: name = "mousePressed"; break;
            case MOUSE_RELEASED: name = "mouseReleased"; break;
            case MOUSE_MOVED: name = "mouseMoved"; break;
            case MOUSE_DRAGGED: name = "mouseDragged"; break;
            default: throw new IllegalArgumentException("not a mouse event: " + type);
        }
        return new Event(type, window, name + "(" + id(window) + ", " + time(millis) + ", " + modifiers + ", "
                + Numbers.real(x) + ", " + Numbers.real(y) + ")");
    }

    /** The wheel turned over a window by that many notches, positive towards the person. */
    public static Event wheel(String window, long millis, int modifiers, double x, double y, double rotation) {
        return new Event(MOUSE_WHEEL_MOVED, window, "mouseWheelMoved(" + id(window) + ", " + time(millis) + ", "
                + modifiers + ", " + Numbers.real(x) + ", " + Numbers.real(y) + ", " + Numbers.real(rotation) + ")");
    }

    public static Event key(int type, String window, long millis, int modifiers, int keyChar, int keyCode) {
        String name;
        switch (type) {
            case KEY_PRESSED: name = "keyPressed"; break;
            case KEY_RELEASED: name = "keyReleased"; break;
            case KEY_TYPED: name = "keyTyped"; break;
            default: throw new IllegalArgumentException("not a key event: " + type);
        }
        return new Event(type, window, name + "(" + id(window) + ", " + time(millis) + ", " + modifiers + ", "
                + keyChar + ", " + keyCode + ")");
    }

    /** The action command is byte-chars (see kiv.protocol.Bytes), written escaped. */
    public static Event action(String source, String command, long millis) {
        return new Event(ACTION_PERFORMED, source,
                "actionPerformed(" + id(source) + ", " + Escapes.quote(command) + ", " + time(millis) + ")");
    }

    public static Event timer(String timer, long millis) {
        return new Event(TIMER_TICKED, timer, "timerTicked(" + id(timer) + ", " + time(millis) + ")");
    }

    public static Event window(int type, String window, long millis) {
        String name = type == WINDOW_CLOSED ? "windowClosed" : "windowResized";
        if (type != WINDOW_CLOSED && type != WINDOW_RESIZED) {
            throw new IllegalArgumentException("not a window event: " + type);
        }
        return new Event(type, window, name + "(" + id(window) + ", " + time(millis) + ")");
    }
}
