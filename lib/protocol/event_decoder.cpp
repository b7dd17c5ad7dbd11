// The event decoder. The back end reports an event as one line:
//
//     event:mousePressed("0x5581c0", 12.5, 0, 10, 20)
//
// a name, then, for the names the decoder knows (internal/protocol/event_kinds.h), an argument list of
// quoted ids and texts and of numbers, with blanks allowed between any two tokens. The line comes from
// another program, so every token is checked: a missing or misplaced parenthesis or comma raises the
// scanner's mismatch error and a number that does not convert raises the conversion error, both out of the
// read that was waiting for a result; nothing is queued for such a line. Ids are looked up in the id
// tables; an id that is not there gives an event without that record (a null one), never a record made up
// or one already released.
//
// Decoding only reads the line and the tables. What two events call for besides their event (closing the
// program's side of a window, ending the program) comes back as an action that parseEvent then carries
// out, so that the decoder can take any line without anything happening.
#include "internal/protocol/event_decoder.h"

#include <cstdio>
#include <cstdlib>

#include "core/scanner.h"
#include "internal/protocol/channel.h"
#include "internal/protocol/event_kinds.h"
#include "internal/protocol/graphics_commands.h"
#include "internal/protocol/ids.h"
#include "internal/protocol/replies.h"

namespace {

// Each reads the argument list of one kind of event into the report, the scanner standing after the name.

// The window, time, modifiers and place that a mouse event and a wheel event both begin with.
void readPointerArguments(detail::ArgumentList& args, EventReport& event) {
    event.window = windowTable().get(args.text());
    event.time = args.real();
    event.modifiers = args.integer();
    event.x = args.real();
    event.y = args.real();
}

void readMouseArguments(TokenScanner& scanner, EventReport& event) {
    detail::ArgumentList args(scanner);
    readPointerArguments(args, event);
    args.end();
}

void readWheelArguments(TokenScanner& scanner, EventReport& event) {
    detail::ArgumentList args(scanner);
    readPointerArguments(args, event);
    event.wheelRotation = args.real();
    args.end();
}

void readKeyArguments(TokenScanner& scanner, EventReport& event) {
    detail::ArgumentList args(scanner);
    event.window = windowTable().get(args.text());
    event.time = args.real();
    event.modifiers = args.integer();
    event.keyChar = args.integer();
    event.keyCode = args.integer();
    args.end();
}

void readActionArguments(TokenScanner& scanner, EventReport& event) {
    detail::ArgumentList args(scanner);
    event.source = sourceTable().get(args.text());
    event.actionCommand = args.text();
    event.time = args.real();
    args.end();
}

void readTimerArguments(TokenScanner& scanner, EventReport& event) {
    detail::ArgumentList args(scanner);
    event.timer = timerTable().get(args.text());
    event.time = args.real();
    args.end();
}

void readWindowArguments(TokenScanner& scanner, EventReport& event) {
    detail::ArgumentList args(scanner);
    event.window = windowTable().get(args.text());
    event.time = args.real();
    args.end();
}

void readArguments(TokenScanner& scanner, EventArguments arguments, EventReport& event) {
    switch (arguments) {
    case EventArguments::mouse: readMouseArguments(scanner, event); break;
    case EventArguments::wheel: readWheelArguments(scanner, event); break;
    case EventArguments::key: readKeyArguments(scanner, event); break;
    case EventArguments::action: readActionArguments(scanner, event); break;
    case EventArguments::timer: readTimerArguments(scanner, event); break;
    case EventArguments::window: readWindowArguments(scanner, event); break;
    }
}

}  // namespace

DecodedEvent decodeEvent(const std::string& text) {
    TokenScanner scanner(text);
    scanner.skipWhitespace();
    scanner.readNumbers();
    scanner.readStrings();
    std::string name = scanner.nextToken();
    if (name == LAST_WINDOW_CLOSED) {
        return {EventReport(), EventAction::endProgram};
    }
    for (const EventKind& kind : EVENT_KINDS) {
        if (name == kind.name) {
            EventReport event;
            readArguments(scanner, kind.arguments, event);
            event.eventClass = kind.eventClass;
            event.type = kind.type;
            return {event, name == "windowClosed" ? EventAction::closeWindow : EventAction::none};
        }
    }
    return {EventReport(), EventAction::none};
}

void applyEventAction(const DecodedEvent& decoded) {
    switch (decoded.action) {
    case EventAction::none: break;
    case EventAction::closeWindow:
        // Closed and deleted on the program's side too, as the window's own close does; a window the
        // program does not know has no side here to close.
        if (decoded.event.window != nullptr) {
            backend::closeWindow(decoded.event.window);
            backend::deleteWindow(decoded.event.window);
        }
        break;
    case EventAction::endProgram:
        // Nothing may be written now: the back end is going away, and a write to it would end the
        // program with a lost-connection error instead of the status 0 this event stands for.
        std::fflush(nullptr);
        std::_Exit(finishBackEnd() == 0 ? 0 : 1);
    }
}

EventReport parseEvent(const std::string& text) {
    DecodedEvent decoded = decodeEvent(text);
    applyEventAction(decoded);
    return decoded.event;
}
