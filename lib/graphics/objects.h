#ifndef KIV_GRAPHICS_OBJECTS_H
#define KIV_GRAPHICS_OBJECTS_H

#include <initializer_list>
#include <string>

#include "graphics/geometry.h"

class GCompound;

/// The client-side half of a shape that the back end keeps and paints. The constructor creates the back-end
/// object, every mutator stores its value and then sends its command, and the destructor deletes the
/// back-end object. Queries are answered on the client side, except for an object that has been scaled or
/// rotated: the client does not model transformations, so from then on its bounds and point containment
/// come from the back end. An object is identified in commands by its address, so objects are not copyable.
class GObject {
public:
    /// Deletes the back-end object. An object still held by a compound leaves it first, on the client side
    /// only, so the compound never holds a destroyed object; an interactor also leaves the source table and
    /// the action events waiting in the queue, so no action event can lead to it any more.
    virtual ~GObject();

    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    virtual GRectangle getBounds() const = 0;
    /// For a transformed object, the back end's answer; otherwise whether getBounds() contains the point.
    virtual bool contains(double x, double y) const;
    /// The class name, such as "GRect".
    virtual std::string getType() const = 0;
    virtual std::string toString() const = 0;

    bool contains(const GPoint& pt) const;

    double getX() const;
    double getY() const;
    GPoint getLocation() const;
    void setLocation(double x, double y);
    void setLocation(const GPoint& pt);
    void move(double dx, double dy);

    /// The size of getBounds().
    double getWidth() const;
    double getHeight() const;
    GDimension getSize() const;

    void setLineWidth(double lineWidth);
    double getLineWidth() const;

    /// A colour name or "#" and hex digits (see parseColor); a text that does not parse raises the colour
    /// error and changes nothing.
    void setColor(const std::string& color);
    void setColor(int rgb);
    /// The colour in canonical form, or the empty text when none has been set.
    std::string getColor() const;

    /// Scaling and rotation mark the object as transformed for good.
    void scale(double factor);
    void scale(double sx, double sy);
    void rotate(double angle);

    void setVisible(bool flag);
    bool isVisible() const;

    /// Stacking moves within the compound that holds the object; nothing happens outside a compound.
    void sendForward();
    void sendToFront();
    void sendBackward();
    void sendToBack();

    /// The compound that holds the object, or null.
    GCompound* getParent() const;

protected:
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

    friend class GCompound;
};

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

} // namespace detail

#endif
