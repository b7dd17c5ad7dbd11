package kiv.model;

import java.awt.image.BufferedImage;

/**
 * What a view of the scene is told as the program changes its windows. Every call comes on the Swing
 * thread, which owns the scene, right after the change; a view reads what it needs from the
 * {@link SceneWindow} and its objects then, and must not change them.
 *
 * <p>What a person does in a view goes back the same way from every view: mouse, key, action and window
 * events into the scene's event queue, and the opening and closing of a window on the screen to the
 * {@link WindowLife} the view was given.
 *
 * <p>One view lays the windows out (the Swing view, whose layout managers place the regions and their
 * interactors) and answers {@link #layout} and {@link #picture}; a view that shows the windows without laying
 * them out itself asks the {@link Scene} for them, which asks its views.
 */
public interface SceneView {
    /** The program made a window: show it, with a canvas of the window's size. */
    void windowOpened(SceneWindow window);

    /** The program closed the window, deleted it or made another under its id: it goes, without an event. */
    void windowClosed(SceneWindow window);

    void windowTitled(SceneWindow window);

    /**
     * The program set the colour of the window's canvas; the canvas is painted again after it, as after any
     * change, so only a view that paints the background itself needs this.
     */
    default void windowBackground(SceneWindow window) {}

    /** The program asked for the keyboard to go to the window. */
    void focusRequested(SceneWindow window);

    /**
     * An interactor now stands in the window's region (upper case), after those already there; if it stood
     * in another region before, it has left that one.
     */
    void interactorAdded(SceneWindow window, InteractorObj interactor, String region);

    void interactorRemoved(SceneWindow window, InteractorObj interactor, String region);

    /** The program set how a region lines its interactors up: LEFT, RIGHT or anything else for centred. */
    void regionAligned(SceneWindow window, String region, String alignment);

    /**
     * The program changed what an interactor shows; its Swing control already shows it, so only views that
     * draw controls of their own need this.
     */
    default void interactorChanged(InteractorObj interactor) {}

    /**
     * The program showed a frame of the window ({@link SceneWindow#frame}): a view that shows the window
     * shows it now, whole.
     */
    default void frameShown(SceneWindow window) {}

    /**
     * What the canvases show has changed: paint them again. Comes once for a burst of commands, after them;
     * {@code interactorsMoved} says whether interactors on a canvas (in a compound, or in CENTER) came, went
     * or moved.
     */
    void repaint(boolean interactorsMoved);

    /**
     * A person gave the window's content this size, in pixels, in a view that draws the window itself: the
     * view that lays windows out places the canvas and the regions anew, and tells the program when the
     * canvas's size changed.
     */
    default void resizedByPerson(SceneWindow window, int width, int height) {}

    /** Where this view puts the window's canvas and interactors now; null from a view that does not lay it out. */
    default WindowLayout layout(SceneWindow window) {
        return null;
    }

    /**
     * What the window's canvas shows with the interactors on it, as Save Picture saves it; null from a view
     * that does not lay the window out.
     */
    default BufferedImage picture(SceneWindow window) {
        return null;
    }
}
