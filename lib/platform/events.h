#ifndef KIV_PLATFORM_EVENTS_H
#define KIV_PLATFORM_EVENTS_H

#include <string>

#include "collections/queue.h"
#include "core/scanner.h"
#include "graphics/events.h"

// The events the back end has reported and the program has not taken yet, oldest first. The channel
// appends to it while it waits for a result; getNextEvent and waitForEvent take from it.
Queue<GEvent>& eventQueue();

// Decodes one event line from the back end (the text after "event:") and appends the event to the
// event queue.
void queueEvent(const std::string& text);

// The event an event line describes. A window, timer or interactor id that is not registered gives an
// event without that record. "windowClosed" also closes and deletes the window on the program's side
// before it returns; "lastWindowClosed" ends the process with status 0. An unknown event name gives an
// empty event. A malformed line raises the token scanner's error or a number conversion error.
GEvent parseEvent(const std::string& text);

// Each reads the argument list of one kind of event, the scanner standing after the event's name.
GEvent parseMouseEvent(TokenScanner& scanner, int type);
GEvent parseKeyEvent(TokenScanner& scanner, int type);
GEvent parseActionEvent(TokenScanner& scanner, int type);
GEvent parseTimerEvent(TokenScanner& scanner, int type);
GEvent parseWindowEvent(TokenScanner& scanner, int type);

// One number, with a minus sign that may stand as a token of its own before it; no plus sign.
int scanInteger(TokenScanner& scanner);
double scanReal(TokenScanner& scanner);

namespace detail {

// Reads an argument list such as ("0x5581c0", 12.5, 0) one argument at a time, checking the "(", each ","
// and the ")" as it goes, so that a misplaced one raises the scanner's mismatch error where it stands. Read
// each argument in a statement of its own: the order in which a call's own arguments are evaluated is not
// fixed.
class ArgumentList {
public:
    // Reads the opening "(".
    explicit ArgumentList(TokenScanner& scanner);

    // A quoted string, without its quotes and with its escapes decoded.
    std::string text();
    double real();
    int integer();
    // Reads the closing ")"; nothing after it is read.
    void end();

private:
    void separator();

    TokenScanner& scanner;
    bool first = true;
};

} // namespace detail

// How programs receive events; the mask is a sum of event classes (see Platform::getNextEvent).
GEvent getNextEvent(int mask);
GEvent waitForEvent(int mask);
// Waits for a mouse click and discards it.
void waitForMouseClick();

#endif
