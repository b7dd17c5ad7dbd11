#ifndef KIV_INTERNAL_GRAPHICS_PROTOCOL_VALUES_H
#define KIV_INTERNAL_GRAPHICS_PROTOCOL_VALUES_H

#include "graphics/events.h"
#include "graphics/geometry.h"
#include "graphics/timer.h"
#include "graphics/window.h"
#include "internal/protocol/event_decoder.h"
#include "internal/protocol/replies.h"

// Between the graphics model and the protocol, which knows windows and timers only by their shared records
// and hands back plain numbers and event reports. Programs see only the handles and the model's values.

// The record the handle denotes, or null for a handle without one.
GWindowData* recordOf(const GWindow& gw);
GTimerData* recordOf(const GTimer& timer);

// A timer that shares the record and holds a reference on it; a null record gives a timer that denotes
// nothing.
GTimer timerSharing(GTimerData* record);

// The event the report stands for, of the report's class, valid; no event (class 0) for a report of none. A
// timer event's timer is the report's only while that timer still exists.
GEvent eventOf(const EventReport& report);

GDimension dimensionOf(const SizeReply& size);
GRectangle rectangleOf(const RectangleReply& rectangle);

#endif
