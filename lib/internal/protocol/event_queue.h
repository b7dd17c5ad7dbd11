#ifndef KIV_INTERNAL_PROTOCOL_EVENT_QUEUE_H
#define KIV_INTERNAL_PROTOCOL_EVENT_QUEUE_H

#include <string>

#include "collections/queue.h"
#include "internal/protocol/event_decoder.h"

// The events the back end has reported and the program has not taken yet, oldest first. The channel
// appends to it while it waits for a result; getNextEvent and waitForEvent take from it.
Queue<EventReport>& eventQueue();

// Decodes one event line from the back end (the text after "event:"), does what it calls for
// (parseEvent), and appends the event to the queue.
void queueEvent(const std::string& text);

// For an object being destroyed: when it is in sourceTable, takes it out, and out of the action events
// still waiting in the queue, which from then on have a null source. Those events were decoded while it
// lived, but the program takes them later. Does nothing for an object that is not in the table.
void forgetSource(const GObject* gobj);

// The commands of the events. Queued events come first, whatever the mask; the mask only tells the back end
// which events to deliver when the queue is empty.
namespace backend {

// The oldest queued event; when none is queued, asks the back end once and returns no event (class 0) if it
// delivered none.
EventReport getNextEvent(int mask);
// The oldest queued event, asking the back end again and again until one has arrived. After each answer
// that brought none, nothing is called, when not null: it may raise, for a wait that can never end.
EventReport waitForEvent(int mask, void (*nothingCame)(int mask) = nullptr);
// Whether the back end sees the key (a Java key code) or the mouse button (1 to 3) held down now.
bool isKeyDown(int keyCode);
bool isMouseButtonDown(int button);

}  // namespace backend

#endif
