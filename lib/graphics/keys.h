#ifndef KIV_GRAPHICS_KEYS_H
#define KIV_GRAPHICS_KEYS_H

/// \file
/// Names for the key codes and the modifier bits that key and mouse events carry. The key codes are Java's
/// virtual key codes, so a letter or digit key's code is its upper-case character ('A' for the a key, '7'
/// for the 7 key) and needs no name: compare getKeyCode() with 'A' or '7'. The keys named here type no
/// character of their own, or one that prints as something else ('%' for the left arrow), or, like the space
/// bar, one that reads better by name; the digits of the numeric keypad have codes of their own.
/// \addtogroup events
/// @{

/// What getKeyCode returns for these keys, in KEY_PRESSED and KEY_RELEASED events. A KEY_TYPED event carries
/// the character typed instead, which most of these keys do not type.
enum KeyCode {
    BACKSPACE_KEY = 8,
    TAB_KEY = 9,
    ENTER_KEY = 10,
    ESCAPE_KEY = 27,
    PAGE_UP_KEY = 33,
    PAGE_DOWN_KEY = 34,
    END_KEY = 35,
    HOME_KEY = 36,
    LEFT_ARROW_KEY = 37,
    UP_ARROW_KEY = 38,
    RIGHT_ARROW_KEY = 39,
    DOWN_ARROW_KEY = 40,
    DELETE_KEY = 127,
    F1_KEY = 112,
    F2_KEY = 113,
    F3_KEY = 114,
    F4_KEY = 115,
    F5_KEY = 116,
    F6_KEY = 117,
    F7_KEY = 118,
    F8_KEY = 119,
    F9_KEY = 120,
    F10_KEY = 121,
    F11_KEY = 122,
    F12_KEY = 123,
    SPACE_KEY = 32,  ///< the space bar, which types ' ' too
    SHIFT_KEY = 16,  ///< either Shift key, pressed or released on its own
    CONTROL_KEY = 17,
    ALT_KEY = 18,
    META_KEY = 157,  ///< the Command key on a Mac, the Windows key elsewhere
    CAPS_LOCK_KEY = 20,
    PAUSE_KEY = 19,
    INSERT_KEY = 155,
    NUMPAD_0_KEY = 96,  ///< the digits of the numeric keypad, which have codes of their own
    NUMPAD_1_KEY = 97,
    NUMPAD_2_KEY = 98,
    NUMPAD_3_KEY = 99,
    NUMPAD_4_KEY = 100,
    NUMPAD_5_KEY = 101,
    NUMPAD_6_KEY = 102,
    NUMPAD_7_KEY = 103,
    NUMPAD_8_KEY = 104,
    NUMPAD_9_KEY = 105
};

/// The bits of getModifiers: the keys held down when the event happened and the mouse buttons it concerns
/// (the button of a press, release or click, and every button held down). Test one with &, as in
/// (e.getModifiers() & SHIFT_DOWN) != 0, or with the events' isShiftDown() and its like.
enum ModifierMask {
    SHIFT_DOWN = 1 << 6,
    CONTROL_DOWN = 1 << 7,
    META_DOWN = 1 << 8,  ///< the Command key on a Mac, the Windows key elsewhere
    ALT_DOWN = 1 << 9,
    BUTTON1_DOWN = 1 << 10,  ///< the left mouse button
    BUTTON2_DOWN = 1 << 11,  ///< the middle one, or the wheel pressed
    BUTTON3_DOWN = 1 << 12   ///< the right one
};

/// The mouse buttons, for isMouseButtonDown; the numbers are Java's, which the back end delivers.
enum MouseButton {
    LEFT_BUTTON = 1,
    MIDDLE_BUTTON = 2,  ///< or the wheel pressed
    RIGHT_BUTTON = 3
};

/// @}

#endif
