// The event decoder over any event line (the text after "event:"). One window, one timer and one object
// standing for an interactor are registered, and the placeholders $W, $T and $S in the input become their
// ids, so events can name known and unknown ids alike; an unknown id must give an event without that
// record. Decoding never acts, so every line is decoded, "windowClosed" and "lastWindowClosed" included,
// and the ids must still be registered afterwards.
#include "fuzz_support.h"
#include "graphics/compound.h"
#include "graphics/events.h"
#include "graphics/shapes.h"
#include "graphics/timer.h"
#include "graphics/window.h"
#include "internal/graphics/protocol_values.h"
#include "internal/protocol/event_decoder.h"
#include "internal/protocol/ids.h"

namespace {

// Records made the way window and timer creation make them, registered under their ids as creation
// registers them, without a back end to tell. The timer record keeps one reference of its own, so the
// handles that events make never release it.
struct Registered {
    GWindowData windowRecord{200, 100, "", "", true, new GCompound(), "#FFFFFF", 60, 0};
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

    bool stillRegistered() const {
        return windowTable().get(windowId) == &windowRecord && timerTable().get(timerId) == &timerRecord &&
               sourceTable().get(sourceId) == &source;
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
    replaceAll(text, "$W", registered.windowId);
    replaceAll(text, "$T", registered.timerId);
    replaceAll(text, "$S", registered.sourceId);

    DecodedEvent decoded{EventReport(), EventAction::none};
    if (fuzz::accepted([&] { decoded = decodeEvent(text); })) {
        GEvent event = eventOf(decoded.event);
        event.toString();
        event.getEventTime();
        fuzz::check(decoded.action != EventAction::closeWindow || event.getEventType() == WINDOW_CLOSED,
                    "only a windowClosed event closes a window");
        fuzz::check(decoded.action != EventAction::endProgram || event.getEventClass() == 0,
                    "the event that ends the program is the empty one");
        fuzz::check(event.getEventClass() != 0 || !event.isValid(), "an event without a class is not valid");
    }
    fuzz::check(registered.stillRegistered(), "decoding leaves the ids registered", text);
    return 0;
}
