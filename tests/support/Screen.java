import java.awt.AWTException;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.Toolkit;
import java.awt.event.InputEvent;
import java.awt.image.BufferedImage;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.Collection;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.BooleanSupplier;

/**
 * What a person in an on-screen session (on_screen.h) does with the screen and the program's report, for the
 * Person classes of the tests, which are compiled with it: looks at the report, waits for lines in it, finds
 * the controls on the screen by the square of a marker colour in the canvas's top-left corner
 * (tests/programs/on_screen.h draws it), and clicks and types with a robot.
 */
public final class Screen {
    public static Robot robot;
    static Path report;

    private Screen() {}

    /** Takes the report's name from the arguments and a robot; exits 77 where Java cannot reach a display. */
    public static void start(String[] args) {
        try {
            robot = new Robot();
        } catch (AWTException | UnsupportedOperationException e) {
            System.out.println("no display: " + e);
            System.exit(77);
        }
        robot.setAutoDelay(20);
        report = Paths.get(args[0]);
    }

    /** The report's lines so far. */
    public static List<String> lines() {
        try {
            return Files.readAllLines(report);
        } catch (Exception notYet) {
            return List.of();
        }
    }

    public static long count(String prefix) {
        return lines().stream().filter(l -> l.startsWith(prefix)).count();
    }

    /** Where each control stands on the canvas, from the report's lines "at NAME X Y WIDTH HEIGHT". */
    private static Map<String, Rectangle> controls() {
        Map<String, Rectangle> at = new HashMap<>();
        for (String line : lines()) {
            String[] f = line.split(" ");
            if (f.length == 6 && f[0].equals("at")) {
                at.put(f[1], new Rectangle((int) Double.parseDouble(f[2]), (int) Double.parseDouble(f[3]),
                        (int) Double.parseDouble(f[4]), (int) Double.parseDouble(f[5])));
            }
        }
        return at;
    }

    /**
     * Where each control stands on the screen, once the report has said where the given number of controls
     * stand on the canvas and the canvas shows them, its corner marked by the colour; fails the person when
     * either does not happen within a minute.
     */
    public static Map<String, Rectangle> controlsOnScreen(int count, int marker) throws InterruptedException {
        if (!await(60, () -> count("at ") == count)) {
            fail("the program never said where its " + count + " controls stand");
        }
        Map<String, Rectangle> at = controls();
        Point[] canvas = new Point[1];
        if (!await(60, () -> (canvas[0] = canvasShowing(marker, at.values())) != null)) {
            fail("the window never showed its corner square and its " + count + " controls");
        }
        Map<String, Rectangle> onScreen = new HashMap<>();
        at.forEach((name, r) -> onScreen.put(name, onScreen(canvas[0], r)));
        return onScreen;
    }

    public static boolean await(int seconds, BooleanSupplier done) throws InterruptedException {
        for (int i = 0; i < seconds * 10; i++) {
            if (done.getAsBoolean()) {
                return true;
            }
            Thread.sleep(100);
        }
        return done.getAsBoolean();
    }

    /**
     * The screen point of the canvas's top-left corner, once a 20-pixel square of the marker colour and every
     * control show there; null before.
     */
    private static Point canvasShowing(int marker, Collection<Rectangle> controls) {
        BufferedImage shot = robot.createScreenCapture(new Rectangle(Toolkit.getDefaultToolkit().getScreenSize()));
        for (int y = 0; y + 19 < shot.getHeight(); y++) {
            for (int x = 0; x + 19 < shot.getWidth(); x++) {
                if (rgb(shot, x, y) == marker && rgb(shot, x + 19, y + 19) == marker) {
                    Point corner = new Point(x, y);
                    return controls.stream().allMatch(c -> painted(shot, onScreen(corner, c))) ? corner : null;
                }
            }
        }
        return null;
    }

    // Whether anything but the canvas's white shows within the rectangle.
    private static boolean painted(BufferedImage shot, Rectangle r) {
        for (int y = r.y; y < r.y + r.height && y < shot.getHeight(); y++) {
            for (int x = r.x; x < r.x + r.width && x < shot.getWidth(); x++) {
                if (rgb(shot, x, y) != 0xFFFFFF) {
                    return true;
                }
            }
        }
        return false;
    }

    private static int rgb(BufferedImage shot, int x, int y) {
        return shot.getRGB(x, y) & 0xFFFFFF;
    }

    private static Rectangle onScreen(Point canvas, Rectangle r) {
        return new Rectangle(canvas.x + r.x, canvas.y + r.y, r.width, r.height);
    }

    public static void click(Rectangle r) {
        robot.mouseMove(r.x + r.width / 2, r.y + r.height / 2);
        robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
        robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
    }

    /** Presses the keys in order and lets them go in the reverse order. */
    public static void press(int... keys) {
        for (int key : keys) {
            robot.keyPress(key);
        }
        for (int i = keys.length - 1; i >= 0; i--) {
            robot.keyRelease(keys[i]);
        }
    }

    public static void fail(String why) {
        System.out.println(why);
        System.exit(1);
    }
}
