// The updates that wait for the program's next command. There are seldom more than a few (one for each
// image whose pixels the program is changing), so a short list searched from the front is enough.
#include "internal/protocol/deferred.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Deferred {
    void* owner;
    void (*send)(void* owner);
};

// Made on first use and never destroyed: an image in static storage may be destroyed after any other
// static object and still cancels its update here.
std::vector<Deferred>& waiting() {
    static std::vector<Deferred>* updates = new std::vector<Deferred>();
    return *updates;
}

}  // namespace

namespace backend {

void deferUntilNextCommand(void* owner, void (*send)(void* owner)) {
    std::vector<Deferred>& updates = waiting();
    bool there = std::any_of(updates.begin(), updates.end(), [owner](const Deferred& d) { return d.owner == owner; });
    if (!there) {
        updates.push_back({owner, send});
    }
}

void cancelDeferred(const void* owner) {
    std::vector<Deferred>& updates = waiting();
    updates.erase(std::remove_if(updates.begin(), updates.end(),
                                 [owner](const Deferred& d) { return d.owner == owner; }),
                  updates.end());
}

void sendDeferred() {
    std::vector<Deferred>& updates = waiting();
    while (!updates.empty()) {
        Deferred next = updates.front();
        updates.erase(updates.begin());
        next.send(next.owner);
    }
}

}  // namespace backend
