#ifndef KIV_GRAPHICS_SHAPES_H
#define KIV_GRAPHICS_SHAPES_H

#include <string>

#include "graphics/objects.h"

/// A rectangle whose top-left corner is its location.
class GRect : public GObject {
public:
    GRect(double width, double height);
    GRect(double x, double y, double width, double height);

    GRectangle getBounds() const override;
    std::string getType() const override;
    /// "GRect(x, y, width, height)".
    std::string toString() const override;

    void setFilled(bool flag);
    bool isFilled() const;
    /// The empty text clears the fill colour.
    void setFillColor(const std::string& color);
    void setFillColor(int rgb);
    std::string getFillColor() const;

    /// Raises "setSize: Object has been transformed" for a scaled or rotated object, changing nothing.
    void setSize(double width, double height);
    void setSize(const GDimension& size);
    /// setLocation, then setSize.
    void setBounds(double x, double y, double width, double height);
    void setBounds(const GRectangle& bounds);

protected:
    // For the subclasses, which send their own create command: sends nothing.
    GRect();

    // Resets the location, stores the size, clears the fill and sends the create command.
    virtual void create(double width, double height);
    // Makes this a new, unfilled shape of that size at (0, 0), as every create step begins; sends nothing.
    void resetShape(double width, double height);

    double width;
    double height;
    detail::Fill fill;
};

/// A rectangle with rounded corners; the corner size is 10 unless given.
class GRoundRect : public GRect {
public:
    GRoundRect(double width, double height, double corner = 10);
    GRoundRect(double x, double y, double width, double height, double corner = 10);

    std::string getType() const override;
    /// "GRoundRect(x, y, width, height, corner)".
    std::string toString() const override;

private:
    double corner;
};

/// A rectangle drawn raised or sunken; sunken unless given.
class G3DRect : public GRect {
public:
    G3DRect(double width, double height, bool raised = false);
    G3DRect(double x, double y, double width, double height, bool raised = false);

    void setRaised(bool raised);
    bool isRaised() const;

    std::string getType() const override;
    /// "G3DRect(x, y, width, height, raised)" with raised as true or false.
    std::string toString() const override;

private:
    bool raised;
};

/// An ellipse inscribed in the rectangle at its location.
class GOval : public GObject {
public:
    GOval(double width, double height);
    GOval(double x, double y, double width, double height);

    GRectangle getBounds() const override;
    /// Inside or on the ellipse; an oval of width or height 0 contains nothing.
    bool contains(double x, double y) const override;
    using GObject::contains;
    std::string getType() const override;
    /// "GOval(x, y, width, height)".
    std::string toString() const override;

    void setFilled(bool flag);
    bool isFilled() const;
    void setFillColor(const std::string& color);
    void setFillColor(int rgb);
    std::string getFillColor() const;

    void setSize(double width, double height);
    void setSize(const GDimension& size);
    void setBounds(double x, double y, double width, double height);
    void setBounds(const GRectangle& bounds);

private:
    double width;
    double height;
    detail::Fill fill;
};

/// A part of the ellipse framed by the rectangle at its location, from the start angle over the sweep
/// angle (degrees, counter-clockwise; a negative sweep runs clockwise). Filled, it is a pie slice.
class GArc : public GObject {
public:
    GArc(double width, double height, double start, double sweep);
    GArc(double x, double y, double width, double height, double start, double sweep);

    /// The outline's extreme points, and the centre too when the arc is filled.
    GRectangle getBounds() const override;
    /// Filled: inside the slice. Unfilled: within about 2.5 pixels of the outline.
    bool contains(double x, double y) const override;
    using GObject::contains;
    std::string getType() const override;
    /// "GArc(x, y, frameWidth, frameHeight, start, sweep)".
    std::string toString() const override;

    void setStartAngle(double start);
    double getStartAngle() const;
    void setSweepAngle(double sweep);
    double getSweepAngle() const;

    /// Moves and resizes the ellipse the arc belongs to.
    void setFrameRectangle(double x, double y, double width, double height);
    void setFrameRectangle(const GRectangle& frame);
    GRectangle getFrameRectangle() const;

    /// The ellipse points at the start angle and at start plus sweep.
    GPoint getStartPoint() const;
    GPoint getEndPoint() const;

    void setFilled(bool flag);
    bool isFilled() const;
    void setFillColor(const std::string& color);
    void setFillColor(int rgb);
    std::string getFillColor() const;

private:
    GPoint pointAt(double angle) const;
    bool containsAngle(double theta) const;

    double start;
    double sweep;
    double frameWidth;
    double frameHeight;
    detail::Fill fill;
};

#endif
