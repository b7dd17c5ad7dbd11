#include "graphics/events.h"

#include <sstream>
#include <utility>

#include "core/error.h"
#include "platform/platform.h"

namespace {

std::string typeName(int type) {
    switch (type) {
    case WINDOW_CLOSED: return "WINDOW_CLOSED";
    case WINDOW_RESIZED: return "WINDOW_RESIZED";
    case ACTION_PERFORMED: return "ACTION_PERFORMED";
    case MOUSE_CLICKED: return "MOUSE_CLICKED";
    case MOUSE_PRESSED: return "MOUSE_PRESSED";
    case MOUSE_RELEASED: return "MOUSE_RELEASED";
    case MOUSE_MOVED: return "MOUSE_MOVED";
    case MOUSE_DRAGGED: return "MOUSE_DRAGGED";
    case KEY_PRESSED: return "KEY_PRESSED";
    case KEY_RELEASED: return "KEY_RELEASED";
    case KEY_TYPED: return "KEY_TYPED";
    case TIMER_TICKED: return "TIMER_TICKED";
    default: return "";
    }
}

// A key as ('a'), or with a backslash and octal digits when it is not printable ASCII: ('\12').
std::string keyText(int value) {
    std::ostringstream out;
    out << "('";
    if (value >= 32 && value <= 126) {
        out << static_cast<char>(value);
    } else {
        out << '\\' << std::oct << value;
    }
    out << "')";
    return out.str();
}

} // namespace

GEvent::GEvent()
    : eventClass(0), eventType(0), modifiers(0), eventTime(0), valid(false), gwd(nullptr), source(nullptr),
      x(0), y(0), keyChar(0), keyCode(0), gtd(nullptr) {}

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
    case WINDOW_EVENT:
        gwd = other.gwd;
        break;
    case ACTION_EVENT:
        source = other.source;
        actionCommand = other.actionCommand;
        break;
    case MOUSE_EVENT:
        gwd = other.gwd;
        x = other.x;
        y = other.y;
        break;
    case KEY_EVENT:
        gwd = other.gwd;
        keyChar = other.keyChar;
        keyCode = other.keyCode;
        break;
    case TIMER_EVENT:
        gtd = other.gtd;
        break;
    default:
        break;
    }
}

GWindowEvent::GWindowEvent() = default;

GWindowEvent::GWindowEvent(const GEvent& e) {
    convertFrom(e, WINDOW_EVENT);
}

GWindowEvent::GWindowEvent(int type, const GWindow& gw) {
    eventClass = WINDOW_EVENT;
    eventType = type;
    gwd = gw.gwd;
    valid = true;
}

GWindow GWindowEvent::getGWindow() const {
    return GWindow(gwd);
}

std::string GWindowEvent::toString() const {
    if (!valid) {
        return "GWindowEvent(?)";
    }
    std::string name = eventType == WINDOW_CLOSED || eventType == WINDOW_RESIZED ? typeName(eventType) : "";
    return "GWindowEvent:" + name + "()";
}

GActionEvent::GActionEvent() = default;

GActionEvent::GActionEvent(const GEvent& e) {
    convertFrom(e, ACTION_EVENT);
}

GActionEvent::GActionEvent(int type, GObject* gobj, std::string command) {
    eventClass = ACTION_EVENT;
    eventType = type;
    source = gobj;
    actionCommand = std::move(command);
    valid = true;
}

GObject* GActionEvent::getSource() const {
    return source;
}

std::string GActionEvent::getActionCommand() const {
    if (!valid) {
        error("getActionCommand: Event is not valid");
    }
    return actionCommand;
}

std::string GActionEvent::toString() const {
    if (!valid) {
        return "GActionEvent(?)";
    }
    return "GActionEvent:ACTION_PERFORMED(" + actionCommand + ")";
}

GMouseEvent::GMouseEvent() = default;

GMouseEvent::GMouseEvent(const GEvent& e) {
    convertFrom(e, MOUSE_EVENT);
}

GMouseEvent::GMouseEvent(int type, const GWindow& gw, double mouseX, double mouseY) {
    eventClass = MOUSE_EVENT;
    eventType = type;
    gwd = gw.gwd;
    x = mouseX;
    y = mouseY;
    valid = true;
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

std::string GMouseEvent::toString() const {
    if (!valid) {
        return "GMouseEvent(?)";
    }
    std::ostringstream out;
    out << "GMouseEvent:";
    if (eventType >= MOUSE_CLICKED && eventType <= MOUSE_DRAGGED) {
        out << typeName(eventType);
    }
    out << "(" << x << ", " << y << ")";
    return out.str();
}

GKeyEvent::GKeyEvent() {
    eventClass = KEY_EVENT;
}

GKeyEvent::GKeyEvent(const GEvent& e) {
    eventClass = KEY_EVENT;
    convertFrom(e, KEY_EVENT);
}

GKeyEvent::GKeyEvent(int type, const GWindow& gw, int character, int code) {
    eventClass = KEY_EVENT;
    eventType = type;
    gwd = gw.gwd;
    keyChar = character & 0xFF;
    keyCode = code;
    valid = true;
}

GWindow GKeyEvent::getGWindow() const {
    return GWindow(gwd);
}

char GKeyEvent::getKeyChar() const {
    if (!valid) {
        error("getKey: Event is not valid");
    }
    return static_cast<char>(keyChar);
}

int GKeyEvent::getKeyCode() const {
    if (!valid) {
        error("getKey: Event is not valid");
    }
    return keyCode;
}

std::string GKeyEvent::toString() const {
    if (!valid) {
        return "GKeyEvent(?)";
    }
    int value = 0;
    if (eventType == KEY_PRESSED || eventType == KEY_RELEASED) {
        value = keyCode;
    } else if (eventType == KEY_TYPED) {
        value = keyChar;
    }
    std::string name = eventType >= KEY_PRESSED && eventType <= KEY_TYPED ? typeName(eventType) : "";
    return "GKeyEvent:" + name + keyText(value);
}

GTimerEvent::GTimerEvent() = default;

GTimerEvent::GTimerEvent(const GEvent& e) {
    convertFrom(e, TIMER_EVENT);
}

GTimerEvent::GTimerEvent(int type, const GTimer& timer) {
    eventClass = TIMER_EVENT;
    eventType = type;
    gtd = timer.gtd;
    valid = true;
}

GTimer GTimerEvent::getGTimer() const {
    // The record may have gone with its last GTimer since the event was queued; only the timer table knows.
    return GTimer(isTimerRegistered(gtd) ? gtd : nullptr);
}

std::string GTimerEvent::toString() const {
    if (!valid) {
        return "GTimerEvent(?)";
    }
    return "GTimerEvent:TIMER_TICKED()";
}
