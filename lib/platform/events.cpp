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
#include "platform/events.h"

#include <unistd.h>

#include <cstdio>

#include "core/strings.h"
#include "graphics/timer.h"
#include "graphics/window.h"
#include "platform/channel.h"
#include "platform/platform.h"

namespace {

std::string scanString(TokenScanner& scanner) {
    return scanner.unquoteToken(scanner.nextToken());
}

GWindow windowNamed(const std::string& id) {
    return GWindow(windowTable().get(id));
}

// A negative number reaches the scanner as the operator "-" and then the digits.
std::string scanNumberText(TokenScanner& scanner) {
    std::string token = scanner.nextToken();
    if (token == "-") {
        token += scanner.nextToken();
    }
    return token;
}

} // namespace

Queue<GEvent>& eventQueue() {
    static Queue<GEvent> queue;
    return queue;
}

void queueEvent(const std::string& text) {
    GEvent event = parseEvent(text);
    eventQueue().enqueue(event);
}

int scanInteger(TokenScanner& scanner) {
    return stringToInteger(scanNumberText(scanner));
}

double scanReal(TokenScanner& scanner) {
    return stringToReal(scanNumberText(scanner));
}

GEvent parseMouseEvent(TokenScanner& scanner, int type) {
    scanner.expectToken("(");
    std::string id = scanString(scanner);
    scanner.expectToken(",");
    double time = scanReal(scanner);
    scanner.expectToken(",");
    int modifiers = scanInteger(scanner);
    scanner.expectToken(",");
    double x = scanReal(scanner);
    scanner.expectToken(",");
    double y = scanReal(scanner);
    scanner.expectToken(")");
    GMouseEvent event(type, windowNamed(id), x, y);
    event.setEventTime(time);
    event.setModifiers(modifiers);
    return event;
}

GEvent parseKeyEvent(TokenScanner& scanner, int type) {
    scanner.expectToken("(");
    std::string id = scanString(scanner);
    scanner.expectToken(",");
    double time = scanReal(scanner);
    scanner.expectToken(",");
    int modifiers = scanInteger(scanner);
    scanner.expectToken(",");
    int keyChar = scanInteger(scanner);
    scanner.expectToken(",");
    int keyCode = scanInteger(scanner);
    scanner.expectToken(")");
    GKeyEvent event(type, windowNamed(id), keyChar, keyCode);
    event.setEventTime(time);
    event.setModifiers(modifiers);
    return event;
}

GEvent parseActionEvent(TokenScanner& scanner, int type) {
    scanner.expectToken("(");
    std::string id = scanString(scanner);
    scanner.expectToken(",");
    std::string actionCommand = scanString(scanner);
    scanner.expectToken(",");
    double time = scanReal(scanner);
    scanner.expectToken(")");
    GActionEvent event(type, sourceTable().get(id), actionCommand);
    event.setEventTime(time);
    return event;
}

GEvent parseTimerEvent(TokenScanner& scanner, int type) {
    scanner.expectToken("(");
    std::string id = scanString(scanner);
    scanner.expectToken(",");
    double time = scanReal(scanner);
    scanner.expectToken(")");
    GTimerEvent event(type, GTimer(timerTable().get(id)));
    event.setEventTime(time);
    return event;
}

GEvent parseWindowEvent(TokenScanner& scanner, int type) {
    scanner.expectToken("(");
    std::string id = scanString(scanner);
    scanner.expectToken(",");
    double time = scanReal(scanner);
    scanner.expectToken(")");
    GWindowEvent event(type, windowNamed(id));
    event.setEventTime(time);
    return event;
}

GEvent parseEvent(const std::string& text) {
    TokenScanner scanner(text);
    scanner.skipWhitespace();
    scanner.readNumbers();
    scanner.readStrings();
    std::string name = scanner.nextToken();
    if (name == "mouseClicked") return parseMouseEvent(scanner, MOUSE_CLICKED);
    if (name == "mousePressed") return parseMouseEvent(scanner, MOUSE_PRESSED);
    if (name == "mouseReleased") return parseMouseEvent(scanner, MOUSE_RELEASED);
    if (name == "mouseMoved") return parseMouseEvent(scanner, MOUSE_MOVED);
    if (name == "mouseDragged") return parseMouseEvent(scanner, MOUSE_DRAGGED);
    if (name == "keyPressed") return parseKeyEvent(scanner, KEY_PRESSED);
    if (name == "keyReleased") return parseKeyEvent(scanner, KEY_RELEASED);
    if (name == "keyTyped") return parseKeyEvent(scanner, KEY_TYPED);
    if (name == "actionPerformed") return parseActionEvent(scanner, ACTION_PERFORMED);
    if (name == "timerTicked") return parseTimerEvent(scanner, TIMER_TICKED);
    if (name == "windowResized") return parseWindowEvent(scanner, WINDOW_RESIZED);
    if (name == "windowClosed") {
        GWindowEvent event = parseWindowEvent(scanner, WINDOW_CLOSED);
        GWindow gw = event.getGWindow();
        // A window the program does not know has no side here to close.
        if (gw != GWindow(nullptr)) {
            gw.close();
        }
        return event;
    }
    if (name == "lastWindowClosed") {
        // Nothing may be written now: the back end is going away, and a write to it would end the
        // program with a lost-connection error instead of the status 0 this event stands for.
        std::fflush(nullptr);
        _exit(0);
    }
    return GEvent();
}

GEvent Platform::getNextEvent(int mask) {
    if (eventQueue().isEmpty()) {
        sendCommand(CommandLine("GEvent.getNextEvent(").integer(mask).str());
        readResult();
        if (eventQueue().isEmpty()) {
            return GEvent();
        }
    }
    return eventQueue().dequeue();
}

GEvent Platform::waitForEvent(int mask) {
    while (eventQueue().isEmpty()) {
        sendCommand(CommandLine("GEvent.waitForEvent(").integer(mask).str());
        readResult();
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
