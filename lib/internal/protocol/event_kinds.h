#ifndef KIV_INTERNAL_PROTOCOL_EVENT_KINDS_H
#define KIV_INTERNAL_PROTOCOL_EVENT_KINDS_H

#include <cstddef>
#include <iterator>

// The kinds of event the back end reports with an argument list: the name in the event line, the constant
// that names the event's type in the graphics model (graphics/events.h) and in kiv.jar, and the event's
// class and type codes. The decoder reads event lines by this table and the graphics model names event
// types by it; the tests hold it to the protocol's shared table of events.

// What the argument list after the name holds.
enum class EventArguments {
    mouse,   // window id, time, modifiers, x, y
    wheel,   // window id, time, modifiers, x, y, the wheel's turn
    key,     // window id, time, modifiers, key character, key code
    action,  // interactor id, action command, time
    timer,   // timer id, time
    window,  // window id, time
};

struct EventKind {
    const char* name;
    const char* constant;
    int eventClass;
    int type;
    EventArguments arguments;
};

inline constexpr EventKind EVENT_KINDS[] = {
    {"mouseClicked", "MOUSE_CLICKED", 0x100, 0x101, EventArguments::mouse},
    {"mousePressed", "MOUSE_PRESSED", 0x100, 0x102, EventArguments::mouse},
    {"mouseReleased", "MOUSE_RELEASED", 0x100, 0x103, EventArguments::mouse},
    {"mouseMoved", "MOUSE_MOVED", 0x100, 0x104, EventArguments::mouse},
    {"mouseDragged", "MOUSE_DRAGGED", 0x100, 0x105, EventArguments::mouse},
    {"mouseWheelMoved", "MOUSE_WHEEL_MOVED", 0x100, 0x106, EventArguments::wheel},
    {"keyPressed", "KEY_PRESSED", 0x20, 0x21, EventArguments::key},
    {"keyReleased", "KEY_RELEASED", 0x20, 0x22, EventArguments::key},
    {"keyTyped", "KEY_TYPED", 0x20, 0x23, EventArguments::key},
    {"actionPerformed", "ACTION_PERFORMED", 0x10, 0x11, EventArguments::action},
    {"timerTicked", "TIMER_TICKED", 0x40, 0x41, EventArguments::timer},
    {"windowClosed", "WINDOW_CLOSED", 0x80, 0x81, EventArguments::window},
    {"windowResized", "WINDOW_RESIZED", 0x80, 0x82, EventArguments::window},
};

// The name the back end gives its last event, after which it writes no more: it takes no argument list and
// stands for no event of the program's.
inline constexpr char LAST_WINDOW_CLOSED[] = "lastWindowClosed";

#endif
