#ifndef KIV_GRAPHICS_LINE_H
#define KIV_GRAPHICS_LINE_H

#include <string>

#include "graphics/objects.h"

/// \file
/// GLine, a line segment in a window.
/// \addtogroup graphics
/// @{

/// A straight line from a start point to an end point.
///
/// \exampledraws{GLine}
///
/// Its location is the start point; setLocation moves both ends together.
class GLine : public GObject {
public:
    /// The line from (x0, y0) to (x1, y1).
    GLine(double x0, double y0, double x1, double y1);

    GRectangle getBounds() const override;
    /// Within 1.5 pixels of the segment.
    bool contains(double x, double y) const override;
    using GObject::contains;
    std::string getType() const override;
    /// "GLine(x0, y0, x1, y1)".
    std::string toString() const override;

    /// Moves the start point and keeps the end point where it is.
    void setStartPoint(double x, double y);
    /// The start point, which is the line's location.
    GPoint getStartPoint() const;
    /// Moves the end point and keeps the start point where it is.
    void setEndPoint(double x, double y);
    /// The end point.
    GPoint getEndPoint() const;

private:
    double dx;
    double dy;
};

/// @}

#endif
