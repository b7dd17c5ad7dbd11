package kiv.browser;

import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;
import java.util.HashMap;
import java.util.Map;

/**
 * The browser's keys and modifiers in the terms of a Swing window, so that a program hears the same key
 * codes, characters and modifier bits from the page as from the screen.
 *
 * <p>Key codes: a key is named by the page's KeyboardEvent.code (the key's place on the keyboard) and its
 * KeyboardEvent.key (what it types). A letter or a digit takes its code from what it types, as Swing does,
 * so that the A of a French keyboard is VK_A wherever it sits; every other key takes it from its place,
 * through the one table below. A key the table lacks has VK_UNDEFINED.
 *
 * <p>Characters: a key that types one character gives it (Enter gives a newline, Backspace 8, Tab 9, Escape
 * 27, Delete 127); with Ctrl held a letter gives its control character, as on X11. Other keys give none
 * (0), and only keys that give a character are also typed.
 */
final class BrowserKeys {
    /** The page's modifier bits, as it writes them in the field "m". */
    static final int SHIFT = 1;
    static final int CTRL = 2;
    static final int ALT = 4;
    static final int META = 8;
    static final int ALT_GRAPH = 16;

    /** The page's buttons, as MouseEvent.buttons writes them in the field "b". */
    static final int PRIMARY = 1;
    static final int SECONDARY = 2;
    static final int AUXILIARY = 4;

    private static final Map<String, Integer> PLACES = new HashMap<>();

    static {
        Object[] table = {
            "Enter", KeyEvent.VK_ENTER, "NumpadEnter", KeyEvent.VK_ENTER, "Space", KeyEvent.VK_SPACE,
            "Tab", KeyEvent.VK_TAB, "Backspace", KeyEvent.VK_BACK_SPACE, "Escape", KeyEvent.VK_ESCAPE,
            "Delete", KeyEvent.VK_DELETE, "Insert", KeyEvent.VK_INSERT,
            "Home", KeyEvent.VK_HOME, "End", KeyEvent.VK_END, "PageUp", KeyEvent.VK_PAGE_UP,
            "PageDown", KeyEvent.VK_PAGE_DOWN,
            "ArrowLeft", KeyEvent.VK_LEFT, "ArrowUp", KeyEvent.VK_UP, "ArrowRight", KeyEvent.VK_RIGHT,
            "ArrowDown", KeyEvent.VK_DOWN,
            "ShiftLeft", KeyEvent.VK_SHIFT, "ShiftRight", KeyEvent.VK_SHIFT,
            "ControlLeft", KeyEvent.VK_CONTROL, "ControlRight", KeyEvent.VK_CONTROL,
            "AltLeft", KeyEvent.VK_ALT, "AltRight", KeyEvent.VK_ALT,
            "MetaLeft", KeyEvent.VK_META, "MetaRight", KeyEvent.VK_META, "ContextMenu", KeyEvent.VK_CONTEXT_MENU,
            "CapsLock", KeyEvent.VK_CAPS_LOCK, "NumLock", KeyEvent.VK_NUM_LOCK,
            "ScrollLock", KeyEvent.VK_SCROLL_LOCK, "Pause", KeyEvent.VK_PAUSE,
            "PrintScreen", KeyEvent.VK_PRINTSCREEN,
            "Minus", KeyEvent.VK_MINUS, "Equal", KeyEvent.VK_EQUALS, "BracketLeft", KeyEvent.VK_OPEN_BRACKET,
            "BracketRight", KeyEvent.VK_CLOSE_BRACKET, "Backslash", KeyEvent.VK_BACK_SLASH,
            "Semicolon", KeyEvent.VK_SEMICOLON, "Quote", KeyEvent.VK_QUOTE, "Backquote", KeyEvent.VK_BACK_QUOTE,
            "Comma", KeyEvent.VK_COMMA, "Period", KeyEvent.VK_PERIOD, "Slash", KeyEvent.VK_SLASH,
            "IntlBackslash", KeyEvent.VK_LESS,
            "NumpadAdd", KeyEvent.VK_ADD, "NumpadSubtract", KeyEvent.VK_SUBTRACT,
            "NumpadMultiply", KeyEvent.VK_MULTIPLY, "NumpadDivide", KeyEvent.VK_DIVIDE,
            "NumpadDecimal", KeyEvent.VK_DECIMAL,
        };
        for (int i = 0; i < table.length; i += 2) {
            PLACES.put((String) table[i], (Integer) table[i + 1]);
        }
        for (char c = 'A'; c <= 'Z'; c++) {
            PLACES.put("Key" + c, KeyEvent.VK_A + (c - 'A'));
        }
        for (int d = 0; d <= 9; d++) {
            PLACES.put("Digit" + d, KeyEvent.VK_0 + d);
            PLACES.put("Numpad" + d, KeyEvent.VK_NUMPAD0 + d);
        }
        for (int f = 1; f <= 12; f++) {
            PLACES.put("F" + f, KeyEvent.VK_F1 + f - 1);
        }
        for (int f = 13; f <= 24; f++) {
            PLACES.put("F" + f, KeyEvent.VK_F13 + f - 13);
        }
    }

    private BrowserKeys() {}

    static int keyCode(String code, String key) {
        if (key.length() == 1) {
            char c = Character.toUpperCase(key.charAt(0));
            if (c >= 'A' && c <= 'Z' || c >= '0' && c <= '9') {
                // A digit typed on the numeric keypad keeps the keypad's own code, as in Swing.
                if (!code.startsWith("Numpad")) {
                    return c;
                }
            }
        }
        return PLACES.getOrDefault(code, KeyEvent.VK_UNDEFINED);
    }

    /** The character the key types, or 0 for none. */
    static int keyChar(String key, int modifiers) {
        switch (key) {
            case "Enter": return '\n';
            case "Backspace": return '\b';
            case "Tab": return '\t';
            case "Escape": return 27;
            case "Delete": return 127;
            default: break;
        }
        if (key.length() != 1) {
            // A named key ("ArrowLeft", "Shift") types nothing; neither does a character outside the
            // 16-bit range, which a Java char cannot hold.
            return 0;
        }
        char c = key.charAt(0);
        if ((modifiers & CTRL) != 0 && (c >= 'a' && c <= 'z' || c >= 'A' && c <= 'Z')) {
            return c & 0x1F;
        }
        return c;
    }

    /** The page's bit for the button a MouseEvent.button names: 0 the primary, 1 the middle, 2 the secondary. */
    static int buttonOf(int button) {
        switch (button) {
            case 0: return PRIMARY;
            case 1: return AUXILIARY;
            case 2: return SECONDARY;
            default: return 0;
        }
    }

    /** Swing's extended modifier bits for the page's keys and buttons held. */
    static int modifiers(int keys, int buttons) {
        int m = 0;
        if ((keys & SHIFT) != 0) {
            m |= InputEvent.SHIFT_DOWN_MASK;
        }
        if ((keys & CTRL) != 0) {
            m |= InputEvent.CTRL_DOWN_MASK;
        }
        if ((keys & ALT) != 0) {
            m |= InputEvent.ALT_DOWN_MASK;
        }
        if ((keys & META) != 0) {
            m |= InputEvent.META_DOWN_MASK;
        }
        if ((keys & ALT_GRAPH) != 0) {
            m |= InputEvent.ALT_GRAPH_DOWN_MASK;
        }
        if ((buttons & PRIMARY) != 0) {
            m |= InputEvent.BUTTON1_DOWN_MASK;
        }
        if ((buttons & AUXILIARY) != 0) {
            m |= InputEvent.BUTTON2_DOWN_MASK;
        }
        if ((buttons & SECONDARY) != 0) {
            m |= InputEvent.BUTTON3_DOWN_MASK;
        }
        return m;
    }
}
