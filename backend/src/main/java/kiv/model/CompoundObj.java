package kiv.model;

import java.awt.Graphics2D;
import java.awt.Shape;
import java.awt.geom.Rectangle2D;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** An ordered group of objects, back to front, painted in its own coordinates. Every window shows one, its top. */
public final class CompoundObj extends GObj {
    /**
     * Levels of compounds one chain may hold. Measuring, hit-testing and painting recurse through the levels,
     * and a chain some thousands deep would overflow the event thread's stack.
     */
    static final int MAX_DEPTH = 1000;

    final List<GObj> elements = new ArrayList<>();

    public CompoundObj(String id) {
        super(id);
    }

    /** The objects, back to front; the list cannot be changed. */
    public List<GObj> elements() {
        return Collections.unmodifiableList(elements);
    }

    void add(GObj o) {
        if (o == this || isInside(this, o)) {
            throw new IllegalArgumentException("a compound cannot hold itself");
        }
        if (levelsFromTop(this) + levelsBelow(o) > MAX_DEPTH) {
            throw new IllegalArgumentException("compounds cannot be nested more than " + MAX_DEPTH + " deep");
        }
        if (o.parent != null) {
            o.parent.elements.remove(o);
        }
        elements.add(o);
        o.parent = this;
    }

    /** Whether c lies somewhere below o, which would make adding o to c a cycle. */
    private static boolean isInside(CompoundObj c, GObj o) {
        for (CompoundObj p = c.parent; p != null; p = p.parent) {
            if (p == o) {
                return true;
            }
        }
        return false;
    }

    private static int levelsFromTop(CompoundObj c) {
        int levels = 1;
        for (CompoundObj p = c.parent; p != null; p = p.parent) {
            levels++;
        }
        return levels;
    }

    private static int levelsBelow(GObj o) {
        if (!(o instanceof CompoundObj)) {
            return 0;
        }
        int deepest = 0;
        for (GObj e : ((CompoundObj) o).elements) {
            deepest = Math.max(deepest, levelsBelow(e));
        }
        return 1 + deepest;
    }

    @Override
    Shape localShape() {
        Rectangle2D union = null;
        for (GObj o : elements) {
            Rectangle2D b = o.bounds();
            if (union == null) {
                union = b;
            } else {
                union.add(b);
            }
        }
        return union == null ? new Rectangle2D.Double() : union;
    }

    @Override
    boolean containsLocal(double lx, double ly) {
        for (GObj o : elements) {
            if (o.visible && o.contains(lx, ly)) {
                return true;
            }
        }
        return false;
    }

    @Override
    void paintLocal(Graphics2D g) {
        for (GObj o : elements) {
            o.paint(g);
        }
    }
}
