#ifndef KIV_GRAPHICS_POLYGON_H
#define KIV_GRAPHICS_POLYGON_H

#include <string>

#include "collections/vector.h"
#include "graphics/objects.h"

/// \file
/// GPolygon, a closed shape of straight edges.
/// \addtogroup graphics
/// @{

/// A closed shape of straight edges, built vertex by vertex.
///
/// \exampledraws{GPolygon}
///
/// The vertices are in the polygon's own coordinates: the polygon is drawn with its location added to
/// them, and its bounds and point containment are worked out so too.
class GPolygon : public GObject {
public:
    /// A polygon at (0, 0) without vertices.
    GPolygon();

    /// The vertices' extremes; (x, y, 0, 0) without vertices.
    GRectangle getBounds() const override;
    /// By the even-odd rule; fewer than two vertices contain nothing.
    bool contains(double x, double y) const override;
    using GObject::contains;
    std::string getType() const override;
    /// "GPolygon(n vertices)".
    std::string toString() const override;

    /// Adds a vertex at (x, y) in the polygon's own coordinates; the last vertex joins the first.
    void addVertex(double x, double y);
    /// Adds a vertex at this offset from the last one, or from (0, 0) before the first.
    void addEdge(double dx, double dy);
    /// Adds a vertex at this distance and angle (degrees) from the last one, or from (0, 0) before the first.
    void addEdgeAtAngle(double length, double angle);
    /// A copy of the vertices, in the polygon's own coordinates and in the order they were added.
    Vector<GPoint> getVertices() const;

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
    Vector<GPoint> vertices;
    detail::Fill fill;
};

/// @}

#endif
