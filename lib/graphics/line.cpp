// Lines, kept as a start point (the object's location) and the step to the end point, so that moving the
// line moves both ends. Until the line is transformed its bounds and whether it holds a point are worked
// out here, a point counting when it lies within a pixel and a half of the segment; after that the back end
// answers both.
#include "graphics/line.h"

#include <cmath>

#include "internal/graphics/protocol_values.h"
#include "internal/protocol/graphics_commands.h"

namespace {

const double LINE_TOLERANCE = 1.5;

double squaredDistance(double x0, double y0, double x1, double y1) {
    return (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
}

}  // namespace

GLine::GLine(double x0, double y0, double x1, double y1) : dx(x1 - x0), dy(y1 - y0) {
    x = x0;
    y = y0;
    backend::createGLine(this, x0, y0, x1, y1);
}

GRectangle GLine::getBounds() const {
    if (transformed) {
        return rectangleOf(backend::getBounds(this));
    }
    double left = dx < 0 ? x + dx : x;
    double top = dy < 0 ? y + dy : y;
    return GRectangle(left, top, std::fabs(dx), std::fabs(dy));
}

bool GLine::contains(double px, double py) const {
    if (transformed) {
        return backend::contains(this, px, py);
    }
    double x0 = x;
    double y0 = y;
    double x1 = x + dx;
    double y1 = y + dy;
    double limit = LINE_TOLERANCE * LINE_TOLERANCE;
    if (squaredDistance(px, py, x0, y0) < limit || squaredDistance(px, py, x1, y1) < limit) {
        return true;
    }
    if (px < std::fmin(x0, x1) - LINE_TOLERANCE || px > std::fmax(x0, x1) + LINE_TOLERANCE ||
        py < std::fmin(y0, y1) - LINE_TOLERANCE || py > std::fmax(y0, y1) + LINE_TOLERANCE) {
        return false;
    }
    // A segment too short to have a direction in single precision is only its end points.
    if (static_cast<float>(x0 - x1) == 0 && static_cast<float>(y0 - y1) == 0) {
        return false;
    }
    double u = ((px - x0) * (x1 - x0) + (py - y0) * (y1 - y0)) / squaredDistance(x0, y0, x1, y1);
    return squaredDistance(px, py, x0 + u * (x1 - x0), y0 + u * (y1 - y0)) < limit;
}

std::string GLine::getType() const {
    return "GLine";
}

std::string GLine::toString() const {
    return "GLine(" + detail::joinNumbers({x, y, x + dx, y + dy}) + ")";
}

void GLine::setStartPoint(double newX, double newY) {
    dx += x - newX;
    dy += y - newY;
    x = newX;
    y = newY;
    backend::setStartPoint(this, x, y);
}

GPoint GLine::getStartPoint() const {
    return GPoint(x, y);
}

void GLine::setEndPoint(double endX, double endY) {
    dx = endX - x;
    dy = endY - y;
    backend::setEndPoint(this, endX, endY);
}

GPoint GLine::getEndPoint() const {
    return GPoint(x + dx, y + dy);
}
