// Compounds: objects that hold others and draw them back to front, in the order of their elements, which
// every add, remove and move changes together with the command that makes the same change in the back end.
// A compound does not own its elements: when it goes it only lets go of them, and its own delete command
// goes out from GObject's destructor. Its bounds are those of its elements, moved by its location, until it
// is transformed; from then on the back end works them out.
#include "graphics/compound.h"

#include <algorithm>
#include <string>

#include "core/error.h"
#include "internal/graphics/empty_window_hint.h"
#include "internal/graphics/protocol_values.h"
#include "internal/protocol/graphics_commands.h"

GCompound::GCompound() {
    backend::createGCompound(this);
}

// Elements can outlive the compound, so their parent pointers are cleared before they would point
// at a destroyed object.
GCompound::~GCompound() {
    for (GObject* gobj : elements) {
        gobj->parent = nullptr;
    }
}

namespace {

// How many compounds one chain may hold, top to bottom: the back end measures and paints through the levels,
// and refuses more.
constexpr int deepestNesting = 1000;

int levelsFromTop(const GCompound* compound) {
    int levels = 0;
    for (; compound != nullptr; compound = compound->getParent()) levels++;
    return levels;
}

int levelsBelow(const GObject* gobj) {
    const auto* compound = dynamic_cast<const GCompound*>(gobj);
    if (compound == nullptr) return 0;
    int deepest = 0;
    for (int i = 0; i < compound->elementCount(); i++) deepest = std::max(deepest, levelsBelow(compound->elementAt(i)));
    return 1 + deepest;
}

}  // namespace

void GCompound::add(GObject* gobj) {
    if (gobj == nullptr) {
        error("add: The object is a null pointer");
    }
    // A compound inside itself would be drawn inside itself without end.
    for (const GCompound* holder = this; holder != nullptr; holder = holder->getParent()) {
        if (holder == gobj) {
            error("add: A compound cannot hold itself, nor a compound that holds it");
        }
    }
    if (levelsFromTop(this) + levelsBelow(gobj) > deepestNesting) {
        error("add: Compounds can be nested at most " + std::to_string(deepestNesting) + " deep");
    }
    backend::addToCompound(this, gobj);
    elements.add(gobj);
    gobj->parent = this;
}

void GCompound::add(GObject* gobj, double atX, double atY) {
    gobj->setLocation(atX, atY);
    add(gobj);
}

void GCompound::remove(GObject* gobj) {
    int index = indexOf(gobj);
    if (index != -1) {
        removeAt(index);
    }
}

void GCompound::removeAt(int index) {
    GObject* gobj = elements[index];
    elements.remove(index);
    backend::removeObject(gobj);
    gobj->parent = nullptr;
}

void GCompound::removeAll() {
    while (!elements.isEmpty()) {
        removeAt(0);
    }
}

int GCompound::elementCount() const {
    return elements.size();
}

GObject* GCompound::elementAt(int index) const {
    return elements.get(index);
}

int GCompound::indexOf(const GObject* gobj) const {
    for (int i = 0; i < elements.size(); i++) {
        if (elements.get(i) == gobj) {
            return i;
        }
    }
    return -1;
}

void GCompound::sendForward(GObject* gobj) {
    int index = indexOf(gobj);
    if (moveElement(index, index + 1)) {
        backend::sendForward(gobj);
    }
}

void GCompound::sendToFront(GObject* gobj) {
    if (moveElement(indexOf(gobj), elements.size() - 1)) {
        backend::sendToFront(gobj);
    }
}

void GCompound::sendBackward(GObject* gobj) {
    int index = indexOf(gobj);
    if (moveElement(index, index - 1)) {
        backend::sendBackward(gobj);
    }
}

void GCompound::sendToBack(GObject* gobj) {
    if (moveElement(indexOf(gobj), 0)) {
        backend::sendToBack(gobj);
    }
}

// The target index counts positions after the removal: moving 1 to 3 in A B C D leaves A C D, and
// inserting at 3 gives A C D B. Testing from for -1 also stops sendForward on a non-element, which
// asks for a move from -1 to 0.
bool GCompound::moveElement(int from, int to) {
    if (from == -1 || to < 0 || to >= elements.size() || from == to) {
        return false;
    }
    GObject* gobj = elements[from];
    elements.remove(from);
    elements.insert(to, gobj);
    return true;
}

GRectangle GCompound::getBounds() const {
    if (transformed) {
        return rectangleOf(backend::getBounds(this));
    }
    if (elements.isEmpty()) {
        return GRectangle(1e20, 1e20, -2e20, -2e20);
    }
    double xMin = 1e20;
    double yMin = 1e20;
    double xMax = -1e20;
    double yMax = -1e20;
    for (const GObject* gobj : elements) {
        GRectangle bounds = gobj->getBounds();
        xMin = std::min(xMin, bounds.getX());
        yMin = std::min(yMin, bounds.getY());
        xMax = std::max(xMax, bounds.getX() + bounds.getWidth());
        yMax = std::max(yMax, bounds.getY() + bounds.getHeight());
    }
    return GRectangle(x + xMin, y + yMin, xMax - xMin, yMax - yMin);
}

bool GCompound::contains(double px, double py) const {
    if (transformed) {
        return backend::contains(this, px, py);
    }
    for (const GObject* gobj : elements) {
        if (gobj->contains(px - x, py - y)) {
            return true;
        }
    }
    return false;
}

std::string GCompound::getType() const {
    return "GCompound";
}

std::string GCompound::toString() const {
    return "GCompound(...)";
}

void GCompound::detach(GObject* gobj) {
    int index = indexOf(gobj);
    if (index != -1) {
        elements.remove(index);
    }
    gobj->parent = nullptr;
    noteEmptiedByDestruction(this);
}
