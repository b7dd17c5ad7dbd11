#include "platform/events.h"

void queueEvent(const std::string& /*text*/) {
    // Events are dropped until the event decoder is in place.
}
