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
public final class Shapes {
    private Shapes() {}

    public static class RectObj extends GObj {
        double width;
        double height;

        public RectObj(String id, double width, double height) {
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
        void resize(double w, double h) {
            width = w;
            height = h;
        }
    }

    public static final class RoundRectObj extends RectObj {
        final double corner;

        public RoundRectObj(String id, double width, double height, double corner) {
            super(id, width, height);
            this.corner = corner;
        }

        @Override
        Shape localShape() {
            return new RoundRectangle2D.Double(0, 0, width, height, corner, corner);
        }
    }

    /** A rectangle with a light and a dark edge that make it look raised or sunk, as Swing's 3D rectangles. */
    public static final class Rect3DObj extends RectObj {
        private boolean raised;

        public Rect3DObj(String id, double width, double height, boolean raised) {
            super(id, width, height);
            this.raised = raised;
        }

        public void setRaised(boolean raised) {
            this.raised = raised;
            changed();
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

    public static final class OvalObj extends RectObj {
        public OvalObj(String id, double width, double height) {
            super(id, width, height);
        }

        @Override
        Shape localShape() {
            return new Ellipse2D.Double(0, 0, width, height);
        }
    }

    public static final class ArcObj extends GObj {
        private double frameWidth;
        private double frameHeight;
        private double start;
        private double sweep;

        public ArcObj(String id, double frameWidth, double frameHeight, double start, double sweep) {
            super(id);
            this.frameWidth = frameWidth;
            this.frameHeight = frameHeight;
            this.start = start;
            this.sweep = sweep;
        }

        /** The angle in degrees, anticlockwise from three o'clock, where the arc begins. */
        public void setStartAngle(double degrees) {
            start = degrees;
            changed();
        }

        /** How far the arc runs from its start, in degrees, anticlockwise when positive. */
        public void setSweepAngle(double degrees) {
            sweep = degrees;
            changed();
        }

        /** The rectangle whose ellipse the arc is part of: its top left becomes the arc's location. */
        public void setFrameRectangle(double x, double y, double width, double height) {
            this.x = x;
            this.y = y;
            frameWidth = width;
            frameHeight = height;
            changed();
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
        void resize(double w, double h) {
            frameWidth = w;
            frameHeight = h;
        }
    }

    public static final class LineObj extends GObj {
        private double dx;
        private double dy;

        /** The line from (x0, y0) to (x1, y1), located at its start. */
        public LineObj(String id, double x0, double y0, double x1, double y1) {
            super(id);
            this.dx = x1 - x0;
            this.dy = y1 - y0;
            this.x = x0;
            this.y = y0;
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

        /** Moves the start, and with it the location; the end stays where it is. */
        public void setStartPoint(double nx, double ny) {
            double endX = x + dx;
            double endY = y + dy;
            x = nx;
            y = ny;
            dx = endX - nx;
            dy = endY - ny;
            changed();
        }

        public void setEndPoint(double ex, double ey) {
            dx = ex - x;
            dy = ey - y;
            changed();
        }
    }

    public static final class PolygonObj extends GObj {
        private final List<Point2D> vertices = new ArrayList<>();

        public PolygonObj(String id) {
            super(id);
        }

        /** One more vertex, in the polygon's own coordinates; the last joins the first. */
        public void addVertex(double vx, double vy) {
            vertices.add(new Point2D.Double(vx, vy));
            changed();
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
