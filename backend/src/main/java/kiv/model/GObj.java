package kiv.model;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.Shape;
import java.awt.geom.AffineTransform;
import java.awt.geom.NoninvertibleTransformException;
import java.awt.geom.Point2D;
import java.awt.geom.Rectangle2D;
import java.util.List;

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
    private final AffineTransform transform = new AffineTransform();
    CompoundObj parent;
    /** The scene that holds the object, told of every change; null until the object is put there. */
    private Scene scene;
    /** What shows the object in a window's region, once it has stood in one; null before. */
    InteractorObj standIn;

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

    void putIn(Scene scene) {
        this.scene = scene;
    }

    Scene scene() {
        return scene;
    }

    /** What the object looks like changed: the views paint again. */
    final void changed() {
        if (scene != null) {
            scene.changed();
        }
        if (standIn != null) {
            standIn.follow();
        }
    }

    /**
     * Where the object stands, its size or whether it is seen changed: the views paint again, and controls on a
     * canvas follow it, since an interactor there, or in a compound, is a Swing child placed where its object is.
     */
    final void moved() {
        if (standIn != null) {
            standIn.follow();
        }
        if (scene == null) {
            return;
        }
        if (this instanceof InteractorObj || this instanceof CompoundObj) {
            scene.componentsChanged();
        } else {
            scene.changed();
        }
    }

    public void setLocation(double x, double y) {
        this.x = x;
        this.y = y;
        moved();
    }

    public void setVisible(boolean visible) {
        this.visible = visible;
        moved();
    }

    /** The colour of the outline, of a label's text; null for none set, which draws in black. */
    public void setColor(Color color) {
        this.color = color;
        changed();
    }

    /** The colour of the inside; null for none set, which fills in the object's own colour. */
    public void setFillColor(Color fillColor) {
        this.fillColor = fillColor;
        changed();
    }

    public void setFilled(boolean filled) {
        this.filled = filled;
        changed();
    }

    /** The outline's width; a negative one is taken as none. */
    public void setLineWidth(double width) {
        lineWidth = Math.max(0, width);
        changed();
    }

    /** Scales the object about its location, after the transforms it was given before. */
    public void scale(double sx, double sy) {
        transform.scale(sx, sy);
        changed();
    }

    /** Turns the object about its location by the angle in degrees, anticlockwise on the screen. */
    public void rotate(double degrees) {
        transform.rotate(Math.toRadians(-degrees));
        changed();
    }

    /** Changes the size where the object has one; others keep theirs. */
    public final void setSize(double width, double height) {
        resize(width, height);
        moved();
    }

    /**
     * Moves the object one place towards the front of its compound (a positive step), towards the back (a
     * negative one), or to the very front or back ({@link Integer#MAX_VALUE}, {@link Integer#MIN_VALUE});
     * an object in no compound stays as it is.
     */
    public void restack(int step) {
        if (parent == null) {
            return;
        }
        List<GObj> list = parent.elements;
        int i = list.indexOf(this);
        int target;
        if (step == Integer.MAX_VALUE) {
            target = list.size() - 1;
        } else if (step == Integer.MIN_VALUE) {
            target = 0;
        } else {
            target = Math.max(0, Math.min(list.size() - 1, i + step));
        }
        list.remove(i);
        list.add(target, this);
        changed();
    }

    /** The outline in local coordinates, for bounds and containment. */
    abstract Shape localShape();

    /** Paints the object in local coordinates; the graphics already holds the transform. */
    abstract void paintLocal(Graphics2D g);

    boolean containsLocal(double lx, double ly) {
        return localShape().contains(lx, ly);
    }

    /** Takes the size given, where the object has one. */
    void resize(double width, double height) {}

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
