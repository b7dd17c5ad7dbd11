#ifndef KIV_GRAPHICS_EVENTS_H
#define KIV_GRAPHICS_EVENTS_H

#include <string>

#include "graphics/keys.h"
#include "graphics/timer.h"
#include "graphics/window.h"

class GObject;

/// \file
/// The events that windows, controls and timers send: GEvent, which every event is, the classes that read
/// each kind, and how programs receive them. A mask is a sum of event classes, such as MOUSE_EVENT +
/// KEY_EVENT, that says which events to wait for; events that have come already and are still waiting are
/// taken first, oldest first, whatever the mask.
/// \addtogroup events
/// @{

/// Event classes: single bits, summed into the masks given to waitForEvent and getNextEvent, as in
/// waitForEvent(MOUSE_EVENT + KEY_EVENT).
enum EventClassType {
    ACTION_EVENT = 0x010,  ///< an interactor was used: a GActionEvent
    KEY_EVENT = 0x020,     ///< a key was pressed, released or typed: a GKeyEvent
    TIMER_EVENT = 0x040,   ///< a timer ticked: a GTimerEvent
    WINDOW_EVENT = 0x080,  ///< a window was closed or resized: a GWindowEvent
    MOUSE_EVENT = 0x100,   ///< the mouse did something in a window: a GMouseEvent
    CLICK_EVENT = 0x200    ///< a mask only, for mouse clicks alone: no event has this class
};

/// Event types, which getEventType returns: the class value plus a small number.
enum EventType {
    WINDOW_CLOSED = WINDOW_EVENT + 1,     ///< a person closed the window
    WINDOW_RESIZED = WINDOW_EVENT + 2,    ///< a person changed the window's size
    ACTION_PERFORMED = ACTION_EVENT + 1,  ///< a person used an interactor
    MOUSE_CLICKED = MOUSE_EVENT + 1,      ///< a button was pressed and let go without a move between
    MOUSE_PRESSED = MOUSE_EVENT + 2,      ///< a button went down
    MOUSE_RELEASED = MOUSE_EVENT + 3,     ///< a button came up
    MOUSE_MOVED = MOUSE_EVENT + 4,        ///< the mouse moved with no button down
    MOUSE_DRAGGED = MOUSE_EVENT + 5,      ///< the mouse moved with a button down
    MOUSE_WHEEL_MOVED = MOUSE_EVENT + 6,  ///< the wheel turned over a window; getWheelRotation says how far
    KEY_PRESSED = KEY_EVENT + 1,          ///< a key went down; getKeyCode says which
    KEY_RELEASED = KEY_EVENT + 2,         ///< a key came up
    KEY_TYPED = KEY_EVENT + 3,            ///< a key typed a character; getKeyChar says which
    TIMER_TICKED = TIMER_EVENT + 1        ///< a started timer's delay has passed once more
};

/// Something that happened, such as a click, a key, a timer's tick or a control used, as waitForEvent
/// returns it.
///
/// \exampledraws{GEvent}
///
/// An event is a plain value. Every kind of event shares this one record, and the
/// derived classes add no fields, so an event stored or copied as a GEvent loses nothing and can be turned
/// back into its own class with that class's conversion constructor. The window and timer an event names
/// are not kept alive by it.
class GEvent {
public:
    /// No event: class 0, type 0, not valid.
    GEvent();
    /// Events are values; destroying one releases nothing.
    virtual ~GEvent() = default;

    /// The event's class, one of EventClassType, or 0 for no event.
    int getEventClass() const;
    /// The event's type, one of EventType, or 0 for no event.
    int getEventType() const;
    /// When the event happened, in milliseconds on the computer's clock: two events' times tell how far
    /// apart they came.
    double getEventTime() const;
    /// The keys and mouse buttons held down when the event happened, as a sum of ModifierMask bits.
    int getModifiers() const;
    /// True when the event was built from real data rather than default-constructed or failed to convert.
    bool isValid() const;

    /// Sets when the event happened.
    void setEventTime(double time);
    /// Sets the keys and mouse buttons held down, as a sum of ModifierMask bits.
    void setModifiers(int modifiers);

    /// "GEvent(NULL)" for no event; for a known class, the text of the event converted to that class.
    virtual std::string toString() const;

protected:
    // Only the library's own subclasses use these, so the manual leaves them out.
    /// \cond
    // A valid event of that class and type, every other field zero, null or empty; for the full constructors.
    GEvent(int eventClass, int eventType);

    int eventClass;
    int eventType;
    int modifiers;
    double eventTime;
    bool valid;
    GWindowData* gwd;
    GObject* source;
    std::string actionCommand;
    double x;
    double y;
    double wheelRotation;
    int keyChar;
    int keyCode;
    GTimerData* gtd;

    // Whether every bit of the mask is set in the modifiers.
    bool modifierDown(int mask) const;

    // Copies the common fields and those of the given class from a valid event of that class, which makes
    // this event valid; leaves this event as it is for any other event.
    void convertFrom(const GEvent& other, int kind);
    /// \endcond
};

/// A window was closed or resized.
///
/// \exampledraws{GWindowEvent}
class GWindowEvent : public GEvent {
public:
    /// No event: class 0, not valid.
    GWindowEvent();
    /// The event read as a window event: valid only when e is a valid window event; otherwise an invalid
    /// event of class 0. So GWindowEvent e = waitForEvent(WINDOW_EVENT) reads the event that came.
    GWindowEvent(const GEvent& e);
    /// A valid window event of that type for the window, made by the library's event reader.
    GWindowEvent(int type, const GWindow& gw);

    /// A handle on the event's window; a handle without a window when the window is not known to the
    /// program.
    GWindow getGWindow() const;

    /// "GWindowEvent:" and the type's name, such as "GWindowEvent:WINDOW_CLOSED()"; "GWindowEvent(?)" for an
    /// invalid event.
    std::string toString() const override;
};

/// A person used a control: pressed a button, ticked a box, moved a slider, chose an item or pressed Enter
/// in a text field.
///
/// \exampledraws{GActionEvent}
class GActionEvent : public GEvent {
public:
    /// No event: class 0, not valid.
    GActionEvent();
    /// The event read as an action event: valid only when e is a valid action event; otherwise an invalid
    /// event of class 0.
    GActionEvent(const GEvent& e);
    /// A valid action event of that type from the source with the command, made by the library's event
    /// reader.
    GActionEvent(int type, GObject* source, std::string actionCommand);

    /// The control the person used, or null for one destroyed since: compare it with the address of each
    /// control to tell them apart.
    GObject* getSource() const;
    /// The action command of the interactor when it fired.
    std::string getActionCommand() const;

    /// "GActionEvent:ACTION_PERFORMED(" with the command and ")"; "GActionEvent(?)" for an invalid event.
    std::string toString() const override;
};

/// The mouse was clicked, pressed, released, moved or dragged in a window, or its wheel turned over one.
///
/// \exampledraws{GMouseEvent}
class GMouseEvent : public GEvent {
public:
    /// No event: class 0, not valid.
    GMouseEvent();
    /// The event read as a mouse event: valid only when e is a valid mouse event; otherwise an invalid event
    /// of class 0. So GMouseEvent e = waitForEvent(MOUSE_EVENT) reads the event that came.
    GMouseEvent(const GEvent& e);
    /// A valid mouse event of that type in the window at (x, y), made by the library's event reader; a wheel
    /// event carries how far the wheel turned.
    GMouseEvent(int type, const GWindow& gw, double x, double y, double wheelRotation = 0);

    /// A handle on the window the mouse was in; a handle without a window when the window is not known to
    /// the program.
    GWindow getGWindow() const;
    /// The x coordinate of the mouse in the window's canvas.
    double getX() const;
    /// The y coordinate of the mouse in the window's canvas.
    double getY() const;
    /// How far the wheel turned, in a MOUSE_WHEEL_MOVED event, in notches of the wheel: positive when it was
    /// turned towards the person (as to scroll down a page), negative away; a smooth wheel or a touch pad
    /// gives fractions. 0 for every other mouse event. In the web page one notch is what the browser
    /// scrolls as 100 pixels.
    ///
    ///     if (e.getEventType() == MOUSE_WHEEL_MOVED) size -= 5 * e.getWheelRotation();
    double getWheelRotation() const;

    /// Whether the Shift key was held down (SHIFT_DOWN).
    bool isShiftDown() const;
    /// Whether the Control key was held down (CONTROL_DOWN).
    bool isControlDown() const;
    /// Whether the Meta key was held down (META_DOWN).
    bool isMetaDown() const;
    /// Whether the Alt key was held down (ALT_DOWN).
    bool isAltDown() const;
    /// Whether the event concerns the left button: it was pressed, released or clicked, or held down during
    /// a move or a drag.
    bool isLeftButton() const;
    /// Whether the event concerns the middle button, as isLeftButton does the left one.
    bool isMiddleButton() const;
    /// Whether the event concerns the right button, as isLeftButton does the left one.
    bool isRightButton() const;

    /// The type's name and the point, such as "GMouseEvent:MOUSE_CLICKED(10, 20)", and for the wheel how far
    /// it turned, as in "GMouseEvent:MOUSE_WHEEL_MOVED(10, 20, -1)"; "GMouseEvent(?)" for an invalid event.
    std::string toString() const override;
};

/// A key was pressed, released or typed in a window.
///
/// \exampledraws{GKeyEvent}
///
/// Unlike the other conversions, converting a GEvent that
/// is not a key event still gives class KEY_EVENT (but not valid).
class GKeyEvent : public GEvent {
public:
    /// No event: class KEY_EVENT, not valid.
    GKeyEvent();
    /// The event read as a key event: valid only when e is a valid key event. So
    /// GKeyEvent e = waitForEvent(KEY_EVENT) reads the event that came.
    GKeyEvent(const GEvent& e);
    /// A valid key event of that type in the window, made by the library's event reader. Only the low byte
    /// of keyChar is kept.
    GKeyEvent(int type, const GWindow& gw, int keyChar, int keyCode);

    /// A handle on the window that had the keyboard; a handle without a window when the window is not known
    /// to the program.
    GWindow getGWindow() const;
    /// The character the key typed, in a KEY_TYPED event.
    char getKeyChar() const;
    /// The key's code: its upper-case character for a letter or a digit, a KeyCode for the keys named there.
    int getKeyCode() const;

    /// Whether the Shift key was held down with this one (SHIFT_DOWN).
    bool isShiftDown() const;
    /// Whether the Control key was held down with this one (CONTROL_DOWN).
    bool isControlDown() const;
    /// Whether the Meta key was held down with this one (META_DOWN).
    bool isMetaDown() const;
    /// Whether the Alt key was held down with this one (ALT_DOWN).
    bool isAltDown() const;

    /// "GKeyEvent:" and the type's name, with the key's code for a press or a release and its character for
    /// a typed key; "GKeyEvent(?)" for an invalid event.
    std::string toString() const override;
};

/// A timer ticked.
///
/// \exampledraws{GTimerEvent}
class GTimerEvent : public GEvent {
public:
    /// No event: class 0, not valid.
    GTimerEvent();
    /// The event read as a timer event: valid only when e is a valid timer event; otherwise an invalid event
    /// of class 0.
    GTimerEvent(const GEvent& e);
    /// A valid timer event of that type for the timer, made by the library's event reader. Keeps the timer's
    /// record without a reference: the event does not keep the timer alive.
    GTimerEvent(int type, const GTimer& timer);

    /// The timer that ticked; a timer that denotes none (whose start and stop fail) when that timer has been
    /// destroyed since.
    GTimer getGTimer() const;

    /// "GTimerEvent:TIMER_TICKED()"; "GTimerEvent(?)" for an invalid event.
    std::string toString() const override;
};

/// The oldest event that has come and is waiting, or an empty event (class 0, not valid) when there is
/// none. It does not wait, so a program can go on with its work between events.
GEvent getNextEvent(int mask);
/// The oldest waiting event, waiting until one arrives. Convert it to the event's own class to read its
/// details: GMouseEvent e = waitForEvent(MOUSE_EVENT).
GEvent waitForEvent(int mask);
/// Waits for a mouse click and discards it.
void waitForMouseClick();

/// Whether the key is held down now, asked without waiting for an event: a KeyCode such as LEFT_ARROW_KEY,
/// or a letter or a digit, in either case ('a' and 'A' both ask about the A key). Only keys that a window of
/// the program saw go down count, and none once the window has lost the keyboard.
///
///     if (isKeyDown(LEFT_ARROW_KEY)) paddle.move(-5, 0);
bool isKeyDown(int keyCode);
/// Whether the mouse button, LEFT_BUTTON, MIDDLE_BUTTON or RIGHT_BUTTON, is held down now, as a window of the
/// program last saw it. Any other number raises "isMouseButtonDown: the button is LEFT_BUTTON, MIDDLE_BUTTON
/// or RIGHT_BUTTON, not 7".
bool isMouseButtonDown(int button);

/// @}

#endif
