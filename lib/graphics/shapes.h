#ifndef KIV_GRAPHICS_SHAPES_H
#define KIV_GRAPHICS_SHAPES_H

#include <string>

#include "graphics/objects.h"

/// \file
/// The shapes with a frame: rectangles (plain, rounded and raised), ovals and arcs.
/// \addtogroup graphics
/// @{

/// A rectangle whose top-left corner is its location.
///
/// \exampledraws{GRect}
class GRect : public GObject {
public:
    /// A rectangle of that size with its top-left corner at (0, 0).
    GRect(double width, double height);
    /// A rectangle of that size with its top-left corner at (x, y).
    GRect(double x, double y, double width, double height);

    GRectangle getBounds() const override;
    std::string getType() const override;
    /// "GRect(x, y, width, height)".
    std::string toString() const override;

    /// Whether the inside is painted, in the fill colour, or in the line colour when there is none.
    void setFilled(bool flag);
    /// Whether the inside is painted; false unless set.
    bool isFilled() const;
    /// Sets the colour of the inside, as setColor takes it; the empty text clears it, so that a filled
    /// shape is painted in its line colour.
    void setFillColor(const std::string& color);
    /// Sets the colour of the inside from a number 0xRRGGBB, such as rgbColor makes.
    void setFillColor(int rgb);
    /// The fill colour in canonical form, or the empty text when there is none.
    std::string getFillColor() const;

    /// Changes the size, keeping the location. Raises "setSize: Object has been transformed" for a scaled
    /// or rotated object, changing nothing.
    void setSize(double width, double height);
    /// Changes the size to the GDimension's, keeping the location, with the same error.
    void setSize(const GDimension& size);
    /// Moves the shape to (x, y) and gives it that size: setLocation, then setSize.
    void setBounds(double x, double y, double width, double height);
    /// Moves and sizes the shape to fill the GRectangle: setLocation, then setSize.
    void setBounds(const GRectangle& bounds);

protected:
    // Only the library's own subclasses use these, so the manual leaves them out.
    /// \cond
    // For the subclasses, which send their own create command: sends nothing.
    GRect();

    // Resets the location, stores the size, clears the fill and sends the create command.
    virtual void create(double width, double height);
    // Makes this a new, unfilled shape of that size at (0, 0), as every create step begins; sends nothing.
    void resetShape(double width, double height);

    double width;
    double height;
    detail::Fill fill;
    /// \endcond
};

/// A rectangle with rounded corners; the corner size is 10 unless given.
///
/// \exampledraws{GRoundRect}
class GRoundRect : public GRect {
public:
    /// A rounded rectangle of that size with its top-left corner at (0, 0).
    /// \param width the width
    /// \param height the height
    /// \param corner how big the rounding is: the width and height of the quarter ovals that make the
    /// corners
    GRoundRect(double width, double height, double corner = 10);
    /// A rounded rectangle of that size with its top-left corner at (x, y), the corners rounded by corner.
    GRoundRect(double x, double y, double width, double height, double corner = 10);

    std::string getType() const override;
    /// "GRoundRect(x, y, width, height, corner)".
    std::string toString() const override;

private:
    double corner;
};

/// A rectangle drawn raised or sunken; sunken unless given.
///
/// \exampledraws{G3DRect}
class G3DRect : public GRect {
public:
    /// A raised or sunken rectangle of that size with its top-left corner at (0, 0).
    /// \param width the width
    /// \param height the height
    /// \param raised true to draw it raised out of the window, false to draw it sunken in
    G3DRect(double width, double height, bool raised = false);
    /// A raised or sunken rectangle of that size with its top-left corner at (x, y).
    G3DRect(double x, double y, double width, double height, bool raised = false);

    /// Draws the rectangle raised (true) or sunken (false).
    void setRaised(bool raised);
    /// Whether the rectangle is drawn raised.
    bool isRaised() const;

    std::string getType() const override;
    /// "G3DRect(x, y, width, height, raised)" with raised as true or false.
    std::string toString() const override;

private:
    bool raised;
};

/// An oval, or a circle when its width and height are equal, inscribed in the rectangle at its location.
///
/// \exampledraws{GOval}
class GOval : public GObject {
public:
    /// An oval inscribed in the rectangle of that size with its top-left corner at (0, 0).
    GOval(double width, double height);
    /// An oval inscribed in the rectangle of that size with its top-left corner at (x, y): GOval(x, y, d, d)
    /// is a circle of diameter d.
    GOval(double x, double y, double width, double height);

    GRectangle getBounds() const override;
    /// Inside or on the ellipse; an oval of width or height 0 contains nothing.
    bool contains(double x, double y) const override;
    using GObject::contains;
    std::string getType() const override;
    /// "GOval(x, y, width, height)".
    std::string toString() const override;

    /// Whether the inside is painted, in the fill colour, or in the line colour when there is none.
    void setFilled(bool flag);
    /// Whether the inside is painted; false unless set.
    bool isFilled() const;
    /// Sets the colour of the inside, as setColor takes it; the empty text clears it, so that a filled
    /// shape is painted in its line colour.
    void setFillColor(const std::string& color);
    /// Sets the colour of the inside from a number 0xRRGGBB, such as rgbColor makes.
    void setFillColor(int rgb);
    /// The fill colour in canonical form, or the empty text when there is none.
    std::string getFillColor() const;

    /// Changes the size of the frame, keeping the location. Raises "setSize: Object has been transformed"
    /// for a scaled or rotated object, changing nothing.
    void setSize(double width, double height);
    /// Changes the size to the GDimension's, keeping the location, with the same error.
    void setSize(const GDimension& size);
    /// Moves the shape to (x, y) and gives it that size: setLocation, then setSize.
    void setBounds(double x, double y, double width, double height);
    /// Moves and sizes the shape to fill the GRectangle: setLocation, then setSize.
    void setBounds(const GRectangle& bounds);

private:
    double width;
    double height;
    detail::Fill fill;
};

/// A part of the ellipse framed by the rectangle at its location, from the start angle over the sweep
/// angle (degrees, counter-clockwise; a negative sweep runs clockwise).
///
/// \exampledraws{GArc}
///
/// Filled, it is a pie slice.
class GArc : public GObject {
public:
    /// An arc of the ellipse framed by the rectangle of that size with its top-left corner at (0, 0).
    /// \param width the width of the frame, and so of the whole ellipse
    /// \param height the height of the frame
    /// \param start where the arc begins: the angle in degrees, counter-clockwise from 3 o'clock
    /// \param sweep how far it runs from there, in degrees: 360 is the whole ellipse, and a negative sweep
    /// runs clockwise
    GArc(double width, double height, double start, double sweep);
    /// An arc of the ellipse framed by the rectangle of that size with its top-left corner at (x, y), from
    /// the start angle over the sweep angle.
    GArc(double x, double y, double width, double height, double start, double sweep);

    /// The outline's extreme points, and the centre too when the arc is filled.
    GRectangle getBounds() const override;
    /// Filled: inside the slice. Unfilled: within about 2.5 pixels of the outline.
    bool contains(double x, double y) const override;
    using GObject::contains;
    std::string getType() const override;
    /// "GArc(x, y, frameWidth, frameHeight, start, sweep)".
    std::string toString() const override;

    /// Sets the angle, in degrees counter-clockwise from 3 o'clock, where the arc begins.
    void setStartAngle(double start);
    /// The angle where the arc begins.
    double getStartAngle() const;
    /// Sets how far the arc runs from its start, in degrees; a negative sweep runs clockwise.
    void setSweepAngle(double sweep);
    /// How far the arc runs from its start, in degrees.
    double getSweepAngle() const;

    /// Moves and resizes the ellipse the arc belongs to.
    void setFrameRectangle(double x, double y, double width, double height);
    /// Moves and resizes the ellipse the arc belongs to, so that the GRectangle frames it.
    void setFrameRectangle(const GRectangle& frame);
    /// The rectangle framing the ellipse the arc belongs to.
    GRectangle getFrameRectangle() const;

    /// The point of the ellipse at the start angle.
    GPoint getStartPoint() const;
    /// The point of the ellipse at the start angle plus the sweep.
    GPoint getEndPoint() const;

    /// Whether the inside is painted, in the fill colour, or in the line colour when there is none.
    void setFilled(bool flag);
    /// Whether the inside is painted; false unless set.
    bool isFilled() const;
    /// Sets the colour of the inside, as setColor takes it; the empty text clears it, so that a filled
    /// shape is painted in its line colour.
    void setFillColor(const std::string& color);
    /// Sets the colour of the inside from a number 0xRRGGBB, such as rgbColor makes.
    void setFillColor(int rgb);
    /// The fill colour in canonical form, or the empty text when there is none.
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

/// @}

#endif
