// The event decoder over any event line (the text after "event:"), through parseEvent and through the
// queue. No window, timer or interactor is registered, so every id is unknown and must give an event
// without that record. "lastWindowClosed" ends the process by design, so a line that names it is skipped.
#include "fuzz_support.h"
#include "graphics/events.h"
#include "platform/events.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::bytes(data, size);
    if (text.find("lastWindowClosed") != std::string::npos) return 0;

    GEvent event;
    if (fuzz::accepted([&] { event = parseEvent(text); })) {
        event.toString();
        event.getEventClass();
        event.getEventTime();
    }

    int queuedBefore = eventQueue().size();
    bool queued = fuzz::accepted([&] { queueEvent(text); });
    fuzz::check(eventQueue().size() == queuedBefore + (queued ? 1 : 0), "a line queues one event or none");
    while (!eventQueue().isEmpty()) eventQueue().dequeue().toString();
    return 0;
}
