#ifndef KIV_INTERNAL_EVENT_DECODER_H
#define KIV_INTERNAL_EVENT_DECODER_H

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

#endif
