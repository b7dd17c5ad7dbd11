package kiv.model;

import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * A graphics window as the program made it, apart from any screen: the size of its canvas, its title, the
 * top compound the canvas shows, the pixels GWindow.draw left on the canvas, and the interactors in its
 * regions, and the last frame the program showed when it shows frames. A {@link SceneView} draws it; every
 * change goes through the {@link Scene}, which tells the views.
 *
 * <p>Regions are named in upper case: NORTH, SOUTH, EAST and WEST around the canvas, and CENTER, whose
 * interactors stand in a row across the middle of the canvas. An interactor stands in one region at a time.
 */
public final class SceneWindow {
    /** The colour of a canvas where nothing is drawn, until the program sets another. */
    public static final Color BACKGROUND = Color.WHITE;

    final String id;
    final CompoundObj top;
    private final int width;
    private final int height;
    private int shownWidth;
    private int shownHeight;
    private String title = "";
    private Color background = BACKGROUND;
    private BufferedImage drawn;
    /** The last frame the program showed, or null while the window shows its objects as they are. */
    private BufferedImage frame;
    private final Map<String, List<InteractorObj>> regions = new HashMap<>();

    SceneWindow(String id, int width, int height, CompoundObj top) {
        this.id = id;
        this.width = width;
        this.height = height;
        this.top = top;
    }

    public String id() {
        return id;
    }

    /** The compound whose objects the canvas shows. */
    public CompoundObj top() {
        return top;
    }

    /** The canvas's size as the program asked for it, in pixels. */
    public int width() {
        return width;
    }

    public int height() {
        return height;
    }

    public String title() {
        return title;
    }

    void setTitle(String title) {
        this.title = title;
    }

    /** The colour of the canvas where nothing is drawn. */
    public Color background() {
        return background;
    }

    void setBackground(Color background) {
        this.background = background;
    }

    /** The interactors in a region, in the order they were added; the list cannot be changed. */
    public List<InteractorObj> region(String name) {
        return Collections.unmodifiableList(regionList(name));
    }

    /** The scene's own list of a region's interactors, which it changes. */
    List<InteractorObj> regionList(String name) {
        return regions.computeIfAbsent(name, n -> new ArrayList<>());
    }

    /**
     * A view shows the canvas at this size now (a person may have resized the window): pixels drawn from now
     * on cover that much of it, and at least the size the program asked for.
     */
    public void canvasShown(int shownWidth, int shownHeight) {
        this.shownWidth = shownWidth;
        this.shownHeight = shownHeight;
    }

    /** The rendering hints every picture of the scene is painted and measured with. */
    static void applyHints(Graphics2D g) {
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        g.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_NORMALIZE);
        g.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        g.setRenderingHint(RenderingHints.KEY_FRACTIONALMETRICS, RenderingHints.VALUE_FRACTIONALMETRICS_OFF);
    }

    /** Draws an object into the kept pixels, where it stays until the window is cleared. */
    void drawPermanently(GObj o) {
        int w = Math.max(shownWidth, width);
        int h = Math.max(shownHeight, height);
        if (drawn == null || drawn.getWidth() < w || drawn.getHeight() < h) {
            BufferedImage bigger = new BufferedImage(Math.max(1, w), Math.max(1, h), BufferedImage.TYPE_INT_ARGB);
            if (drawn != null) {
                Graphics2D g = bigger.createGraphics();
                g.drawImage(drawn, 0, 0, null);
                g.dispose();
            }
            drawn = bigger;
        }
        Graphics2D g = drawn.createGraphics();
        applyHints(g);
        o.paint(g);
        g.dispose();
    }

    void clearDrawn() {
        drawn = null;
    }

    /**
     * The last frame the program showed, the canvas as it was then, which the views show in place of the
     * objects as they are; null while the window shows its objects live.
     */
    public BufferedImage frame() {
        return frame;
    }

    void setFrame(BufferedImage frame) {
        this.frame = frame;
    }

    /**
     * Paints what a canvas of the size given shows now: the last frame the program showed, when it shows
     * frames, else the background and the objects as they are.
     */
    public void paintShown(Graphics2D g, int canvasWidth, int canvasHeight) {
        if (frame == null) {
            paintCanvas(g, canvasWidth, canvasHeight);
            return;
        }
        g.setColor(background);
        g.fillRect(0, 0, canvasWidth, canvasHeight);
        g.drawImage(frame, 0, 0, null);
    }

    /**
     * Paints what a canvas of the size given shows, background first: what a view that shows interactors as
     * controls of its own paints below them.
     */
    public void paintCanvas(Graphics2D g, int canvasWidth, int canvasHeight) {
        g.setColor(background);
        g.fillRect(0, 0, canvasWidth, canvasHeight);
        paint(g);
    }

    /**
     * Paints what the canvas shows, over a background the view has painted: the kept pixels, then the top
     * compound. Interactors are not painted; a view shows them as controls of its own.
     */
    public void paint(Graphics2D g) {
        applyHints(g);
        if (drawn != null) {
            g.drawImage(drawn, 0, 0, null);
        }
        top.paint(g);
    }
}
