#ifndef KIV_GRAPHICS_COMPOUND_H
#define KIV_GRAPHICS_COMPOUND_H

#include <string>

#include "collections/vector.h"
#include "graphics/objects.h"

/// \file
/// GCompound, a group of objects that moves as one.
/// \addtogroup graphics
/// @{

/// A graphical object that holds other objects in stacking order, back to front, and moves them as one.
///
/// \exampledraws{GCompound}
///
/// Elements are placed in the compound's own coordinates: the compound's location is added to them when its
/// bounds and point containment are worked out. The compound does not own its elements; an element
/// destroyed while held simply leaves it, and a compound destroyed while holding elements lets them go.
/// Every window keeps one as its top level.
class GCompound : public GObject {
public:
    /// An empty compound at (0, 0).
    GCompound();
    /// Lets every element go; it destroys none of them.
    ~GCompound() override;

    /// Adds the object at the front. It does not check whether the object already belongs to a compound; a
    /// null pointer, the compound itself and a compound that holds it raise an error.
    void add(GObject* gobj);
    /// Moves the object to (x, y), in the compound's coordinates, and adds it at the front.
    void add(GObject* gobj, double x, double y);
    /// Takes the object out; nothing happens when it is not an element.
    void remove(GObject* gobj);
    /// Takes out the element at the index; raises "Selection index out of range" outside 0 to n - 1.
    void removeAt(int index);
    /// Takes every element out.
    void removeAll();

    /// The number of elements.
    int elementCount() const;
    /// The element at the index, 0 being the backmost; raises "get: index out of range".
    GObject* elementAt(int index) const;
    /// The first index holding the object, or -1.
    int indexOf(const GObject* gobj) const;

    /// Moves the element one step towards the front. Here and in the other stacking moves, nothing happens
    /// for an object that is not an element or is already in place.
    void sendForward(GObject* gobj);
    /// Moves the element in front of every other.
    void sendToFront(GObject* gobj);
    /// Moves the element one step towards the back.
    void sendBackward(GObject* gobj);
    /// Moves the element behind every other.
    void sendToBack(GObject* gobj);

    /// The smallest rectangle that reaches every element's far sides, moved by the compound's location;
    /// (1e20, 1e20, -2e20, -2e20) for an empty compound.
    GRectangle getBounds() const override;
    /// True when some element contains the point.
    bool contains(double x, double y) const override;
    using GObject::contains;
    std::string getType() const override;
    /// Always "GCompound(...)".
    std::string toString() const override;

private:
    // Moves the element at from to the index to, on the client side only. False, and nothing moved, when
    // from is -1 (no element), to lies outside the elements, or the element is already there.
    bool moveElement(int from, int to);
    // Drops the element on the client side without a command; for an element that is being destroyed.
    void detach(GObject* gobj);

    Vector<GObject*> elements;

    friend class GObject;
};

/// @}

#endif
