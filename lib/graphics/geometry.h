#ifndef KIV_GRAPHICS_GEOMETRY_H
#define KIV_GRAPHICS_GEOMETRY_H

#include <ostream>
#include <string>

/// \file
/// Points, sizes and rectangles in a window's pixel coordinates: x grows to the right, y downwards.
/// Angles are degrees and grow counter-clockwise as seen on the screen. None of the types checks its values:
/// negative sizes, infinities and NaNs are kept as given.
/// \addtogroup graphics
/// @{

/// A position: x to the right and y downwards, in pixels.
///
/// \exampleprints{GPoint}
class GPoint {
public:
    /// The point (0, 0).
    GPoint();
    /// The point (x, y).
    GPoint(double x, double y);

    /// The x coordinate, growing to the right.
    double getX() const;
    /// The y coordinate, growing downwards.
    double getY() const;

    /// "(x, y)", each number as realToString writes it.
    std::string toString() const;

private:
    double x;
    double y;

    friend bool operator==(const GPoint& a, const GPoint& b);
    friend int hashCode(const GPoint& pt);
};

/// A width and a height.
///
/// \exampleprints{GDimension}
class GDimension {
public:
    /// A size of 0 by 0.
    GDimension();
    /// A size of width by height.
    GDimension(double width, double height);

    /// The width.
    double getWidth() const;
    /// The height.
    double getHeight() const;

    /// "(width, height)".
    std::string toString() const;

private:
    double width;
    double height;

    friend bool operator==(const GDimension& a, const GDimension& b);
    friend int hashCode(const GDimension& dim);
};

/// A position and a size, such as the bounds of a shape.
///
/// \exampleprints{GRectangle}
///
/// The left and top edges belong to the rectangle, the right and bottom edges do not.
class GRectangle {
public:
    /// The empty rectangle at (0, 0).
    GRectangle();
    /// The rectangle with its top-left corner at (x, y) and that size.
    GRectangle(double x, double y, double width, double height);

    /// The x coordinate of the left edge.
    double getX() const;
    /// The y coordinate of the top edge.
    double getY() const;
    /// The width.
    double getWidth() const;
    /// The height.
    double getHeight() const;

    /// True when the width or the height is at most 0.
    bool isEmpty() const;

    /// True for x <= px < x + width and y <= py < y + height; false for a NaN coordinate.
    bool contains(double px, double py) const;
    /// Whether the GPoint is in the rectangle, as contains(pt.getX(), pt.getY()).
    bool contains(const GPoint& pt) const;

    /// "(x, y, width, height)".
    std::string toString() const;

private:
    double x;
    double y;
    double width;
    double height;

    friend bool operator==(const GRectangle& a, const GRectangle& b);
    friend int hashCode(const GRectangle& r);
};

/// Field-by-field floating-point equality: a NaN field makes a value unequal to itself, and 0 equals -0.
bool operator==(const GPoint& a, const GPoint& b);
/// The opposite of operator==.
bool operator!=(const GPoint& a, const GPoint& b);
/// Field-by-field equality of sizes, as for points.
bool operator==(const GDimension& a, const GDimension& b);
/// The opposite of operator==.
bool operator!=(const GDimension& a, const GDimension& b);
/// Field-by-field equality of rectangles, as for points.
bool operator==(const GRectangle& a, const GRectangle& b);
/// The opposite of operator==.
bool operator!=(const GRectangle& a, const GRectangle& b);

/// A non-negative hash of the fields' bit patterns; values that compare equal may still differ here
/// (0 and -0 do).
int hashCode(const GPoint& pt);
/// A hash of a size, made as a point's is.
int hashCode(const GDimension& dim);
/// A hash of a rectangle, made as a point's is.
int hashCode(const GRectangle& r);

/// Writes the point's toString() text, such as (30, 40).
std::ostream& operator<<(std::ostream& os, const GPoint& pt);
/// Writes the size's toString() text, such as (420, 594).
std::ostream& operator<<(std::ostream& os, const GDimension& dim);
/// Writes the rectangle's toString() text, such as (100, 50, 40, 80).
std::ostream& operator<<(std::ostream& os, const GRectangle& r);

/// The sine of an angle in degrees.
double sinDeg(double angle);
/// The cosine of an angle in degrees.
double cosDeg(double angle);
/// The tangent of an angle in degrees.
double tanDeg(double angle);
/// The angle in radians.
double degreesToRadians(double degrees);
/// The angle in degrees.
double radiansToDegrees(double radians);

/// The length of the vector (x, y).
double vectorLength(double x, double y);
/// The length of the vector from (0, 0) to the GPoint, its distance from the origin.
double vectorLength(const GPoint& pt);

/// The direction of the vector (x, y) in screen degrees (up is 90, down is -90); 0 for the zero vector.
double vectorDirection(double x, double y);
/// The direction of the vector from (0, 0) to the GPoint, in screen degrees.
double vectorDirection(const GPoint& pt);

/// @}

#endif
