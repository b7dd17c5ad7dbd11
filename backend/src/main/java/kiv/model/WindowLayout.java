package kiv.model;

import java.awt.Rectangle;
import java.util.List;

/**
 * Where a window's Swing layout puts its parts, in pixels from the top left of the window's content (below
 * any title bar or menu): the canvas, and every interactor that stands in a region or on the canvas. A view
 * that draws the window itself places its parts here, so that it looks as the Swing window does.
 */
public final class WindowLayout {
    /** An interactor at its place; hidden ones are listed too, so that a view can hide its control. */
    public static final class Placed {
        public final InteractorObj interactor;
        public final Rectangle bounds;
        public final boolean visible;

        public Placed(InteractorObj interactor, Rectangle bounds, boolean visible) {
            this.interactor = interactor;
            this.bounds = bounds;
            this.visible = visible;
        }
    }

    public final int width;
    public final int height;
    public final Rectangle canvas;
    public final List<Placed> controls;

    public WindowLayout(int width, int height, Rectangle canvas, List<Placed> controls) {
        this.width = width;
        this.height = height;
        this.canvas = canvas;
        this.controls = controls;
    }
}
