package kiv.swing;

import java.awt.Rectangle;
import java.util.List;

/**
 * Where the console window opens when the program's graphics windows are already on the screen: beside
 * them, so that it covers none of them. The first side with room wins, in the order right, left, below,
 * above; a side with room for a narrower (or lower) console, but no less than a usable one, takes a console
 * cut to fit. With no room anywhere the window manager chooses, as it does when no graphics window is shown.
 */
final class Placement {
    /** The gap left between the console and the windows it stands beside. */
    static final int GAP = 8;
    /** The smallest console worth cutting to fit: about 40 columns by 10 lines. */
    static final int MIN_WIDTH = 320;
    static final int MIN_HEIGHT = 200;

    private Placement() {}

    /**
     * The console's bounds beside the windows, within the screen's usable area, for a console that would
     * like the size given; null when no side has room for a usable console, or there are no windows.
     */
    static Rectangle beside(Rectangle screen, List<Rectangle> windows, int width, int height) {
        if (windows.isEmpty()) {
            return null;
        }
        Rectangle all = new Rectangle(windows.get(0));
        for (Rectangle w : windows) {
            all.add(w);
        }
        int h = Math.min(height, screen.height);
        int top = clamp(all.y, screen.y, screen.y + screen.height - h);
        int right = screen.x + screen.width - (all.x + all.width + GAP);
        if (right >= MIN_WIDTH) {
            return new Rectangle(all.x + all.width + GAP, top, Math.min(width, right), h);
        }
        int left = all.x - GAP - screen.x;
        if (left >= MIN_WIDTH) {
            int w = Math.min(width, left);
            return new Rectangle(all.x - GAP - w, top, w, h);
        }
        int w = Math.min(width, screen.width);
        int x = clamp(all.x, screen.x, screen.x + screen.width - w);
        int below = screen.y + screen.height - (all.y + all.height + GAP);
        if (below >= MIN_HEIGHT) {
            return new Rectangle(x, all.y + all.height + GAP, w, Math.min(height, below));
        }
        int above = all.y - GAP - screen.y;
        if (above >= MIN_HEIGHT) {
            int hh = Math.min(height, above);
            return new Rectangle(x, all.y - GAP - hh, w, hh);
        }
        return null;
    }

    private static int clamp(int value, int low, int high) {
        return Math.max(low, Math.min(value, Math.max(low, high)));
    }
}
