#ifndef KIV_INTERNAL_PROTOCOL_IDS_H
#define KIV_INTERNAL_PROTOCOL_IDS_H

#include <string>

#include "collections/hashmap.h"

class GObject;
struct GTimerData;
struct GWindowData;

// The id tables, through which events find the windows, timers and interactors they name. The create
// commands fill them and the delete commands take windows and timers out (graphics_commands.h); an
// interactor leaves when it is destroyed (forgetSource, in event_queue.h). They hold pointers only and never
// release what they point to.
HashMap<std::string, GWindowData*>& windowTable();
HashMap<std::string, GTimerData*>& timerTable();
HashMap<std::string, GObject*>& sourceTable();

// The id of the object at that address, as commands and events carry it (without the quotes).
std::string idOf(const void* object);

// Whether the record is the one the window table holds for its id, that is, a window the back end still
// shows.
bool isWindowRegistered(const GWindowData* gwd);

// Whether the record is the one the timer table holds for its id, that is, a timer that still exists.
bool isTimerRegistered(const GTimerData* gtd);

#endif
