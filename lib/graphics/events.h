#ifndef KIV_GRAPHICS_EVENTS_H
#define KIV_GRAPHICS_EVENTS_H

#include <string>

#include "graphics/keys.h"
#include "graphics/timer.h"
#include "graphics/window.h"

class GObject;

// Event classes: single bits, summed into the masks given to waitForEvent and getNextEvent.
enum EventClassType {
    ACTION_EVENT = 0x010,
    KEY_EVENT = 0x020,
    TIMER_EVENT = 0x040,
    WINDOW_EVENT = 0x080,
    MOUSE_EVENT = 0x100,
    CLICK_EVENT = 0x200  // a mask only: no event has this class
};

// Event types: the class value plus a small number.
enum EventType {
    WINDOW_CLOSED = WINDOW_EVENT + 1,
    WINDOW_RESIZED = WINDOW_EVENT + 2,
    ACTION_PERFORMED = ACTION_EVENT + 1,
    MOUSE_CLICKED = MOUSE_EVENT + 1,
    MOUSE_PRESSED = MOUSE_EVENT + 2,
    MOUSE_RELEASED = MOUSE_EVENT + 3,
    MOUSE_MOVED = MOUSE_EVENT + 4,
    MOUSE_DRAGGED = MOUSE_EVENT + 5,
    KEY_PRESSED = KEY_EVENT + 1,
    KEY_RELEASED = KEY_EVENT + 2,
    KEY_TYPED = KEY_EVENT + 3,
    TIMER_TICKED = TIMER_EVENT + 1
};

// An event reported by the back end: a plain value. Every kind of event shares this one record, and the
// derived classes add no fields, so an event stored or copied as a GEvent loses nothing and can be turned
// back into its own class with that class's conversion constructor. The window and timer an event names
// are not kept alive by it.
class GEvent {
public:
    // No event: class 0, type 0, not valid.
    GEvent();
    virtual ~GEvent() = default;

    int getEventClass() const;
    int getEventType() const;
    double getEventTime() const;
    int getModifiers() const;
    // True when the event was built from real data rather than default-constructed or failed to convert.
    bool isValid() const;

    void setEventTime(double time);
    void setModifiers(int modifiers);

    // "GEvent(NULL)" for no event; for a known class, the text of the event converted to that class.
    virtual std::string toString() const;

protected:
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
    int keyChar;
    int keyCode;
    GTimerData* gtd;

    // Whether every bit of the mask is set in the modifiers.
    bool modifierDown(int mask) const;

    // Copies the common fields and those of the given class from a valid event of that class, which makes
    // this event valid; leaves this event as it is for any other event.
    void convertFrom(const GEvent& other, int kind);
};

// A window was closed or resized.
class GWindowEvent : public GEvent {
public:
    GWindowEvent();
    // Valid only when e is a valid window event; otherwise an invalid event of class 0.
    GWindowEvent(const GEvent& e);
    GWindowEvent(int type, const GWindow& gw);

    // A handle on the event's window; a handle without a window when the back end named an unknown one.
    GWindow getGWindow() const;

    std::string toString() const override;
};

// An interactor fired its action command.
class GActionEvent : public GEvent {
public:
    GActionEvent();
    GActionEvent(const GEvent& e);
    GActionEvent(int type, GObject* source, std::string actionCommand);

    // The interactor, or null when the back end named an unknown one.
    GObject* getSource() const;
    std::string getActionCommand() const;

    std::string toString() const override;
};

// The mouse was clicked, pressed, released, moved or dragged in a window.
class GMouseEvent : public GEvent {
public:
    GMouseEvent();
    GMouseEvent(const GEvent& e);
    GMouseEvent(int type, const GWindow& gw, double x, double y);

    GWindow getGWindow() const;
    double getX() const;
    double getY() const;

    // Whether a key was held down (see ModifierMask).
    bool isShiftDown() const;
    bool isControlDown() const;
    bool isMetaDown() const;
    bool isAltDown() const;
    // Whether the event concerns the button: it was pressed, released or clicked, or held down during a
    // move or a drag.
    bool isLeftButton() const;
    bool isMiddleButton() const;
    bool isRightButton() const;

    std::string toString() const override;
};

// A key was pressed, released or typed in a window. Unlike the other conversions, converting a GEvent that
// is not a key event still gives class KEY_EVENT (but not valid).
class GKeyEvent : public GEvent {
public:
    GKeyEvent();
    GKeyEvent(const GEvent& e);
    // Only the low byte of keyChar is kept.
    GKeyEvent(int type, const GWindow& gw, int keyChar, int keyCode);

    GWindow getGWindow() const;
    char getKeyChar() const;
    // The key's code: its upper-case character for a letter or a digit, a KeyCode for the keys named there.
    int getKeyCode() const;

    // Whether a key was held down with this one (see ModifierMask).
    bool isShiftDown() const;
    bool isControlDown() const;
    bool isMetaDown() const;
    bool isAltDown() const;

    std::string toString() const override;
};

// A timer ticked.
class GTimerEvent : public GEvent {
public:
    GTimerEvent();
    GTimerEvent(const GEvent& e);
    // Keeps the timer's record without a reference: the event does not keep the timer alive.
    GTimerEvent(int type, const GTimer& timer);

    // A timer sharing the event's record; a timer without a record when the back end named an unknown
    // timer or the timer has been destroyed since.
    GTimer getGTimer() const;

    std::string toString() const override;
};

#endif
