#ifndef KIV_INTERNAL_RECORDS_H
#define KIV_INTERNAL_RECORDS_H

class GTimer;
class GWindow;
struct GTimerData;
struct GWindowData;

// The shared records behind window and timer handles, for the library's own code: the catalogue names a
// window or timer by its record's address, and events carry the record. Programs see only the handles.

// The record the handle denotes, or null for a handle without one.
GWindowData* recordOf(const GWindow& gw);
GTimerData* recordOf(const GTimer& timer);

// A timer that shares the record and holds a reference on it; a null record gives a timer that denotes
// nothing.
GTimer timerSharing(GTimerData* record);

#endif
