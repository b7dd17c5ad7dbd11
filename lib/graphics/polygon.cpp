// Polygons: vertices relative to the polygon's location, each sent as it is added. Until the polygon is
// transformed its bounds and whether it holds a point (by the even-odd rule over its closed outline) are
// worked out here; after that the back end answers both.
#include "graphics/polygon.h"

#include <algorithm>
#include <cmath>

#include "internal/graphics/protocol_values.h"
#include "internal/protocol/graphics_commands.h"

GPolygon::GPolygon() {
    // The create command goes out first, so the back end has the polygon before addVertex sends it
    // a vertex.
    backend::createGPolygon(this);
}

GRectangle GPolygon::getBounds() const {
    if (transformed) {
        return rectangleOf(backend::getBounds(this));
    }
    // The extremes below start from vertex 0, so an empty polygon has to be answered before them.
    if (vertices.isEmpty()) {
        return GRectangle(x, y, 0, 0);
    }
    double xMin = vertices.get(0).getX();
    double xMax = xMin;
    double yMin = vertices.get(0).getY();
    double yMax = yMin;
    for (int i = 1; i < vertices.size(); i++) {
        xMin = std::min(xMin, vertices.get(i).getX());
        xMax = std::max(xMax, vertices.get(i).getX());
        yMin = std::min(yMin, vertices.get(i).getY());
        yMax = std::max(yMax, vertices.get(i).getY());
    }
    // Vertices are relative, so only the corner takes the location: at (10, 20), vertices (0, 0),
    // (30, 0) and (30, -5) give (10, 15, 30, 5).
    return GRectangle(x + xMin, y + yMin, xMax - xMin, yMax - yMin);
}

bool GPolygon::contains(double px, double py) const {
    if (transformed) {
        return backend::contains(this, px, py);
    }
    // From here on the point is in the polygon's own coordinates, like the vertices.
    px -= x;
    py -= y;
    int n = vertices.size();
    if (n < 2) {
        return false;
    }
    // A last vertex equal to the first is left out, since the loop closes the outline itself: at i
    // == n, i % n is 0.
    if (vertices.get(0) == vertices.get(n - 1)) {
        n--;
    }
    int crossings = 0;
    for (int i = 1; i <= n; i++) {
        const GPoint& from = vertices.get(i - 1);
        const GPoint& to = vertices.get(i % n);
        double x0 = from.getX();
        double y0 = from.getY();
        double x1 = to.getX();
        double y1 = to.getY();
        // Counts the edges crossed by a ray going right from the point. The first test takes one
        // end of an edge as above and the other not, so a corner on the ray is not counted twice,
        // and a horizontal edge stops there, before the division by y1 - y0. In a square from (0,
        // 0) to (10, 10), the point (5, 5) crosses only the right edge, so it is inside.
        if ((y0 > py) != (y1 > py) && (py - y0) * (x1 - x0) / (y1 - y0) > px - x0) {
            crossings++;
        }
    }
    return crossings % 2 == 1;
}

std::string GPolygon::getType() const {
    return "GPolygon";
}

std::string GPolygon::toString() const {
    return "GPolygon(" + std::to_string(vertices.size()) + " vertices)";
}

void GPolygon::addVertex(double vx, double vy) {
    vertices.add(GPoint(vx, vy));
    backend::addVertex(this, vx, vy);
}

void GPolygon::addEdge(double dx, double dy) {
    // The starting (0, 0) is not itself stored: addEdge(30, 0) on an empty polygon leaves the
    // single vertex (30, 0).
    GPoint from = vertices.isEmpty() ? GPoint(0, 0) : vertices.get(vertices.size() - 1);
    addVertex(from.getX() + dx, from.getY() + dy);
}

void GPolygon::addEdgeAtAngle(double length, double angle) {
    double t = degreesToRadians(angle);
    // Angles run counter-clockwise while y grows downwards, hence the minus: length 10 at 90
    // degrees steps to about (0, -10), which is up.
    addEdge(std::cos(t) * length, -length * std::sin(t));
}

Vector<GPoint> GPolygon::getVertices() const {
    return vertices;
}

void GPolygon::setFilled(bool flag) {
    fill.setFilled(this, flag);
}

bool GPolygon::isFilled() const {
    return fill.filled;
}

void GPolygon::setFillColor(const std::string& text) {
    fill.setColor(this, text);
}

void GPolygon::setFillColor(int rgb) {
    fill.setColor(this, rgb);
}

std::string GPolygon::getFillColor() const {
    return fill.color;
}
