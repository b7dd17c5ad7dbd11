package kiv.model;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.Shape;
import java.awt.geom.AffineTransform;
import java.awt.geom.NoninvertibleTransformException;
import java.awt.geom.Point2D;
import java.awt.geom.Rectangle2D;

/**
 * The back end's half of a graphical object: what is needed to paint it and to answer bounds and containment
 * for it once it has been scaled or rotated.
 *
 * <p>Every object is drawn in its own local coordinates, with its location (x, y) at the local origin, and
 * then moved into its parent's coordinates by {@link #toParent()}: the location, followed by the scales and
 * rotations it was given, each applied about the location in the order they came. A rectangle's local frame
 * is (0, 0, width, height); a label's origin is the left end of its baseline; a line runs from the origin to
 * (dx, dy); a polygon's vertices and a compound's elements are local coordinates, so moving a polygon or a
 * compound moves everything in it.
 *
 * <p>Colours: an object with no colour set draws in black, and a filled object with no fill colour fills in
 * its own colour.
 */
public abstract class GObj {
    final String id;
    double x;
    double y;
    double lineWidth = 1;
    Color color;
    Color fillColor;
    boolean filled;
    boolean visible = true;
    final AffineTransform transform = new AffineTransform();
    CompoundObj parent;

    protected GObj(String id) {
        this.id = id;
    }

    public String id() {
        return id;
    }

    /** The location in the parent's coordinates. */
    public double x() {
        return x;
    }

    public double y() {
        return y;
    }

    public boolean isVisible() {
        return visible;
    }

    /** The outline in local coordinates, for bounds and containment. */
    abstract Shape localShape();

    /** Paints the object in local coordinates; the graphics already holds the transform. */
    abstract void paintLocal(Graphics2D g);

    boolean containsLocal(double lx, double ly) {
        return localShape().contains(lx, ly);
    }

    /** Changes the size where the object has one; others keep theirs. */
    void setSize(double width, double height) {}

    final AffineTransform toParent() {
        AffineTransform t = AffineTransform.getTranslateInstance(x, y);
        t.concatenate(transform);
        return t;
    }

    /** The bounds in the parent's coordinates, with every transform applied. */
    public final Rectangle2D bounds() {
        Shape local = localShape();
        AffineTransform t = toParent();
        return t.isIdentity() ? local.getBounds2D() : t.createTransformedShape(local).getBounds2D();
    }

    /** Whether the point, given in the parent's coordinates, lies on the object. */
    public final boolean contains(double px, double py) {
        try {
            Point2D local = toParent().inverseTransform(new Point2D.Double(px, py), null);
            return containsLocal(local.getX(), local.getY());
        } catch (NoninvertibleTransformException flattened) {
            return false;
        }
    }

    final void paint(Graphics2D g) {
        if (!visible) {
            return;
        }
        Graphics2D local = (Graphics2D) g.create();
        try {
            local.transform(toParent());
            local.setStroke(new BasicStroke((float) lineWidth));
            paintLocal(local);
        } finally {
            local.dispose();
        }
    }

    /** Fills the inside when the object is filled, then draws the outline over it in the object's colour. */
    final void fillThenOutline(Graphics2D g, Shape inside, Shape outline) {
        if (filled) {
            g.setColor(fillPaint());
            g.fill(inside);
        }
        g.setColor(strokeColor());
        g.draw(outline);
    }

    final Color strokeColor() {
        return color == null ? Color.BLACK : color;
    }

    final Color fillPaint() {
        return fillColor == null ? strokeColor() : fillColor;
    }
}
