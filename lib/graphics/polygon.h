#ifndef KIV_GRAPHICS_POLYGON_H
#define KIV_GRAPHICS_POLYGON_H

#include <string>

#include "collections/vector.h"
#include "graphics/objects.h"

/// A closed polygon built vertex by vertex. The vertices are in the polygon's own coordinates: its location
/// is added to them when its bounds and point containment are worked out, as the back end draws it there.
class GPolygon : public GObject {
public:
    GPolygon();

    /// The vertices' extremes; (x, y, 0, 0) without vertices.
    GRectangle getBounds() const override;
    /// By the even-odd rule; fewer than two vertices contain nothing.
    bool contains(double x, double y) const override;
    using GObject::contains;
    std::string getType() const override;
    /// "GPolygon(n vertices)".
    std::string toString() const override;

    void addVertex(double x, double y);
    /// Adds a vertex at this offset from the last one, or from (0, 0) before the first.
    void addEdge(double dx, double dy);
    /// Adds a vertex at this distance and angle (degrees) from the last one, or from (0, 0) before the first.
    void addEdgeAtAngle(double length, double angle);
    Vector<GPoint> getVertices() const;

    void setFilled(bool flag);
    bool isFilled() const;
    void setFillColor(const std::string& color);
    void setFillColor(int rgb);
    std::string getFillColor() const;

private:
    Vector<GPoint> vertices;
    detail::Fill fill;
};

#endif
