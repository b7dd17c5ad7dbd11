package kiv.swing;

import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Consumer;
import kiv.events.EventQueue;
import kiv.model.InteractorObj;
import kiv.model.SceneView;
import kiv.model.SceneWindow;
import kiv.model.WindowLayout;
import kiv.model.WindowLife;

/**
 * The scene's windows on this machine's screen: a {@link GraphicsWindow} for each window of the scene, until
 * the program closes it. Without a display the windows get no frame, so nothing is shown, but they can
 * still be measured and painted into pictures.
 */
public final class SwingWindows implements SceneView {
    private final Map<SceneWindow, GraphicsWindow> shown = new LinkedHashMap<>();
    private final EventQueue events;
    private final boolean display;
    private final WindowLife life;

    /** The windows post what a person does to the events and tell the life when they open and close. */
    public SwingWindows(EventQueue events, boolean display, WindowLife life) {
        this.events = events;
        this.display = display;
        this.life = life;
    }

    /** The window of that id, or null; for tests and pictures. Call on the Swing thread. */
    public GraphicsWindow window(String id) {
        for (GraphicsWindow w : shown.values()) {
            if (w.id().equals(id)) {
                return w;
            }
        }
        return null;
    }

    /** Every window now shown; for tests and pictures. Call on the Swing thread. */
    public List<GraphicsWindow> windows() {
        return new ArrayList<>(shown.values());
    }

    @Override
    public void windowOpened(SceneWindow window) {
        GraphicsWindow w = new GraphicsWindow(window, events);
        shown.put(window, w);
        if (display) {
            w.show(life);
        }
    }

    @Override
    public void windowClosed(SceneWindow window) {
        GraphicsWindow w = shown.remove(window);
        if (w != null) {
            w.close();
        }
    }

    @Override
    public void windowTitled(SceneWindow window) {
        on(window, w -> w.setTitle(window.title()));
    }

    @Override
    public void windowBackground(SceneWindow window) {
        on(window, w -> w.canvas.setBackground(window.background()));
    }

    @Override
    public void frameShown(SceneWindow window) {
        on(window, GraphicsWindow::showFrame);
    }

    @Override
    public void focusRequested(SceneWindow window) {
        on(window, GraphicsWindow::requestFocus);
    }

    @Override
    public void interactorAdded(SceneWindow window, InteractorObj interactor, String region) {
        on(window, w -> w.addToRegion(interactor, region));
    }

    @Override
    public void interactorRemoved(SceneWindow window, InteractorObj interactor, String region) {
        on(window, w -> w.removeFromRegion(interactor, region));
    }

    @Override
    public void regionAligned(SceneWindow window, String region, String alignment) {
        on(window, w -> w.setRegionAlignment(region, alignment));
    }

    @Override
    public void resizedByPerson(SceneWindow window, int width, int height) {
        on(window, w -> w.resizeByPerson(width, height));
    }

    /** The Swing layout's places: without a display, what the frameless window's layout managers give. */
    @Override
    public WindowLayout layout(SceneWindow window) {
        GraphicsWindow w = shown.get(window);
        return w == null ? null : w.layout();
    }

    @Override
    public BufferedImage picture(SceneWindow window) {
        GraphicsWindow w = shown.get(window);
        return w == null ? null : w.snapshot();
    }

    /** A change to a window this view shows; one the program has closed shows nothing any more. */
    private void on(SceneWindow window, Consumer<GraphicsWindow> change) {
        GraphicsWindow w = shown.get(window);
        if (w != null) {
            change.accept(w);
        }
    }

    @Override
    public void repaint(boolean interactorsMoved) {
        for (GraphicsWindow w : shown.values()) {
            if (interactorsMoved) {
                w.placeInteractors();
            }
            w.canvas.repaint();
        }
    }
}
