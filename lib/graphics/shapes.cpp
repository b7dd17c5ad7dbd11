// Rectangles (plain, rounded and 3D), ovals and arcs. Each keeps its size and fill as the client knows them
// and sends every change; until it is transformed its bounds and whether it holds a point are worked out
// here, from that size (an arc's from the part of its ellipse it covers); after that the back end answers.
#include "graphics/shapes.h"

#include <algorithm>
#include <cmath>

#include "internal/graphics/protocol_values.h"
#include "internal/protocol/graphics_commands.h"

namespace {

// Angles as the arc tests compare them: in [0, 360), except that a negative multiple of 360 becomes 360.
double normalizeAngle(double angle) {
    // fmod keeps the sign of its first argument, so a negative angle is measured back from 360:
    // -90 gives 270, and 450 below gives 90.
    if (angle < 0) {
        return 360 - std::fmod(-angle, 360);
    }
    return std::fmod(angle, 360);
}

}  // namespace

// Sends no command, so that each kind of rectangle can follow it with its own create command.
GRect::GRect() : width(0), height(0) {}

GRect::GRect(double w, double h) : GRect() {
    create(w, h);
}

GRect::GRect(double atX, double atY, double w, double h) : GRect(w, h) {
    // Has to come after the create, which resets the location to (0, 0) and sends only the size.
    setLocation(atX, atY);
}

// Sets the client's fields only and sends nothing; the caller sends the create command afterwards.
// Colour, line width, visibility and the transformed mark are left as they are.
void GRect::resetShape(double newWidth, double newHeight) {
    x = 0;
    y = 0;
    width = newWidth;
    height = newHeight;
    fill = detail::Fill();
}

void GRect::create(double newWidth, double newHeight) {
    resetShape(newWidth, newHeight);
    backend::createGRect(this, width, height);
}

GRectangle GRect::getBounds() const {
    if (transformed) {
        return rectangleOf(backend::getBounds(this));
    }
    return GRectangle(x, y, width, height);
}

std::string GRect::getType() const {
    return "GRect";
}

std::string GRect::toString() const {
    return "GRect(" + detail::joinNumbers({x, y, width, height}) + ")";
}

void GRect::setFilled(bool flag) {
    fill.setFilled(this, flag);
}

bool GRect::isFilled() const {
    return fill.filled;
}

void GRect::setFillColor(const std::string& text) {
    // The colour is parsed before it is stored, so a text that does not parse leaves the old fill
    // colour in place and sends nothing.
    fill.setColor(this, text);
}

void GRect::setFillColor(int rgb) {
    fill.setColor(this, rgb);
}

std::string GRect::getFillColor() const {
    return fill.color;
}

void GRect::setSize(double newWidth, double newHeight) {
    // changeSize takes the two fields by reference and writes them only after checking that the
    // rectangle has not been transformed.
    changeSize(width, height, newWidth, newHeight);
}

void GRect::setSize(const GDimension& size) {
    setSize(size.getWidth(), size.getHeight());
}

void GRect::setBounds(double newX, double newY, double newWidth, double newHeight) {
    setLocation(newX, newY);
    // Going through setSize keeps the check against resizing a transformed rectangle.
    setSize(newWidth, newHeight);
}

void GRect::setBounds(const GRectangle& bounds) {
    setBounds(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
}

GRoundRect::GRoundRect(double w, double h, double cornerSize) : corner(cornerSize) {
    // The base constructor has sent nothing, so the fields are set here and the one create command
    // is the rounded one, corner included.
    resetShape(w, h);
    backend::createGRoundRect(this, width, height, corner);
}

GRoundRect::GRoundRect(double atX, double atY, double w, double h, double cornerSize) : GRoundRect(w, h, cornerSize) {
    setLocation(atX, atY);
}

std::string GRoundRect::getType() const {
    return "GRoundRect";
}

std::string GRoundRect::toString() const {
    return "GRoundRect(" + detail::joinNumbers({x, y, width, height, corner}) + ")";
}

G3DRect::G3DRect(double w, double h, bool raisedFlag) : raised(raisedFlag) {
    resetShape(w, h);
    backend::createG3DRect(this, width, height, raised);
}

G3DRect::G3DRect(double atX, double atY, double w, double h, bool raisedFlag) : G3DRect(w, h, raisedFlag) {
    setLocation(atX, atY);
}

void G3DRect::setRaised(bool flag) {
    raised = flag;
    backend::setRaised(this, raised);
}

bool G3DRect::isRaised() const {
    return raised;
}

std::string G3DRect::getType() const {
    return "G3DRect";
}

std::string G3DRect::toString() const {
    // joinNumbers takes only numbers, so the flag is added after it, as in "G3DRect(10, 20, 50,
    // 30, true)".
    return "G3DRect(" + detail::joinNumbers({x, y, width, height}) + ", " + (raised ? "true" : "false") + ")";
}

GOval::GOval(double w, double h) : width(w), height(h) {
    backend::createGOval(this, width, height);
}

GOval::GOval(double atX, double atY, double w, double h) : GOval(w, h) {
    setLocation(atX, atY);
}

GRectangle GOval::getBounds() const {
    if (transformed) {
        return rectangleOf(backend::getBounds(this));
    }
    return GRectangle(x, y, width, height);
}

bool GOval::contains(double px, double py) const {
    if (transformed) {
        return backend::contains(this, px, py);
    }
    double rx = width / 2;
    double ry = height / 2;
    // An oval without width or height holds no point, and the divisions below need both radii to
    // be other than zero.
    if (rx == 0 || ry == 0) {
        return false;
    }
    double dx = px - (x + rx);
    double dy = py - (y + ry);
    // The ellipse equation, with the edge counted as inside. For a 100 by 50 oval at (0, 0), the
    // point (50, 0) gives 0 + 1 = 1 and is in, while the corner (0, 0) gives 1 + 1 = 2 and is out.
    return dx * dx / (rx * rx) + dy * dy / (ry * ry) <= 1.0;
}

std::string GOval::getType() const {
    return "GOval";
}

std::string GOval::toString() const {
    return "GOval(" + detail::joinNumbers({x, y, width, height}) + ")";
}

void GOval::setFilled(bool flag) {
    fill.setFilled(this, flag);
}

bool GOval::isFilled() const {
    return fill.filled;
}

void GOval::setFillColor(const std::string& text) {
    fill.setColor(this, text);
}

void GOval::setFillColor(int rgb) {
    fill.setColor(this, rgb);
}

std::string GOval::getFillColor() const {
    return fill.color;
}

void GOval::setSize(double newWidth, double newHeight) {
    changeSize(width, height, newWidth, newHeight);
}

void GOval::setSize(const GDimension& size) {
    setSize(size.getWidth(), size.getHeight());
}

void GOval::setBounds(double newX, double newY, double newWidth, double newHeight) {
    setLocation(newX, newY);
    setSize(newWidth, newHeight);
}

void GOval::setBounds(const GRectangle& bounds) {
    setBounds(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
}

GArc::GArc(double w, double h, double startAngle, double sweepAngle)
    : start(startAngle), sweep(sweepAngle), frameWidth(w), frameHeight(h) {
    backend::createGArc(this, frameWidth, frameHeight, start, sweep);
}

GArc::GArc(double atX, double atY, double w, double h, double startAngle, double sweepAngle)
    : GArc(w, h, startAngle, sweepAngle) {
    setLocation(atX, atY);
}

// The box starts from the arc's two end points and is pushed out to the ellipse's edge on each
// side whose extreme the arc passes through. In a 100 by 100 frame at (0, 0), start 0 and sweep 90
// run from (100, 50) to (50, 0), which gives (50, 0, 50, 50).
GRectangle GArc::getBounds() const {
    if (transformed) {
        return rectangleOf(backend::getBounds(this));
    }
    double rx = frameWidth / 2;
    double ry = frameHeight / 2;
    double cx = x + rx;
    double cy = y + ry;
    GPoint p1 = pointAt(start);
    GPoint p2 = pointAt(start + sweep);
    double xMin = std::min(p1.getX(), p2.getX());
    double xMax = std::max(p1.getX(), p2.getX());
    double yMin = std::min(p1.getY(), p2.getY());
    double yMax = std::max(p1.getY(), p2.getY());
    if (containsAngle(0)) {
        xMax = cx + rx;
    }
    // 90 degrees is the top of the ellipse, and as y grows downwards that is the smallest y; 270
    // gives the largest.
    if (containsAngle(90)) {
        yMin = cy - ry;
    }
    if (containsAngle(180)) {
        xMin = cx - rx;
    }
    if (containsAngle(270)) {
        yMax = cy + ry;
    }
    // A filled arc is a wedge reaching to the centre, so the centre belongs in the box. With start
    // 45 and sweep 90 in a 100 by 100 frame, the height grows from about 14.6 to 50.
    if (fill.filled) {
        xMin = std::min(xMin, cx);
        yMin = std::min(yMin, cy);
        xMax = std::max(xMax, cx);
        yMax = std::max(yMax, cy);
    }
    return GRectangle(xMin, yMin, xMax - xMin, yMax - yMin);
}

bool GArc::contains(double px, double py) const {
    if (transformed) {
        return backend::contains(this, px, py);
    }
    double rx = frameWidth / 2;
    double ry = frameHeight / 2;
    if (rx == 0 || ry == 0) {
        return false;
    }
    double dx = px - (x + rx);
    double dy = py - (y + ry);
    // r is 1 on the ellipse, less inside and more outside; it grows with the square of the
    // distance from the centre.
    double r = dx * dx / (rx * rx) + dy * dy / (ry * ry);
    // Filled, everything up to the ellipse can count; unfilled, only a thin band around the curve.
    // The band narrows in r as the mean radius grows, so that it stays about as wide in pixels: at
    // radius 50 the limit is 0.05, which allows distances from about 48.7 to 51.2.
    if (fill.filled) {
        if (r > 1.0) {
            return false;
        }
    } else if (std::fabs(1.0 - r) > 2.5 / ((rx + ry) / 2)) {
        return false;
    }
    // dy is negated because angles run counter-clockwise and y downwards. atan2 gives negative
    // angles for the lower half, which containsAngle brings into range: dx -10 and dy 10 give
    // -135, taken as 225.
    return containsAngle(radiansToDegrees(std::atan2(-dy, dx)));
}

std::string GArc::getType() const {
    return "GArc";
}

std::string GArc::toString() const {
    return "GArc(" + detail::joinNumbers({x, y, frameWidth, frameHeight, start, sweep}) + ")";
}

void GArc::setStartAngle(double angle) {
    // The sweep is kept, so the end point turns along with the start.
    start = angle;
    backend::setStartAngle(this, start);
}

double GArc::getStartAngle() const {
    return start;
}

void GArc::setSweepAngle(double angle) {
    sweep = angle;
    backend::setSweepAngle(this, sweep);
}

double GArc::getSweepAngle() const {
    return sweep;
}

void GArc::setFrameRectangle(double newX, double newY, double width, double height) {
    x = newX;
    y = newY;
    frameWidth = width;
    frameHeight = height;
    // One command carries location and size together, so the fields are set directly and
    // setLocation is not used.
    backend::setFrameRectangle(this, x, y, frameWidth, frameHeight);
}

void GArc::setFrameRectangle(const GRectangle& frame) {
    setFrameRectangle(frame.getX(), frame.getY(), frame.getWidth(), frame.getHeight());
}

GRectangle GArc::getFrameRectangle() const {
    // The frame of the whole ellipse, not of the part the arc covers as in getBounds. Scaling and
    // rotating do not show in it, nor in the start and end points.
    return GRectangle(x, y, frameWidth, frameHeight);
}

GPoint GArc::getStartPoint() const {
    return pointAt(start);
}

GPoint GArc::getEndPoint() const {
    return pointAt(start + sweep);
}

void GArc::setFilled(bool flag) {
    // For an arc the flag also changes what getBounds and contains answer, since a filled arc
    // takes in the wedge to the centre.
    fill.setFilled(this, flag);
}

bool GArc::isFilled() const {
    return fill.filled;
}

void GArc::setFillColor(const std::string& text) {
    fill.setColor(this, text);
}

void GArc::setFillColor(int rgb) {
    fill.setColor(this, rgb);
}

std::string GArc::getFillColor() const {
    return fill.color;
}

// Works from the frame alone, with 0 degrees at the right and y turned over: in a 100 by 50 frame
// at (10, 20), 90 degrees gives (60, 20).
GPoint GArc::pointAt(double angle) const {
    double t = degreesToRadians(angle);
    return GPoint(x + frameWidth / 2 + std::cos(t) * frameWidth / 2,
                  y + frameHeight / 2 - std::sin(t) * frameHeight / 2);
}

bool GArc::containsAngle(double theta) const {
    // A negative sweep runs clockwise, so the range begins at its other end: start 90 and sweep
    // -60 cover 30 to 90. The smaller end is picked before normalizing, which could swap their
    // order.
    double s = std::min(start, start + sweep);
    double w = std::fabs(sweep);
    // A full turn or more covers every angle; past this point the range can wrap around 0 at most
    // once.
    if (w >= 360) {
        return true;
    }
    theta = normalizeAngle(theta);
    s = normalizeAngle(s);
    // The range runs past 360 and goes on from 0, so the angle may lie in either piece: start 300
    // and sweep 120 take angles from 300 up, or up to 60.
    if (s + w > 360) {
        return theta >= s || theta <= s + w - 360;
    }
    return theta >= s && theta <= s + w;
}
