#ifndef KIV_INTERNAL_EVENT_DECODER_H
#define KIV_INTERNAL_EVENT_DECODER_H

#include <string>

#include "collections/queue.h"
#include "core/scanner.h"
#include "graphics/events.h"

// The events the back end has reported and the program has not taken yet, oldest first. The channel
// appends to it while it waits for a result; getNextEvent and waitForEvent take from it.
Queue<GEvent>& eventQueue();

// For an object being destroyed: when it is in sourceTable, takes it out, and out of the action events
// still waiting in the queue, which from then on have a null source. Those events were decoded while it
// lived, but the program takes them later. Does nothing for an object that is not in the table.
void forgetSource(const GObject* gobj);

// Decodes one event line from the back end (the text after "event:") and appends the event to the
// event queue.
void queueEvent(const std::string& text);

// What an event line calls for besides its event.
enum class EventAction {
    none,
    closeWindow,  // "windowClosed": the program's side of the event's window closes too
    endProgram    // "lastWindowClosed": the process ends with status 0
};

struct DecodedEvent {
    GEvent event;
    EventAction action;
};

// The event an event line describes and the action it calls for. Ids are looked up in the id tables; one
// that is not registered gives an event without that record. "lastWindowClosed" gives an empty event, as
// does an unknown event name. A malformed line raises the token scanner's error or a number conversion
// error. Nothing is sent, closed or ended: this reads the line and the tables and changes nothing.
DecodedEvent decodeEvent(const std::string& text);

// Carries the action out: closeWindow closes and deletes the event's window as its own close does (a
// window that is not registered has nothing to close); endProgram ends the process with status 0 at once,
// writing nothing more to the back end.
void applyEventAction(const DecodedEvent& decoded);

// decodeEvent, then applyEventAction before the event is returned.
GEvent parseEvent(const std::string& text);

// Each reads the argument list of one kind of event, the scanner standing after the event's name.
GEvent parseMouseEvent(TokenScanner& scanner, int type);
GEvent parseKeyEvent(TokenScanner& scanner, int type);
GEvent parseActionEvent(TokenScanner& scanner, int type);
GEvent parseTimerEvent(TokenScanner& scanner, int type);
GEvent parseWindowEvent(TokenScanner& scanner, int type);

#endif
