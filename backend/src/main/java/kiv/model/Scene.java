package kiv.model;

import java.awt.Color;
import java.awt.Dimension;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.function.Consumer;
import kiv.events.EventQueue;
import kiv.protocol.ProtocolException;

/**
 * Every window and graphical object the program has made, by id: the model that the {@link SceneView}s
 * draw. Every change to a window goes through here, so that each view is told about it.
 *
 * <p>Ids are the program's pointers, and a pointer is reused once its object is gone: a create command for an
 * id already in use therefore replaces the old object instead of failing. All of this lives on the Swing
 * event thread; nothing here is locked.
 *
 * <p>A window shows its objects as they are, or, once the program shows frames in it, the last frame it
 * showed ({@link #showFrame}), until the program waits for something else ({@link #showLive}).
 *
 * <p>Screen updates are batched: a command only marks the scene changed, and one task queued behind the
 * commands that are already waiting tells the views to repaint, so a burst of thousands of commands costs a
 * few repaints, not thousands.
 */
public final class Scene {
    private final Map<String, GObj> objects = new HashMap<>();
    private final Map<String, SceneWindow> windows = new LinkedHashMap<>();
    private final List<SceneView> views = new ArrayList<>();
    private final EventQueue events;
    private final Bands painter = new Bands();
    private boolean refreshQueued;
    private boolean componentsDirty;

    public Scene(EventQueue events) {
        this.events = events;
    }

    /** Shows the scene in one more view; call before the first command. */
    public void addView(SceneView view) {
        views.add(view);
    }

    private void tell(Consumer<SceneView> news) {
        for (SceneView v : views) {
            news.accept(v);
        }
    }

    public EventQueue events() {
        return events;
    }

    /** The object of that id, of any kind. */
    public GObj object(String id) throws ProtocolException {
        GObj o = objects.get(id);
        if (o == null) {
            throw new ProtocolException("no graphical object with id " + id);
        }
        return o;
    }

    /** The object of that id, which must be of the kind given; {@code what} names the kind in the complaint. */
    public <T extends GObj> T object(String id, Class<T> kind, String what) throws ProtocolException {
        GObj o = object(id);
        if (!kind.isInstance(o)) {
            throw new ProtocolException("object " + id + " is not " + what);
        }
        return kind.cast(o);
    }

    /** Keeps a new object under its id, in place of any object the id named before. */
    public void put(GObj o) {
        o.putIn(this);
        GObj old = objects.put(o.id, o);
        if (old != null) {
            detach(old);
        }
        changed();
    }

    /** Forgets an object; one that stood in a window's region leaves it, as it leaves its compound. */
    public void delete(String id) {
        GObj o = objects.remove(id);
        if (o != null) {
            detach(o);
            leaveRegion(o);
        }
    }

    /** What stands in a region for the object: itself for a control, else its stand-in, or null for none yet. */
    private static InteractorObj inRegion(GObj o) {
        return o instanceof InteractorObj ? (InteractorObj) o : o.standIn;
    }

    /** Takes the object out of the window's region where it stands, if it stands in one. */
    private void leaveRegion(GObj o) {
        InteractorObj i = inRegion(o);
        if (i != null && i.region != null) {
            removeFromRegion(i.regionWindow, i, i.region);
        }
    }

    /** Takes an object out of its compound, so that it is no longer painted. */
    public void detach(GObj o) {
        if (o.parent != null) {
            o.parent.elements.remove(o);
            o.parent = null;
        }
        if (o instanceof InteractorObj) {
            componentsChanged();
        }
        changed();
    }

    public SceneWindow window(String id) throws ProtocolException {
        SceneWindow w = windows.get(id);
        if (w == null) {
            throw new ProtocolException("no window with id " + id);
        }
        return w;
    }

    public List<SceneWindow> windows() {
        return new ArrayList<>(windows.values());
    }

    /** Opens a window of the program's with a canvas of the size given, in pixels, showing the compound. */
    public void openWindow(String id, int width, int height, CompoundObj top) {
        addWindow(new SceneWindow(id, width, height, top));
    }

    private void addWindow(SceneWindow w) {
        SceneWindow old = windows.put(w.id, w);
        if (old != null) {
            tell(v -> v.windowClosed(old));
        }
        tell(v -> v.windowOpened(w));
        changed();
    }

    /** The program deleted the window: it closes, and its id is free. */
    public void removeWindow(String id) {
        SceneWindow w = windows.remove(id);
        if (w != null) {
            tell(v -> v.windowClosed(w));
            events.forget(id);
        }
    }

    /** The program closed the window; its id stays in use until the program deletes it. */
    public void closeWindow(SceneWindow w) {
        tell(v -> v.windowClosed(w));
    }

    /** Closes every window the program made, without events: the program is shutting its graphics down. */
    public void closeAll() {
        for (SceneWindow w : windows.values()) {
            tell(v -> v.windowClosed(w));
        }
        windows.clear();
    }

    public void setTitle(SceneWindow w, String title) {
        w.setTitle(title);
        tell(v -> v.windowTitled(w));
    }

    /** The canvas's colour where nothing is drawn; null, no colour, is the white it starts with. */
    public void setBackground(SceneWindow w, Color color) {
        w.setBackground(color == null ? SceneWindow.BACKGROUND : color);
        tell(v -> v.windowBackground(w));
        changed();
    }

    public void requestFocus(SceneWindow w) {
        tell(v -> v.focusRequested(w));
    }

    /**
     * Puts an object into a window's region, after those there already; it leaves whatever compound or region
     * held it. A control stands there itself; any other object through its stand-in (see {@link InteractorObj}),
     * a label as its text and anything else as its picture.
     */
    public void addToRegion(SceneWindow w, GObj shown, String regionName) {
        detach(shown);
        if (!(shown instanceof InteractorObj) && shown.standIn == null) {
            shown.standIn = InteractorObj.standIn(shown);
        }
        InteractorObj o = inRegion(shown);
        String region = regionName.toUpperCase(Locale.ROOT);
        if (o.regionWindow != null) {
            o.regionWindow.regionList(o.region).remove(o);
        }
        o.region = region;
        o.regionWindow = w;
        w.regionList(region).add(o);
        tell(v -> v.interactorAdded(w, o, region));
        if (region.equals("CENTER")) {
            componentsChanged();
        }
    }

    /** Takes an object out of a window's region; nothing happens when it does not stand there. */
    public void removeFromRegion(SceneWindow w, GObj shown, String regionName) {
        String region = regionName.toUpperCase(Locale.ROOT);
        InteractorObj o = inRegion(shown);
        if (o == null || o.regionWindow != w || !region.equals(o.region)) {
            return;
        }
        w.regionList(region).remove(o);
        o.region = null;
        o.regionWindow = null;
        tell(v -> v.interactorRemoved(w, o, region));
        if (region.equals("CENTER")) {
            componentsChanged();
        }
    }

    public void alignRegion(SceneWindow w, String regionName, String alignment) {
        String region = regionName.toUpperCase(Locale.ROOT);
        String a = alignment.toUpperCase(Locale.ROOT);
        tell(v -> v.regionAligned(w, region, a));
    }

    /** The program changed what an interactor shows (its value, text, items or selection). */
    void interactorChanged(InteractorObj o) {
        tell(v -> v.interactorChanged(o));
    }

    /**
     * Adds an object to a compound, in front of what it holds; an object that stood in a window's region
     * leaves it first.
     */
    public void add(CompoundObj compound, GObj o) {
        leaveRegion(o);
        compound.add(o);
        o.moved();
    }

    /** Draws the object into the window's canvas, where its pixels stay until the window is cleared. */
    public void draw(SceneWindow w, GObj o) {
        w.drawPermanently(o);
        changed();
    }

    /**
     * The program has made a frame of the window: what the canvas holds now is painted once, and the views
     * show that picture until the next frame, so that none of them ever shows a frame half made, however its
     * commands came in. A window that is gone shows nothing.
     */
    public void showFrame(String id) {
        SceneWindow w = windows.get(id);
        if (w == null) {
            return;
        }
        WindowLayout layout = layout(w);
        Dimension size = layout == null ? new Dimension(w.width(), w.height()) : layout.canvas.getSize();
        w.setFrame(painter.paint(size, g -> w.paintCanvas(g, size.width, size.height)));
        tell(v -> v.frameShown(w));
    }

    /**
     * The program waits for something other than its next frame (an event, a pause, a line, a dialog): the
     * windows that showed frames show their objects as they are again, what the program did since its last
     * frame included.
     */
    public void showLive() {
        boolean any = false;
        for (SceneWindow w : windows.values()) {
            if (w.frame() != null) {
                w.setFrame(null);
                any = true;
            }
        }
        if (any) {
            changed();
        }
    }

    /** Forgets what was drawn into the window's canvas; the objects it shows stay. */
    public void clear(SceneWindow w) {
        w.clearDrawn();
        changed();
    }

    /** A person resized the window's content in a view that draws the window itself; see {@link SceneView}. */
    public void resizeByPerson(SceneWindow w, int width, int height) {
        tell(v -> v.resizedByPerson(w, width, height));
    }

    /** Where the view that lays windows out puts this one's parts now; null when no view lays it out. */
    public WindowLayout layout(SceneWindow w) {
        for (SceneView v : views) {
            WindowLayout layout = v.layout(w);
            if (layout != null) {
                return layout;
            }
        }
        return null;
    }

    /** The window's canvas with its interactors, from the view that lays it out; null when none does. */
    public BufferedImage picture(SceneWindow w) {
        for (SceneView v : views) {
            BufferedImage picture = v.picture(w);
            if (picture != null) {
                return picture;
            }
        }
        return null;
    }

    /** Marks the scene changed; the views catch up once the waiting commands are done. */
    public void changed() {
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
        boolean moved = componentsDirty;
        componentsDirty = false;
        tell(v -> v.repaint(moved));
    }
}
