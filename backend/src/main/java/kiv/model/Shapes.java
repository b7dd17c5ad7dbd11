package kiv.model;

import java.awt.BasicStroke;
import java.awt.Graphics2D;
import java.awt.Shape;
import java.awt.geom.Arc2D;
import java.awt.geom.Ellipse2D;
import java.awt.geom.Line2D;
import java.awt.geom.Path2D;
import java.awt.geom.Point2D;
import java.awt.geom.Rectangle2D;
import java.awt.geom.RoundRectangle2D;
import java.util.ArrayList;
import java.util.List;

/**
 * The plain shapes: rectangles (square, rounded, raised), ovals, arcs, lines and polygons. Each fills first
 * (when filled) and then draws its outline, so an outline colour different from the fill colour frames it.
 */
final class Shapes {
    private Shapes() {}

    static class RectObj extends GObj {
        double width;
        double height;

        RectObj(String id, double width, double height) {
            super(id);
            this.width = width;
            this.height = height;
        }

        @Override
        Shape localShape() {
            return new Rectangle2D.Double(0, 0, width, height);
        }

        @Override
        void paintLocal(Graphics2D g) {
            Shape s = localShape();
            fillThenOutline(g, s, s);
        }

        @Override
        void setSize(double w, double h) {
            width = w;
            height = h;
        }
    }

    static final class RoundRectObj extends RectObj {
        final double corner;

        RoundRectObj(String id, double width, double height, double corner) {
            super(id, width, height);
            this.corner = corner;
        }

        @Override
        Shape localShape() {
            return new RoundRectangle2D.Double(0, 0, width, height, corner, corner);
        }
    }

    /** A rectangle with a light and a dark edge that make it look raised or sunk, as Swing's 3D rectangles. */
    static final class Rect3DObj extends RectObj {
        boolean raised;

        Rect3DObj(String id, double width, double height, boolean raised) {
            super(id, width, height);
            this.raised = raised;
        }

        @Override
        void paintLocal(Graphics2D g) {
            int w = (int) Math.round(width);
            int h = (int) Math.round(height);
            if (filled) {
                g.setColor(fillPaint());
                g.fill3DRect(0, 0, w, h, raised);
            }
            g.setColor(strokeColor());
            g.draw3DRect(0, 0, w, h, raised);
        }
    }

    static final class OvalObj extends RectObj {
        OvalObj(String id, double width, double height) {
            super(id, width, height);
        }

        @Override
        Shape localShape() {
            return new Ellipse2D.Double(0, 0, width, height);
        }
    }

    static final class ArcObj extends GObj {
        double frameWidth;
        double frameHeight;
        double start;
        double sweep;

        ArcObj(String id, double frameWidth, double frameHeight, double start, double sweep) {
            super(id);
            this.frameWidth = frameWidth;
            this.frameHeight = frameHeight;
            this.start = start;
            this.sweep = sweep;
        }

        private Arc2D arc(int type) {
            return new Arc2D.Double(0, 0, frameWidth, frameHeight, start, sweep, type);
        }

        @Override
        Shape localShape() {
            return arc(filled ? Arc2D.PIE : Arc2D.OPEN);
        }

        @Override
        boolean containsLocal(double lx, double ly) {
            if (filled) {
                return arc(Arc2D.PIE).contains(lx, ly);
            }
            return new BasicStroke((float) Math.max(lineWidth, 5)).createStrokedShape(arc(Arc2D.OPEN)).contains(lx, ly);
        }

        @Override
        void paintLocal(Graphics2D g) {
            fillThenOutline(g, arc(Arc2D.PIE), arc(Arc2D.OPEN));
        }

        @Override
        void setSize(double w, double h) {
            frameWidth = w;
            frameHeight = h;
        }
    }

    static final class LineObj extends GObj {
        double dx;
        double dy;

        LineObj(String id, double dx, double dy) {
            super(id);
            this.dx = dx;
            this.dy = dy;
        }

        @Override
        Shape localShape() {
            return new Line2D.Double(0, 0, dx, dy);
        }

        @Override
        boolean containsLocal(double lx, double ly) {
            return Line2D.ptSegDistSq(0, 0, dx, dy, lx, ly) <= 1.5 * 1.5;
        }

        @Override
        void paintLocal(Graphics2D g) {
            g.setColor(strokeColor());
            g.draw(localShape());
        }

        void setStart(double nx, double ny) {
            double endX = x + dx;
            double endY = y + dy;
            x = nx;
            y = ny;
            dx = endX - nx;
            dy = endY - ny;
        }

        void setEnd(double ex, double ey) {
            dx = ex - x;
            dy = ey - y;
        }
    }

    static final class PolygonObj extends GObj {
        final List<Point2D> vertices = new ArrayList<>();

        PolygonObj(String id) {
            super(id);
        }

        @Override
        Shape localShape() {
            Path2D.Double path = new Path2D.Double(Path2D.WIND_EVEN_ODD);
            for (int i = 0; i < vertices.size(); i++) {
                Point2D p = vertices.get(i);
                if (i == 0) {
                    path.moveTo(p.getX(), p.getY());
                } else {
                    path.lineTo(p.getX(), p.getY());
                }
            }
            if (!vertices.isEmpty()) {
                path.closePath();
            }
            return path;
        }

        @Override
        void paintLocal(Graphics2D g) {
            Shape s = localShape();
            fillThenOutline(g, s, s);
        }
    }
}
