#ifndef KIV_GRAPHICS_OBJECTS_H
#define KIV_GRAPHICS_OBJECTS_H

#include <initializer_list>
#include <string>

#include "graphics/geometry.h"

class GCompound;

/// \file
/// GObject, what every shape, label, picture, compound and interactor has in common.
/// \addtogroup graphics
/// @{

/// What every shape, label, picture and control has in common: a location, a colour, a line width, and
/// whether it shows.
///
/// \exampledraws{GObject}
///
/// An object shows in every window or compound it is added to, and a change to it shows there at once. A
/// new object stands at (0, 0) unless its constructor places it, is visible, has a line width of 1 and no
/// colour of its own, which draws it in black. Objects are not copyable: each is one thing on the screen.
class GObject {
public:
    /// Takes the object off the screen: it leaves every window and compound that held it, and a control
    /// leaves the action events still waiting too, which then have no source.
    virtual ~GObject();

    /// Not copyable: each object is one thing on the screen.
    GObject(const GObject&) = delete;
    /// Not assignable, for the same reason.
    GObject& operator=(const GObject&) = delete;

    /// The smallest rectangle holding the object, in the coordinates of the window or compound that holds
    /// it; for a scaled or rotated object, as it is drawn.
    virtual GRectangle getBounds() const = 0;
    /// Whether the point is in the object: for most objects, whether getBounds() contains it, and for a
    /// scaled or rotated one whether it is in the object as drawn.
    virtual bool contains(double x, double y) const;
    /// The class name, such as "GRect".
    virtual std::string getType() const = 0;
    /// A text naming the class and giving the object's location, size or contents, such as
    /// "GRect(10, 20, 100, 50)".
    virtual std::string toString() const = 0;

    /// contains(pt.getX(), pt.getY()).
    bool contains(const GPoint& pt) const;

    /// The x coordinate of the object's location.
    double getX() const;
    /// The y coordinate of the object's location.
    double getY() const;
    /// The object's location, which for most objects is the top-left corner of its bounds.
    GPoint getLocation() const;
    /// Moves the object so that its location is the point.
    void setLocation(double x, double y);
    /// Moves the object so that its location is the GPoint.
    void setLocation(const GPoint& pt);
    /// Moves the object by dx to the right and dy downwards.
    void move(double dx, double dy);

    /// The width of getBounds().
    double getWidth() const;
    /// The height of getBounds().
    double getHeight() const;
    /// The size of getBounds().
    GDimension getSize() const;

    /// Sets the width, in pixels, of the lines the object is drawn with.
    void setLineWidth(double lineWidth);
    /// The width of the object's lines, 1 unless set.
    double getLineWidth() const;

    /// Sets the colour of the object's lines and text: a colour name or "#" and hex digits (see parseColor),
    /// or a number 0xRRGGBB. A text that does not parse raises the colour error and changes nothing.
    void setColor(const std::string& color);
    /// Sets the colour of the object's lines and text from a number 0xRRGGBB, such as rgbColor makes.
    void setColor(int rgb);
    /// The colour in canonical form, or the empty text when none has been set.
    std::string getColor() const;

    /// Makes the object factor times as large in both directions: 2 doubles it, 0.5 halves it. Scaling
    /// marks the object as transformed for good, and its size can no longer be set.
    void scale(double factor);
    /// Makes the object sx times as wide and sy times as high, as scale(factor) does in both directions.
    void scale(double sx, double sy);
    /// Rotates the object by the angle, in degrees counter-clockwise. Rotation marks the object as
    /// transformed for good, and its size can no longer be set.
    void rotate(double angle);

    /// Shows or hides the object; a hidden object stays where it is, in its window or compound.
    void setVisible(bool flag);
    /// Whether the object is shown; true unless hidden with setVisible(false).
    bool isVisible() const;

    /// Moves the object one step towards the front of the compound that holds it; nothing happens outside a
    /// compound. Objects added to a window are held by its compound.
    void sendForward();
    /// Moves the object in front of every other element of its compound.
    void sendToFront();
    /// Moves the object one step towards the back of its compound.
    void sendBackward();
    /// Moves the object behind every other element of its compound.
    void sendToBack();

    /// The compound that holds the object, or null.
    GCompound* getParent() const;

protected:
    // Only the library's own subclasses use these, so the manual leaves them out.
    /// \cond
    GObject();

    // For the shapes with a settable size: stores and sends the new size, or raises "setSize: Object has
    // been transformed" for a scaled or rotated object, changing nothing.
    void changeSize(double& width, double& height, double newWidth, double newHeight);

    double x;
    double y;
    double lineWidth;
    std::string color;
    bool visible;
    // Set for good by scale and rotate: from then on bounds and point containment come from the back end.
    bool transformed;
    GCompound* parent;
    /// \endcond

    friend class GCompound;
};

/// @}

namespace detail {

// The fill state of the filled shapes and the polygon, which set and report it the same way.
struct Fill {
    bool filled = false;
    std::string color;

    void setFilled(const GObject* gobj, bool flag);
    // The empty text clears the fill colour; any other text must parse as a colour.
    void setColor(const GObject* gobj, const std::string& text);
    void setColor(const GObject* gobj, int rgb);
};

// Numbers joined by ", " as the standard stream writes them, for the objects' text forms.
std::string joinNumbers(std::initializer_list<double> values);

}  // namespace detail

#endif
