// The event decoder and the event queue. The back end reports an event as one line:
//
//     event:mousePressed("0x5581c0", 12.5, 0, 10, 20)
//
// a name, then, for the names the decoder knows, an argument list of quoted ids and texts and of numbers,
// with blanks allowed between any two tokens. The line comes from another program, so every token is
// checked: a missing or misplaced parenthesis or comma raises the scanner's mismatch error and a number
// that does not convert raises the conversion error, both out of the read that was waiting for a result;
// nothing is queued for such a line. Ids are looked up in the platform's tables; an id that is not there
// gives an event without that record (a null one), never a record made up or one already released.
//
// Decoding only reads the line and the tables. What two events call for besides their event (closing the
// program's side of a window, ending the program) comes back as an action that parseEvent then carries
// out, so that the decoder can take any line without anything happening.
#include "platform/events.h"

#include <cstdio>
#include <cstdlib>

#include "graphics/timer.h"
#include "graphics/window.h"
#include "internal/arguments.h"
#include "internal/channel.h"
#include "internal/commands.h"
#include "internal/event_decoder.h"
#include "internal/ids.h"
#include "internal/records.h"
#include "platform/platform.h"

namespace {

GWindow windowNamed(const std::string& id) {
    return GWindow(windowTable().get(id));
}

// Every event name that carries an argument list, with the reader of its arguments and the type it gives.
struct EventName {
    const char* name;
    GEvent (*parse)(TokenScanner& scanner, int type);
    int type;
};

const EventName EVENT_NAMES[] = {
    {"mouseClicked", parseMouseEvent, MOUSE_CLICKED},
    {"mousePressed", parseMouseEvent, MOUSE_PRESSED},
    {"mouseReleased", parseMouseEvent, MOUSE_RELEASED},
    {"mouseMoved", parseMouseEvent, MOUSE_MOVED},
    {"mouseDragged", parseMouseEvent, MOUSE_DRAGGED},
    {"keyPressed", parseKeyEvent, KEY_PRESSED},
    {"keyReleased", parseKeyEvent, KEY_RELEASED},
    {"keyTyped", parseKeyEvent, KEY_TYPED},
    {"actionPerformed", parseActionEvent, ACTION_PERFORMED},
    {"timerTicked", parseTimerEvent, TIMER_TICKED},
    {"windowClosed", parseWindowEvent, WINDOW_CLOSED},
    {"windowResized", parseWindowEvent, WINDOW_RESIZED},
};

} // namespace

// Made on first use and never destroyed, like the id tables: an interactor in static storage may be
// destroyed after any other static object and still looks for its events here.
Queue<GEvent>& eventQueue() {
    static Queue<GEvent>* queue = new Queue<GEvent>();
    return *queue;
}

void forgetSource(const GObject* gobj) {
    std::string id = idOf(gobj);
    if (sourceTable().get(id) != gobj) {
        return;
    }
    sourceTable().remove(id);
    Queue<GEvent>& queue = eventQueue();
    for (int left = queue.size(); left > 0; left--) {
        GEvent event = queue.dequeue();
        GActionEvent action(event);
        if (action.isValid() && action.getSource() == gobj) {
            GActionEvent orphan(action.getEventType(), nullptr, action.getActionCommand());
            orphan.setEventTime(action.getEventTime());
            orphan.setModifiers(action.getModifiers());
            event = orphan;
        }
        queue.enqueue(event);
    }
}

void queueEvent(const std::string& text) {
    GEvent event = parseEvent(text);
    eventQueue().enqueue(event);
}

GEvent parseMouseEvent(TokenScanner& scanner, int type) {
    detail::ArgumentList args(scanner);
    std::string id = args.text();
    double time = args.real();
    int modifiers = args.integer();
    double x = args.real();
    double y = args.real();
    args.end();
    GMouseEvent event(type, windowNamed(id), x, y);
    event.setEventTime(time);
    event.setModifiers(modifiers);
    return event;
}

GEvent parseKeyEvent(TokenScanner& scanner, int type) {
    detail::ArgumentList args(scanner);
    std::string id = args.text();
    double time = args.real();
    int modifiers = args.integer();
    int keyChar = args.integer();
    int keyCode = args.integer();
    args.end();
    GKeyEvent event(type, windowNamed(id), keyChar, keyCode);
    event.setEventTime(time);
    event.setModifiers(modifiers);
    return event;
}

GEvent parseActionEvent(TokenScanner& scanner, int type) {
    detail::ArgumentList args(scanner);
    std::string id = args.text();
    std::string actionCommand = args.text();
    double time = args.real();
    args.end();
    GActionEvent event(type, sourceTable().get(id), actionCommand);
    event.setEventTime(time);
    return event;
}

GEvent parseTimerEvent(TokenScanner& scanner, int type) {
    detail::ArgumentList args(scanner);
    std::string id = args.text();
    double time = args.real();
    args.end();
    GTimerEvent event(type, timerSharing(timerTable().get(id)));
    event.setEventTime(time);
    return event;
}

GEvent parseWindowEvent(TokenScanner& scanner, int type) {
    detail::ArgumentList args(scanner);
    std::string id = args.text();
    double time = args.real();
    args.end();
    GWindowEvent event(type, windowNamed(id));
    event.setEventTime(time);
    return event;
}

DecodedEvent decodeEvent(const std::string& text) {
    TokenScanner scanner(text);
    scanner.skipWhitespace();
    scanner.readNumbers();
    scanner.readStrings();
    std::string name = scanner.nextToken();
    if (name == "lastWindowClosed") {
        return {GEvent(), EventAction::endProgram};
    }
    for (const EventName& known : EVENT_NAMES) {
        if (name == known.name) {
            GEvent event = known.parse(scanner, known.type);
            return {event, known.type == WINDOW_CLOSED ? EventAction::closeWindow : EventAction::none};
        }
    }
    return {GEvent(), EventAction::none};
}

void applyEventAction(const DecodedEvent& decoded) {
    switch (decoded.action) {
    case EventAction::none:
        break;
    case EventAction::closeWindow: {
        // Closed and deleted on the program's side too, as the window's own close does; a window the
        // program does not know has no side here to close.
        GWindow gw = GWindowEvent(decoded.event).getGWindow();
        if (gw != GWindow(nullptr)) {
            gw.close();
        }
        break;
    }
    case EventAction::endProgram:
        // Nothing may be written now: the back end is going away, and a write to it would end the
        // program with a lost-connection error instead of the status 0 this event stands for.
        std::fflush(nullptr);
        std::_Exit(0);
    }
}

GEvent parseEvent(const std::string& text) {
    DecodedEvent decoded = decodeEvent(text);
    applyEventAction(decoded);
    return decoded.event;
}

GEvent Platform::getNextEvent(int mask) {
    if (eventQueue().isEmpty()) {
        ask(CommandLine("GEvent.getNextEvent(").integer(mask));
        if (eventQueue().isEmpty()) {
            return GEvent();
        }
    }
    return eventQueue().dequeue();
}

GEvent Platform::waitForEvent(int mask) {
    while (eventQueue().isEmpty()) {
        ask(CommandLine("GEvent.waitForEvent(").integer(mask));
    }
    return eventQueue().dequeue();
}

GEvent getNextEvent(int mask) {
    return getPlatform()->getNextEvent(mask);
}

GEvent waitForEvent(int mask) {
    return getPlatform()->waitForEvent(mask);
}

void waitForMouseClick() {
    waitForEvent(CLICK_EVENT);
}
