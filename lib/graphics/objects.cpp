// What every graphical object shares: its location, colour, line width and visibility, each stored and then
// sent, and its place in the compound that holds it. A subclass sends the object's create command; the
// base sends its delete when it goes, after taking it out of its compound and out of the events still
// waiting. Once scaled or rotated an object is transformed for good, and its bounds and point containment
// come from the back end.
#include "graphics/objects.h"

#include <sstream>

#include "core/error.h"
#include "graphics/color.h"
#include "graphics/compound.h"
#include "internal/graphics/region_objects.h"
#include "internal/protocol/event_queue.h"
#include "internal/protocol/graphics_commands.h"

GObject::GObject() : x(0), y(0), lineWidth(1.0), visible(true), transformed(false), parent(nullptr) {}

GObject::~GObject() {
    if (parent != nullptr) {
        parent->detach(this);
    }
    // An interactor's id would otherwise lead a later action event, or one already waiting, to an object
    // that is gone.
    forgetSource(this);
    forgetRegion(this);
    backend::deleteObject(this);
}

bool GObject::contains(double px, double py) const {
    if (transformed) {
        return backend::contains(this, px, py);
    }
    return getBounds().contains(px, py);
}

bool GObject::contains(const GPoint& pt) const {
    return contains(pt.getX(), pt.getY());
}

double GObject::getX() const {
    return x;
}

double GObject::getY() const {
    return y;
}

GPoint GObject::getLocation() const {
    return GPoint(x, y);
}

void GObject::setLocation(double newX, double newY) {
    x = newX;
    y = newY;
    backend::setLocation(this, x, y);
}

void GObject::setLocation(const GPoint& pt) {
    setLocation(pt.getX(), pt.getY());
}

void GObject::move(double dx, double dy) {
    setLocation(x + dx, y + dy);
}

double GObject::getWidth() const {
    return getBounds().getWidth();
}

double GObject::getHeight() const {
    return getBounds().getHeight();
}

GDimension GObject::getSize() const {
    // One getBounds() call serves both numbers, so a transformed object costs a single back-end
    // query.
    GRectangle bounds = getBounds();
    return GDimension(bounds.getWidth(), bounds.getHeight());
}

void GObject::setLineWidth(double width) {
    lineWidth = width;
    backend::setLineWidth(this, lineWidth);
}

double GObject::getLineWidth() const {
    return lineWidth;
}

void GObject::setColor(const std::string& text) {
    setColor(parseColor(text));
}

void GObject::setColor(int rgb) {
    color = formatColor(rgb);
    backend::setColor(this, color);
}

std::string GObject::getColor() const {
    return color;
}

void GObject::changeSize(double& width, double& height, double newWidth, double newHeight) {
    if (transformed) {
        error("setSize: Object has been transformed");
    }
    width = newWidth;
    height = newHeight;
    backend::setSize(this, width, height);
}

void GObject::scale(double factor) {
    scale(factor, factor);
}

void GObject::scale(double sx, double sy) {
    transformed = true;
    backend::scale(this, sx, sy);
}

void GObject::rotate(double angle) {
    transformed = true;
    backend::rotate(this, angle);
}

void GObject::setVisible(bool flag) {
    visible = flag;
    backend::setVisible(this, flag);
}

bool GObject::isVisible() const {
    return visible;
}

void GObject::sendForward() {
    if (parent != nullptr) {
        parent->sendForward(this);
    }
}

void GObject::sendToFront() {
    if (parent != nullptr) {
        parent->sendToFront(this);
    }
}

void GObject::sendBackward() {
    if (parent != nullptr) {
        parent->sendBackward(this);
    }
}

void GObject::sendToBack() {
    if (parent != nullptr) {
        parent->sendToBack(this);
    }
}

GCompound* GObject::getParent() const {
    return parent;
}

namespace detail {

void Fill::setFilled(const GObject* gobj, bool flag) {
    filled = flag;
    backend::setFilled(gobj, flag);
}

void Fill::setColor(const GObject* gobj, const std::string& text) {
    color = text.empty() ? "" : formatColor(parseColor(text));
    backend::setFillColor(gobj, color);
}

void Fill::setColor(const GObject* gobj, int rgb) {
    color = formatColor(rgb);
    backend::setFillColor(gobj, color);
}

std::string joinNumbers(std::initializer_list<double> values) {
    std::ostringstream out;
    // The separator is empty only for the first number, so {10, 20.5} gives "10, 20.5". Default
    // stream precision is six significant digits: 1234567 comes out as 1.23457e+06.
    const char* separator = "";
    for (double value : values) {
        out << separator << value;
        separator = ", ";
    }
    return out.str();
}

}  // namespace detail
