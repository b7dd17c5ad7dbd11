// The hint for a window that programMain's own objects left blank as it returned. A window is noted with the
// number of questions the program had asked the back end by then; the hint holds at the end only when that
// number has not changed, the window is still open, and nothing was done to it since.
#include "internal/graphics/empty_window_hint.h"

#include <unordered_map>

#include "graphics/compound.h"
#include "graphics/window.h"
#include "internal/protocol/commands.h"
#include "internal/protocol/ids.h"

namespace {

// Each window's contents noted, with the count of questions asked when its last object went; made on first
// use and never destroyed, as objects in static storage are destroyed after this file's statics.
std::unordered_map<const GCompound*, unsigned long>& emptied() {
    static auto* noted = new std::unordered_map<const GCompound*, unsigned long>();
    return *noted;
}

// The open window whose contents the compound is, or null.
const GWindowData* windowShowing(const GCompound* compound) {
    for (GWindowData* window : windowTable().values()) {
        if (window->contents == compound) return window;
    }
    return nullptr;
}

}  // namespace

void noteEmptiedByDestruction(const GCompound* compound) {
    if (compound->elementCount() == 0 && windowShowing(compound) != nullptr) {
        emptied()[compound] = questionsAsked();
    }
}

void forgetEmptied(const GWindowData* window) {
    if (!emptied().empty()) emptied().erase(window->contents);
}

std::string emptyWindowHint() {
    for (const auto& [compound, asked] : emptied()) {
        if (asked == questionsAsked() && compound->elementCount() == 0 && windowShowing(compound) != nullptr) {
            return "Hint: the window went blank because what it showed were local variables of programMain, "
                   "destroyed as it returned; make them with new to keep them on the screen, as in "
                   "GRect* box = new GRect(20, 20, 60, 40); window.add(box);";
        }
    }
    return "";
}
