// The events. Every kind shares GEvent's one record, so a copy kept as a GEvent loses nothing and converts
// back to its own class; a conversion is valid only from a valid event of that class. The window and timer
// an event names are records it does not keep alive, and a timer is handed out only while the id table
// still holds its record. getNextEvent and waitForEvent make the program's events from the reports the
// protocol has queued, and ask the back end for more when none is queued; nothing else here sends a command.
#include "graphics/events.h"

#include <cctype>
#include <sstream>
#include <string>
#include <utility>

#include "core/error.h"
#include "internal/graphics/protocol_values.h"
#include "internal/graphics/running_timers.h"
#include "internal/protocol/event_kinds.h"
#include "internal/protocol/event_queue.h"
#include "internal/protocol/ids.h"

namespace {

// The type's name, or the empty text for a type that is not one of the class's own: an event prints the name
// only of a type of its own class.
std::string typeName(int eventClass, int type) {
    for (const EventKind& kind : EVENT_KINDS) {
        if (kind.type == type && kind.eventClass == eventClass) {
            return kind.constant;
        }
    }
    return "";
}

// A key as ('a'), or with a backslash and octal digits when it is not printable ASCII: ('\12').
std::string keyText(int value) {
    std::ostringstream out;
    out << "('";
    // The range runs from space to tilde, so 65 gives ('A') while 200 gives ('\310'). A quote or
    // backslash lies inside it and is printed as it is, without an escape.
    if (value >= 32 && value <= 126) {
        out << static_cast<char>(value);
    } else {
        out << '\\' << std::oct << value;
    }
    out << "')";
    return out.str();
}

}  // namespace

GEvent::GEvent()
    : eventClass(0), eventType(0), modifiers(0), eventTime(0), valid(false), gwd(nullptr), source(nullptr), x(0), y(0),
      wheelRotation(0), keyChar(0), keyCode(0), gtd(nullptr) {}

// Delegating to the default constructor first leaves the pointers null and the numbers zero, so a
// subclass constructor has to set only the fields its own kind uses.
GEvent::GEvent(int kind, int type) : GEvent() {
    eventClass = kind;
    eventType = type;
    valid = true;
}

int GEvent::getEventClass() const {
    return eventClass;
}

int GEvent::getEventType() const {
    return eventType;
}

double GEvent::getEventTime() const {
    return eventTime;
}

int GEvent::getModifiers() const {
    return modifiers;
}

bool GEvent::isValid() const {
    return valid;
}

void GEvent::setEventTime(double time) {
    eventTime = time;
}

void GEvent::setModifiers(int bits) {
    modifiers = bits;
}

// The temporaries are built by the conversion constructors, so an event that is not valid prints
// its class's "(?)" form. A default GKeyEvent copied into a GEvent still has class KEY_EVENT and
// gives "GKeyEvent(?)", not "GEvent(NULL)".
std::string GEvent::toString() const {
    switch (eventClass) {
    case 0: return "GEvent(NULL)";
    case WINDOW_EVENT: return GWindowEvent(*this).toString();
    case ACTION_EVENT: return GActionEvent(*this).toString();
    case MOUSE_EVENT: return GMouseEvent(*this).toString();
    case KEY_EVENT: return GKeyEvent(*this).toString();
    case TIMER_EVENT: return GTimerEvent(*this).toString();
    default: return "GEvent(?)";
    }
}

// Comparing with the mask, not with zero, makes a mask of several bits require all of them; an
// empty mask is met by any event.
bool GEvent::modifierDown(int mask) const {
    return (modifiers & mask) == mask;
}

void GEvent::convertFrom(const GEvent& other, int kind) {
    if (!other.valid || other.eventClass != kind) {
        return;
    }
    eventClass = other.eventClass;
    eventType = other.eventType;
    modifiers = other.modifiers;
    eventTime = other.eventTime;
    valid = true;
    switch (kind) {
    case WINDOW_EVENT: gwd = other.gwd; break;
    case ACTION_EVENT:
        source = other.source;
        actionCommand = other.actionCommand;
        break;
    case MOUSE_EVENT:
        gwd = other.gwd;
        x = other.x;
        y = other.y;
        wheelRotation = other.wheelRotation;
        break;
    case KEY_EVENT:
        gwd = other.gwd;
        keyChar = other.keyChar;
        keyCode = other.keyCode;
        break;
    case TIMER_EVENT: gtd = other.gtd; break;
    default: break;
    }
}

GWindowEvent::GWindowEvent() = default;

GWindowEvent::GWindowEvent(const GEvent& e) {
    convertFrom(e, WINDOW_EVENT);
}

GWindowEvent::GWindowEvent(int type, const GWindow& gw) : GEvent(WINDOW_EVENT, type) {
    // Only the raw record pointer is stored, so the event has no share in the window's lifetime.
    gwd = recordOf(gw);
}

GWindow GWindowEvent::getGWindow() const {
    return GWindow(gwd);
}

std::string GWindowEvent::toString() const {
    if (!valid) {
        return "GWindowEvent(?)";
    }
    return "GWindowEvent:" + typeName(WINDOW_EVENT, eventType) + "()";
}

GActionEvent::GActionEvent() = default;

GActionEvent::GActionEvent(const GEvent& e) {
    convertFrom(e, ACTION_EVENT);
}

GActionEvent::GActionEvent(int type, GObject* gobj, std::string command) : GEvent(ACTION_EVENT, type) {
    source = gobj;
    actionCommand = std::move(command);
}

GObject* GActionEvent::getSource() const {
    return source;
}

std::string GActionEvent::getActionCommand() const {
    // Reading the command of an invalid event is an error, whereas getSource answers null for one
    // without complaint.
    if (!valid) {
        error("getActionCommand: Event is not valid");
    }
    return actionCommand;
}

std::string GActionEvent::toString() const {
    if (!valid) {
        return "GActionEvent(?)";
    }
    // The type's name is fixed text here and is not looked up from eventType.
    return "GActionEvent:ACTION_PERFORMED(" + actionCommand + ")";
}

GMouseEvent::GMouseEvent() = default;

GMouseEvent::GMouseEvent(const GEvent& e) {
    convertFrom(e, MOUSE_EVENT);
}

GMouseEvent::GMouseEvent(int type, const GWindow& gw, double mouseX, double mouseY, double rotation)
    : GEvent(MOUSE_EVENT, type) {
    gwd = recordOf(gw);
    x = mouseX;
    y = mouseY;
    wheelRotation = rotation;
}

GWindow GMouseEvent::getGWindow() const {
    return GWindow(gwd);
}

double GMouseEvent::getX() const {
    if (!valid) {
        error("getX: Event is not valid");
    }
    return x;
}

double GMouseEvent::getY() const {
    if (!valid) {
        error("getY: Event is not valid");
    }
    return y;
}

double GMouseEvent::getWheelRotation() const {
    if (!valid) {
        error("getWheelRotation: Event is not valid");
    }
    return wheelRotation;
}

bool GMouseEvent::isShiftDown() const {
    return modifierDown(SHIFT_DOWN);
}

bool GMouseEvent::isControlDown() const {
    return modifierDown(CONTROL_DOWN);
}

bool GMouseEvent::isMetaDown() const {
    return modifierDown(META_DOWN);
}

bool GMouseEvent::isAltDown() const {
    return modifierDown(ALT_DOWN);
}

bool GMouseEvent::isLeftButton() const {
    return modifierDown(BUTTON1_DOWN);
}

bool GMouseEvent::isMiddleButton() const {
    return modifierDown(BUTTON2_DOWN);
}

bool GMouseEvent::isRightButton() const {
    return modifierDown(BUTTON3_DOWN);
}

std::string GMouseEvent::toString() const {
    if (!valid) {
        return "GMouseEvent(?)";
    }
    std::ostringstream out;
    out << "GMouseEvent:" << typeName(MOUSE_EVENT, eventType) << "(" << x << ", " << y;
    if (eventType == MOUSE_WHEEL_MOVED) {
        out << ", " << wheelRotation;
    }
    out << ")";
    return out.str();
}

GKeyEvent::GKeyEvent() {
    eventClass = KEY_EVENT;
}

GKeyEvent::GKeyEvent(const GEvent& e) {
    // The class is set before the conversion because convertFrom changes nothing when it refuses
    // an event; set there alone, a failed conversion would report class 0.
    eventClass = KEY_EVENT;
    convertFrom(e, KEY_EVENT);
}

GKeyEvent::GKeyEvent(int type, const GWindow& gw, int character, int code) : GEvent(KEY_EVENT, type) {
    gwd = recordOf(gw);
    // Masking keeps the stored value between 0 and 255 even when a negative char was widened to
    // int: -1 becomes 255, which keyText prints as ('\377').
    keyChar = character & 0xFF;
    keyCode = code;
}

GWindow GKeyEvent::getGWindow() const {
    return GWindow(gwd);
}

char GKeyEvent::getKeyChar() const {
    if (!valid) {
        error("getKey: Event is not valid");
    }
    // Where char is signed, stored values from 128 up come back negative, such as 200 as -56.
    return static_cast<char>(keyChar);
}

int GKeyEvent::getKeyCode() const {
    if (!valid) {
        error("getKey: Event is not valid");
    }
    return keyCode;
}

bool GKeyEvent::isShiftDown() const {
    return modifierDown(SHIFT_DOWN);
}

bool GKeyEvent::isControlDown() const {
    return modifierDown(CONTROL_DOWN);
}

bool GKeyEvent::isMetaDown() const {
    return modifierDown(META_DOWN);
}

bool GKeyEvent::isAltDown() const {
    return modifierDown(ALT_DOWN);
}

std::string GKeyEvent::toString() const {
    if (!valid) {
        return "GKeyEvent(?)";
    }
    // Zero stays in place for a key event whose type is none of the three, which then prints an
    // empty name followed by ('\0').
    int value = 0;
    if (eventType == KEY_PRESSED || eventType == KEY_RELEASED) {
        value = keyCode;
    } else if (eventType == KEY_TYPED) {
        value = keyChar;
    }
    return "GKeyEvent:" + typeName(KEY_EVENT, eventType) + keyText(value);
}

GTimerEvent::GTimerEvent() = default;

GTimerEvent::GTimerEvent(const GEvent& e) {
    convertFrom(e, TIMER_EVENT);
}

GTimerEvent::GTimerEvent(int type, const GTimer& timer) : GEvent(TIMER_EVENT, type) {
    // The pointer is kept without a reference and may outlive its record, so getGTimer looks it up
    // in the timer table before sharing it.
    gtd = recordOf(timer);
}

GTimer GTimerEvent::getGTimer() const {
    // The record may have gone with its last GTimer since the event was queued; only the timer table knows.
    return timerSharing(isTimerRegistered(gtd) ? gtd : nullptr);
}

std::string GTimerEvent::toString() const {
    if (!valid) {
        return "GTimerEvent(?)";
    }
    return "GTimerEvent:TIMER_TICKED()";
}

namespace {

// For a request that brought no event: raises an error when none of the mask's classes can ever come, so
// that a wait does not go on for ever, nor a loop of getNextEvent. The back end answers at once a wait it
// knows to be endless (a mask of no class, or of timer events alone while no timer runs).
void requireThatOneCanCome(const char* operation, int mask) {
    constexpr int known = ACTION_EVENT | KEY_EVENT | TIMER_EVENT | WINDOW_EVENT | MOUSE_EVENT | CLICK_EVENT;
    if ((mask & known) == 0) {
        error(std::string(operation) + ": The mask selects no class of events: give one, such as MOUSE_EVENT, "
                                       "or a sum of them, such as MOUSE_EVENT + KEY_EVENT");
    }
    if ((mask & known) == TIMER_EVENT && !anyTimerRunning()) {
        error(std::string(operation) +
              ": No timer event can come, because no timer is running: start a GTimer first (timer.start())");
    }
}

}  // namespace

GEvent getNextEvent(int mask) {
    EventReport report = backend::getNextEvent(mask);
    if (report.eventClass == 0) {
        requireThatOneCanCome("getNextEvent", mask);
    }
    return eventOf(report);
}

GEvent waitForEvent(int mask) {
    return eventOf(backend::waitForEvent(mask, [](int asked) { requireThatOneCanCome("waitForEvent", asked); }));
}

void waitForMouseClick() {
    waitForEvent(CLICK_EVENT);
}

bool isKeyDown(int keyCode) {
    // A letter key's code is its upper-case letter; a student asking with the lower-case one means that key.
    if (keyCode >= 'a' && keyCode <= 'z') {
        keyCode = std::toupper(keyCode);
    }
    return backend::isKeyDown(keyCode);
}

bool isMouseButtonDown(int button) {
    if (button != LEFT_BUTTON && button != MIDDLE_BUTTON && button != RIGHT_BUTTON) {
        error("isMouseButtonDown: the button is LEFT_BUTTON, MIDDLE_BUTTON or RIGHT_BUTTON, not " +
              std::to_string(button));
    }
    return backend::isMouseButtonDown(button);
}
