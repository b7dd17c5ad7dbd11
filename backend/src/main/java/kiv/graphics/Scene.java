package kiv.graphics;

import java.awt.Component;
import java.awt.Dimension;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import kiv.SwingThread;
import kiv.events.EventQueue;
import kiv.protocol.ProtocolException;

/**
 * Every window and graphical object the program has made, by id, and the one place that brings the screen
 * up to date after commands changed them.
 *
 * <p>Ids are the program's pointers, and a pointer is reused once its object is gone: a create command for an
 * id already in use therefore replaces the old object instead of failing. All of this lives on the Swing
 * event thread; nothing here is locked.
 *
 * <p>Screen updates are batched: a command only marks the scene changed, and one task queued behind the
 * commands that are already waiting repaints every window once, so a burst of thousands of commands costs a
 * few repaints, not thousands.
 */
public final class Scene {
    private final Map<String, GObj> objects = new HashMap<>();
    private final Map<String, GraphicsWindow> windows = new LinkedHashMap<>();
    private final EventQueue events;
    private final boolean display;
    private final WindowLife life;
    private boolean refreshQueued;
    private boolean componentsDirty;

    public Scene(EventQueue events, boolean display, WindowLife life) {
        this.events = events;
        this.display = display;
        this.life = life;
    }

    public EventQueue events() {
        return events;
    }

    public boolean hasDisplay() {
        return display;
    }

    GObj object(String id) throws ProtocolException {
        GObj o = objects.get(id);
        if (o == null) {
            throw new ProtocolException("no graphical object with id " + id);
        }
        return o;
    }

    <T extends GObj> T object(String id, Class<T> kind, String what) throws ProtocolException {
        GObj o = object(id);
        if (!kind.isInstance(o)) {
            throw new ProtocolException("object " + id + " is not " + what);
        }
        return kind.cast(o);
    }

    void put(GObj o) {
        GObj old = objects.put(o.id, o);
        if (old != null) {
            detach(old);
        }
        changed();
    }

    /** Forgets an object; one that stood in a window's region leaves it, as it leaves its compound. */
    void delete(String id) {
        GObj o = objects.remove(id);
        if (o != null) {
            detach(o);
            if (o instanceof InteractorObj && ((InteractorObj) o).region != null) {
                InteractorObj i = (InteractorObj) o;
                i.regionWindow.removeFromRegion(i, i.region);
            }
        }
    }

    /** Takes an object out of its compound, so that it is no longer painted. */
    void detach(GObj o) {
        if (o.parent != null) {
            o.parent.elements.remove(o);
            o.parent = null;
        }
        if (o instanceof InteractorObj) {
            componentsChanged();
        }
        changed();
    }

    public GraphicsWindow window(String id) throws ProtocolException {
        GraphicsWindow w = windows.get(id);
        if (w == null) {
            throw new ProtocolException("no window with id " + id);
        }
        return w;
    }

    public List<GraphicsWindow> windows() {
        return new ArrayList<>(windows.values());
    }

    void addWindow(GraphicsWindow w) {
        GraphicsWindow old = windows.put(w.id, w);
        if (old != null) {
            old.close();
        }
        if (display) {
            w.show(life);
        }
        changed();
    }

    void removeWindow(String id) {
        GraphicsWindow w = windows.remove(id);
        if (w != null) {
            w.close();
            events.forget(id);
        }
    }

    /** Closes every window the program made, without events: the program is shutting its graphics down. */
    public void closeAll() {
        for (GraphicsWindow w : windows.values()) {
            w.close();
        }
        windows.clear();
    }

    /** Marks the scene changed; the screen catches up once the waiting commands are done. */
    void changed() {
        if (!refreshQueued) {
            refreshQueued = true;
            SwingThread.later(this::refresh);
        }
    }

    void componentsChanged() {
        componentsDirty = true;
        changed();
    }

    private void refresh() {
        refreshQueued = false;
        boolean sync = componentsDirty;
        componentsDirty = false;
        for (GraphicsWindow w : windows.values()) {
            if (sync) {
                syncComponents(w);
            }
            w.canvas.repaint();
        }
    }

    /**
     * Makes the canvas's Swing children match the interactors that stand on it: those held (at any depth) by
     * the window's top compound, at their places, and those added to the CENTER region, in a row across the
     * middle.
     */
    void syncComponents(GraphicsWindow w) {
        Map<Component, java.awt.Rectangle> wanted = new LinkedHashMap<>();
        collect(w.top, 0, 0, true, wanted);
        List<InteractorObj> row = new ArrayList<>();
        for (GObj o : objects.values()) {
            if (o instanceof InteractorObj && "CENTER".equals(((InteractorObj) o).region)
                    && ((InteractorObj) o).regionWindow == w) {
                row.add((InteractorObj) o);
            }
        }
        int total = 0;
        for (InteractorObj o : row) {
            total += o.size().width + 5;
        }
        int cx = Math.max(0, (w.canvas.getWidth() - total) / 2);
        for (InteractorObj o : row) {
            Dimension d = o.size();
            wanted.put(o.component, new java.awt.Rectangle(cx, (w.canvas.getHeight() - d.height) / 2, d.width, d.height));
            cx += d.width + 5;
        }
        Set<Component> present = new HashSet<>(List.of(w.canvas.getComponents()));
        for (Component c : present) {
            if (!wanted.containsKey(c)) {
                w.canvas.remove(c);
            }
        }
        for (Map.Entry<Component, java.awt.Rectangle> e : wanted.entrySet()) {
            if (!present.contains(e.getKey())) {
                w.canvas.add(e.getKey());
            }
            e.getKey().setBounds(e.getValue());
            e.getKey().validate();
        }
        w.canvas.repaint();
    }

    private void collect(CompoundObj c, double ox, double oy, boolean shown, Map<Component, java.awt.Rectangle> out) {
        for (GObj o : c.elements) {
            double ax = ox + o.x;
            double ay = oy + o.y;
            if (o instanceof CompoundObj) {
                collect((CompoundObj) o, ax, ay, shown && o.visible, out);
            } else if (o instanceof InteractorObj && ((InteractorObj) o).region == null) {
                InteractorObj i = (InteractorObj) o;
                i.component.setVisible(shown && o.visible);
                Dimension d = i.size();
                out.put(i.component, new java.awt.Rectangle((int) Math.round(ax), (int) Math.round(ay), d.width, d.height));
            }
        }
    }
}
