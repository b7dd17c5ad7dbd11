// The event decoder over any event line (the text after "event:"), through parseEvent and through the
// queue. One window, one timer and one object standing for an interactor are registered, and the
// placeholders $W, $T and $S in the input become their ids, so events can name known and unknown ids
// alike; an unknown id must give an event without that record. "lastWindowClosed" ends the
// process by design, so a line that names it is skipped.
#include "fuzz_support.h"
#include "graphics/compound.h"
#include "graphics/events.h"
#include "graphics/shapes.h"
#include "graphics/timer.h"
#include "graphics/window.h"
#include "internal/event_decoder.h"
#include "internal/ids.h"

namespace {

// Records made the way window and timer creation make them, registered under their ids as creation
// registers them, without a back end to tell. The timer record keeps one reference of its own, so the
// handles that events make never release it.
struct Registered {
    GWindowData windowRecord{200, 100, "", "", true, new GCompound()};
    GTimerData timerRecord{1};
    GRect source{10, 20};
    std::string windowId = idOf(&windowRecord);
    std::string timerId = idOf(&timerRecord);
    std::string sourceId = idOf(&source);

    Registered() {
        windowTable().put(windowId, &windowRecord);
        timerTable().put(timerId, &timerRecord);
        sourceTable().put(sourceId, &source);
    }

    // A windowClosed event for the window deletes it from the table.
    void restoreWindow() {
        if (windowTable().get(windowId) == nullptr) windowTable().put(windowId, &windowRecord);
    }
};

void replaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Registered registered;
    std::string text = fuzz::bytes(data, size);
    if (text.find("lastWindowClosed") != std::string::npos) return 0;
    replaceAll(text, "$W", registered.windowId);
    replaceAll(text, "$T", registered.timerId);
    replaceAll(text, "$S", registered.sourceId);

    GEvent event;
    if (fuzz::accepted([&] { event = parseEvent(text); })) {
        event.toString();
        event.getEventClass();
        event.getEventTime();
    }
    registered.restoreWindow();

    int queuedBefore = eventQueue().size();
    bool queued = fuzz::accepted([&] { queueEvent(text); });
    fuzz::check(eventQueue().size() == queuedBefore + (queued ? 1 : 0), "a line queues one event or none");
    while (!eventQueue().isEmpty()) eventQueue().dequeue().toString();
    registered.restoreWindow();
    return 0;
}
