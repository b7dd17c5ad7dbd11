// Takes an example's picture for the manual from the screen: run as "java Photographer.java picture.png
// [action...]" on a virtual X server without a window manager, where the example's window is the only thing
// on a black screen. It waits until the window has shown and stopped growing, does what a person would,
// waits for the window to settle, and saves what the window shows below its menu bar: the canvas and the
// controls in the window's border regions.
//
// Actions, in the canvas's coordinates:
//   drag X,Y X,Y ...   presses the mouse at the first point, moves through the others, and lets go
//   whole              saves the whole window instead, for a window with no canvas and no menu bar: a
//                      dialog's (alone as the first action)
// Exits 77 where Java cannot reach a display, and 1 when no window with a canvas shows.
import java.awt.AWTException;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.Toolkit;
import java.awt.event.InputEvent;
import java.awt.image.BufferedImage;
import java.io.File;
import javax.imageio.ImageIO;

public class Photographer {
    static Robot robot;

    public static void main(String[] args) throws Exception {
        try {
            robot = new Robot();
        } catch (AWTException | UnsupportedOperationException e) {
            System.err.println("Photographer: no display: " + e);
            System.exit(77);
        }
        robot.setAutoDelay(10);
        Rectangle window = settledWindow();
        if (window == null) {
            System.err.println("Photographer: no window showed on the screen");
            System.exit(1);
        }
        boolean whole = args.length > 1 && args[1].equals("whole");
        int canvasTop = whole ? 0 : belowMenuBar(robot.createScreenCapture(window));
        if (canvasTop < 0) {
            System.err.println("Photographer: the window's canvas does not show below its menu bar");
            System.exit(1);
        }
        for (int i = whole ? 2 : 1; i < args.length; i++) {
            switch (args[i]) {
                case "drag":
                    int top = window.y + canvasTop;
                    Point at = null;
                    while (i + 1 < args.length && args[i + 1].contains(",")) {
                        String[] xy = args[++i].split(",");
                        Point to = new Point(window.x + Integer.parseInt(xy[0]),
                                top + Integer.parseInt(xy[1]));
                        if (at == null) {
                            robot.mouseMove(to.x, to.y);
                            robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
                        } else {
                            moveSmoothly(at, to);
                        }
                        at = to;
                    }
                    robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
                    break;
                default:
                    System.err.println("Photographer: unknown action " + args[i]);
                    System.exit(2);
            }
        }
        // Out of the picture, so that no pointer or hover shows in it.
        robot.mouseMove(1000, 750);
        Thread.sleep(1000);
        BufferedImage shot = robot.createScreenCapture(window);
        ImageIO.write(shot.getSubimage(0, canvasTop, shot.getWidth(), shot.getHeight() - canvasTop), "png",
                new File(args[0]));
    }

    // The first row of the canvas: the menu bar's rows are shades of grey, and the canvas's top-right corner
    // is white in every example. -1 when no such row comes.
    static int belowMenuBar(BufferedImage shot) {
        for (int y = 0; y < shot.getHeight(); y++) {
            if ((shot.getRGB(shot.getWidth() - 2, y) & 0xFFFFFF) == 0xFFFFFF) {
                return y;
            }
        }
        return -1;
    }

    // Moves the mouse in steps of a few pixels, as a hand would, so that a drag reports every stretch.
    static void moveSmoothly(Point from, Point to) {
        int steps = Math.max(1, (int) Math.ceil(from.distance(to) / 3));
        for (int s = 1; s <= steps; s++) {
            robot.mouseMove(from.x + (to.x - from.x) * s / steps, from.y + (to.y - from.y) * s / steps);
        }
    }

    static BufferedImage screen() {
        return robot.createScreenCapture(new Rectangle(Toolkit.getDefaultToolkit().getScreenSize()));
    }

    // The window once it has kept the same place and size for a second, or null after a minute without.
    static Rectangle settledWindow() throws InterruptedException {
        Rectangle last = null;
        int sameFor = 0;
        for (int tries = 0; tries < 600; tries++) {
            Rectangle now = windowOn(screen());
            sameFor = now != null && now.equals(last) ? sameFor + 1 : 0;
            if (sameFor == 10) {
                return now;
            }
            last = now;
            Thread.sleep(100);
        }
        return null;
    }

    // The smallest rectangle holding every pixel that is not black, or null on a black screen.
    static Rectangle windowOn(BufferedImage shot) {
        int left = Integer.MAX_VALUE, top = Integer.MAX_VALUE, right = -1, bottom = -1;
        for (int y = 0; y < shot.getHeight(); y++) {
            for (int x = 0; x < shot.getWidth(); x++) {
                if ((shot.getRGB(x, y) & 0xFFFFFF) != 0) {
                    left = Math.min(left, x);
                    right = Math.max(right, x);
                    top = Math.min(top, y);
                    bottom = Math.max(bottom, y);
                }
            }
        }
        return right < 0 ? null : new Rectangle(left, top, right - left + 1, bottom - top + 1);
    }
}
