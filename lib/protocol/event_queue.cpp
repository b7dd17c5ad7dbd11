// The event queue, filled by the channel while it waits for a result and emptied by the program.
#include "internal/protocol/event_queue.h"

#include "internal/protocol/commands.h"
#include "internal/protocol/ids.h"

// Made on first use and never destroyed, like the id tables: an interactor in static storage may be
// destroyed after any other static object and still looks for its events here.
Queue<EventReport>& eventQueue() {
    static Queue<EventReport>* queue = new Queue<EventReport>();
    return *queue;
}

void queueEvent(const std::string& text) {
    EventReport event = parseEvent(text);
    eventQueue().enqueue(event);
}

void forgetSource(const GObject* gobj) {
    std::string id = idOf(gobj);
    if (sourceTable().get(id) != gobj) {
        return;
    }
    sourceTable().remove(id);
    Queue<EventReport>& queue = eventQueue();
    for (int left = queue.size(); left > 0; left--) {
        EventReport event = queue.dequeue();
        if (event.source == gobj) {
            event.source = nullptr;
        }
        queue.enqueue(event);
    }
}

namespace backend {

EventReport getNextEvent(int mask) {
    if (eventQueue().isEmpty()) {
        ask(CommandLine("GEvent.getNextEvent(").integer(mask));
        if (eventQueue().isEmpty()) {
            return EventReport();
        }
    }
    return eventQueue().dequeue();
}

EventReport waitForEvent(int mask, void (*nothingCame)(int mask)) {
    while (eventQueue().isEmpty()) {
        ask(CommandLine("GEvent.waitForEvent(").integer(mask));
        if (eventQueue().isEmpty() && nothingCame != nullptr) nothingCame(mask);
    }
    return eventQueue().dequeue();
}

bool isKeyDown(int keyCode) {
    return ask(CommandLine("GEvent.isKeyDown(").integer(keyCode)) == "true";
}

bool isMouseButtonDown(int button) {
    return ask(CommandLine("GEvent.isMouseButtonDown(").integer(button)) == "true";
}

}  // namespace backend
