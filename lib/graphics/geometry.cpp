// Points, sizes and rectangles: plain values, compared field by field with the floating-point operators and
// hashed from the bit patterns of their fields, so that equal values hash alike except 0 and -0. Nothing
// here sends a command, and the angle functions work in degrees.
#include "graphics/geometry.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "core/strings.h"

namespace {

const double PI = 3.141592653589793;

// The two 32-bit halves of a double's IEEE-754 bit pattern, combined by exclusive-or.
std::uint32_t foldBits(double value) {
    // Copying the bytes reads the bit pattern without breaking the aliasing rules, as a cast of
    // the pointer would; it needs a double of 64 bits.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    // For 1.0, whose bits are 0x3FF0000000000000, the halves 0x3FF00000 and 0 give 0x3FF00000.
    return static_cast<std::uint32_t>(bits >> 32) ^ static_cast<std::uint32_t>(bits);
}

int hashOf(std::uint32_t folded) {
    // Clearing bit 31 keeps the int non-negative. A double's sign bit lands there too, so signs
    // drop out of the hash: 0 and -0 both end as 0.
    return static_cast<int>(folded & 0x7FFFFFFFu);
}

// "(a, b, ...)", each number as realToString writes it.
std::string listOf(std::initializer_list<double> values) {
    std::string text = "(";
    // Empty for the first number only, so 30 and 40 give "(30, 40)" with no stray comma.
    const char* separator = "";
    for (double value : values) {
        text += separator + realToString(value);
        separator = ", ";
    }
    return text + ")";
}

}  // namespace

GPoint::GPoint() : x(0), y(0) {}

GPoint::GPoint(double px, double py) : x(px), y(py) {}

double GPoint::getX() const {
    return x;
}

double GPoint::getY() const {
    return y;
}

std::string GPoint::toString() const {
    return listOf({x, y});
}

GDimension::GDimension() : width(0), height(0) {}

GDimension::GDimension(double w, double h) : width(w), height(h) {}

double GDimension::getWidth() const {
    return width;
}

double GDimension::getHeight() const {
    return height;
}

std::string GDimension::toString() const {
    return listOf({width, height});
}

GRectangle::GRectangle() : x(0), y(0), width(0), height(0) {}

GRectangle::GRectangle(double rx, double ry, double w, double h) : x(rx), y(ry), width(w), height(h) {}

double GRectangle::getX() const {
    return x;
}

double GRectangle::getY() const {
    return y;
}

double GRectangle::getWidth() const {
    return width;
}

double GRectangle::getHeight() const {
    return height;
}

bool GRectangle::isEmpty() const {
    // A NaN side fails both comparisons, so on its own it does not count as empty.
    return width <= 0 || height <= 0;
}

bool GRectangle::contains(double px, double py) const {
    // With x 100 and width 40, 100 is inside and 140 is not, so rectangles side by side share no
    // point. A width or height of 0 or less leaves no point that passes.
    return px >= x && py >= y && px < x + width && py < y + height;
}

bool GRectangle::contains(const GPoint& pt) const {
    return contains(pt.getX(), pt.getY());
}

std::string GRectangle::toString() const {
    return listOf({x, y, width, height});
}

bool operator==(const GPoint& a, const GPoint& b) {
    return a.x == b.x && a.y == b.y;
}

bool operator!=(const GPoint& a, const GPoint& b) {
    // Built on ==, so a point with a NaN field is != even to itself.
    return !(a == b);
}

bool operator==(const GDimension& a, const GDimension& b) {
    return a.width == b.width && a.height == b.height;
}

bool operator!=(const GDimension& a, const GDimension& b) {
    return !(a == b);
}

bool operator==(const GRectangle& a, const GRectangle& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool operator!=(const GRectangle& a, const GRectangle& b) {
    return !(a == b);
}

int hashCode(const GPoint& pt) {
    // Exclusive-or ignores order and cancels equal values: (3, 4) and (4, 3) collide, and (5, 5)
    // hashes to 0.
    return hashOf(foldBits(pt.x) ^ foldBits(pt.y));
}

int hashCode(const GDimension& dim) {
    return hashOf(foldBits(dim.width) ^ foldBits(dim.height));
}

int hashCode(const GRectangle& r) {
    return hashOf(foldBits(r.x) ^ foldBits(r.y) ^ foldBits(r.width) ^ foldBits(r.height));
}

std::ostream& operator<<(std::ostream& os, const GPoint& pt) {
    // The text goes out as one string, so a stream width pads the whole of it and the stream's
    // precision does not touch the numbers.
    return os << pt.toString();
}

std::ostream& operator<<(std::ostream& os, const GDimension& dim) {
    return os << dim.toString();
}

std::ostream& operator<<(std::ostream& os, const GRectangle& r) {
    return os << r.toString();
}

double sinDeg(double angle) {
    // PI is rounded, so sinDeg(180) is a tiny nonzero number; compare results with a tolerance.
    return std::sin(degreesToRadians(angle));
}

double cosDeg(double angle) {
    return std::cos(degreesToRadians(angle));
}

double tanDeg(double angle) {
    // For the same reason tanDeg(90) is huge but finite.
    return std::tan(degreesToRadians(angle));
}

double degreesToRadians(double degrees) {
    return PI * degrees / 180;
}

double radiansToDegrees(double radians) {
    return 180 * radians / PI;
}

double vectorLength(double x, double y) {
    // (3, 4) gives 5. A component beyond about 1.3e154 overflows when squared, and the length
    // becomes infinity.
    return std::sqrt(x * x + y * y);
}

double vectorLength(const GPoint& pt) {
    return vectorLength(pt.getX(), pt.getY());
}

double vectorDirection(double x, double y) {
    // Also catches -0, for which atan2 could answer 180 or -180 degrees.
    if (x == 0 && y == 0) {
        return 0;
    }
    // Negating y turns the downward axis up: (0, -1) gives 90. Results run from -180 to 180, and
    // (-1, 0) gives -180 because -y is then -0.
    return radiansToDegrees(std::atan2(-y, x));
}

double vectorDirection(const GPoint& pt) {
    return vectorDirection(pt.getX(), pt.getY());
}
