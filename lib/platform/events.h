#ifndef KIV_PLATFORM_EVENTS_H
#define KIV_PLATFORM_EVENTS_H

#include "graphics/events.h"

/// \file
/// How programs receive events. A mask is a sum of event classes, such as MOUSE_EVENT + KEY_EVENT; events
/// already waiting come first, oldest first, whatever the mask, and the mask only tells the back end which
/// events to deliver while none is waiting.
/// \addtogroup events
/// @{

/// The oldest waiting event, or, when none is waiting, one the back end has ready; an empty event (class 0,
/// not valid) when there is none. It does not wait.
GEvent getNextEvent(int mask);
/// The oldest waiting event, waiting until one arrives. Convert it to the event's own class to read its
/// details: GMouseEvent e = waitForEvent(MOUSE_EVENT).
GEvent waitForEvent(int mask);
/// Waits for a mouse click and discards it.
void waitForMouseClick();

/// @}

#endif
