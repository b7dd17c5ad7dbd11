#ifndef KIV_PLATFORM_EVENTS_H
#define KIV_PLATFORM_EVENTS_H

#include "graphics/events.h"

/// How programs receive events; the mask is a sum of event classes (see Platform::getNextEvent).
GEvent getNextEvent(int mask);
GEvent waitForEvent(int mask);
/// Waits for a mouse click and discards it.
void waitForMouseClick();

#endif
