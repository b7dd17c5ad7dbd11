#ifndef KIV_PLATFORM_EVENTS_H
#define KIV_PLATFORM_EVENTS_H

#include <string>

// Decodes one event line from the back end (the text after "event:") and appends the event to the
// event queue.
void queueEvent(const std::string& text);

#endif
