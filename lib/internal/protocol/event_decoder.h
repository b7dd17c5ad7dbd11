#ifndef KIV_INTERNAL_PROTOCOL_EVENT_DECODER_H
#define KIV_INTERNAL_PROTOCOL_EVENT_DECODER_H

#include <string>

class GObject;
struct GTimerData;
struct GWindowData;

// One event as the back end reported it, with the ids it names looked up: the fields of the graphics
// model's event (GEvent, graphics/events.h), which is made from it when the program takes it. Every field
// the event's kind does not carry is zero, null or empty; class 0 is no event.
struct EventReport {
    int eventClass = 0;
    int type = 0;
    double time = 0;
    int modifiers = 0;
    GWindowData* window = nullptr;  // window, mouse and key events; null for a window that is not registered
    GObject* source = nullptr;      // action events; null for an interactor that is not registered
    std::string actionCommand;
    double x = 0;
    double y = 0;
    double wheelRotation = 0;  // wheel events: notches, positive towards the person
    int keyChar = 0;           // as the back end wrote it, every bit of it
    int keyCode = 0;
    GTimerData* timer = nullptr;  // timer events; null for a timer that is not registered
};

// What an event line calls for besides its event.
enum class EventAction {
    none,
    closeWindow,  // "windowClosed": the program's side of the event's window closes too
    endProgram    // "lastWindowClosed": the process ends with status 0
};

struct DecodedEvent {
    EventReport event;
    EventAction action;
};

// The event an event line (the text after "event:") describes and the action it calls for. Ids are looked
// up in the id tables; one that is not registered gives an event without that record. "lastWindowClosed"
// gives no event, as does an unknown event name. A malformed line raises the token scanner's error or a
// number conversion error. Nothing is sent, closed or ended: this reads the line and the tables and changes
// nothing.
DecodedEvent decodeEvent(const std::string& text);

// Carries the action out: closeWindow closes and deletes the event's window as its own close does (a
// window that is not registered has nothing to close); endProgram ends the process with status 0 at once,
// writing nothing more to the back end.
void applyEventAction(const DecodedEvent& decoded);

// decodeEvent, then applyEventAction before the event is returned.
EventReport parseEvent(const std::string& text);

#endif
