// The objects that stand in windows' regions, each with the window and the region (in upper case, as the
// names are taken in any case). The table is made on first use and never destroyed, so that what it holds
// stays in reach until the process has ended.
#include "internal/graphics/region_objects.h"

#include <unordered_map>
#include <utility>

#include "core/strings.h"

namespace {

using Place = std::pair<const GWindowData*, std::string>;

std::unordered_map<const GObject*, Place>& places() {
    static auto* standing = new std::unordered_map<const GObject*, Place>();
    return *standing;
}

}  // namespace

void enterRegion(const GObject* gobj, const GWindowData* window, const std::string& region) {
    places()[gobj] = Place(window, toUpperCase(region));
}

void leaveRegion(const GObject* gobj, const GWindowData* window, const std::string& region) {
    auto place = places().find(gobj);
    if (place != places().end() && place->second == Place(window, toUpperCase(region))) places().erase(place);
}

void forgetRegion(const GObject* gobj) {
    if (!places().empty()) places().erase(gobj);
}
