import java.awt.AWTException;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.Toolkit;
import java.awt.event.KeyEvent;
import java.awt.image.BufferedImage;
import java.io.File;
import javax.imageio.ImageIO;

/**
 * A screenshot of the gallery's canvas in its Swing window under a virtual X server: waits until the window
 * shows its red rectangle and its runner, takes the canvas (whose top left is 20 and 50 pixels above and to
 * the left of the red rectangle) as a PNG file, then closes the window with Ctrl+W.
 * Usage: java SwingShot.java OUTPUT.png WIDTH HEIGHT. Exits 77 where no display can be reached.
 */
public class SwingShot {
    public static void main(String[] args) throws Exception {
        Robot robot;
        try {
            robot = new Robot();
        } catch (AWTException | UnsupportedOperationException e) {
            System.out.println("no display: " + e);
            System.exit(77);
            return;
        }
        int width = Integer.parseInt(args[1]);
        int height = Integer.parseInt(args[2]);
        Rectangle screen = new Rectangle(Toolkit.getDefaultToolkit().getScreenSize());
        Point rect = null;
        for (int i = 0; i < 300 && rect == null; i++) {
            BufferedImage shot = robot.createScreenCapture(screen);
            rect = shows(shot, 0xFFFF00) ? find(shot, 0xFF0000) : null;
            Thread.sleep(100);
        }
        if (rect == null) {
            System.out.println("the gallery never showed its red rectangle and its runner");
            System.exit(1);
        }
        // A moment for the last repaint after the layout settled.
        Thread.sleep(500);
        BufferedImage canvas = robot.createScreenCapture(new Rectangle(rect.x - 20, rect.y - 50, width, height));
        ImageIO.write(canvas, "png", new File(args[0]));
        robot.keyPress(KeyEvent.VK_CONTROL);
        robot.keyPress(KeyEvent.VK_W);
        robot.keyRelease(KeyEvent.VK_W);
        robot.keyRelease(KeyEvent.VK_CONTROL);
        System.out.println("shot");
    }

    static boolean shows(BufferedImage shot, int rgb) {
        for (int y = 0; y < shot.getHeight(); y++) {
            for (int x = 0; x < shot.getWidth(); x++) {
                if ((shot.getRGB(x, y) & 0xFFFFFF) == rgb) {
                    return true;
                }
            }
        }
        return false;
    }

    /** The top-left corner of a 70 by 50 block of the colour. */
    static Point find(BufferedImage shot, int rgb) {
        for (int y = 0; y + 49 < shot.getHeight(); y++) {
            for (int x = 0; x + 69 < shot.getWidth(); x++) {
                if ((shot.getRGB(x, y) & 0xFFFFFF) == rgb && (shot.getRGB(x + 69, y + 49) & 0xFFFFFF) == rgb) {
                    return new Point(x, y);
                }
            }
        }
        return null;
    }
}
