import java.awt.AWTException;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.Toolkit;
import java.awt.datatransfer.DataFlavor;
import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;
import java.awt.image.BufferedImage;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.io.BufferedReader;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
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

    private static final Pattern WINDOW = Pattern.compile("\"(.*)\":.* (\\d+)x(\\d+)[+-]-?\\d+[+-]-?\\d+ +([+-]-?\\d+)([+-]-?\\d+)$");

    /**
     * Where the first window whose title ends with the text stands on the screen (its content, below the
     * window manager's frame), as xwininfo tells it; null when there is none. A window of a few pixels is
     * one not yet shown.
     */
    public static Rectangle windowEndingWith(String titleEnd) {
        try {
            Process p = new ProcessBuilder("xwininfo", "-root", "-tree").redirectErrorStream(true).start();
            try (BufferedReader r = new BufferedReader(new InputStreamReader(p.getInputStream(), StandardCharsets.UTF_8))) {
                String line;
                while ((line = r.readLine()) != null) {
                    Matcher m = WINDOW.matcher(line.trim());
                    if (m.find() && m.group(1).endsWith(titleEnd)) {
                        Rectangle w = new Rectangle(Integer.parseInt(m.group(4)), Integer.parseInt(m.group(5)),
                                Integer.parseInt(m.group(2)), Integer.parseInt(m.group(3)));
                        if (w.width > 20 && w.height > 20) {
                            return w;
                        }
                    }
                }
            }
        } catch (Exception e) {
            fail("xwininfo: " + e);
        }
        return null;
    }

    /**
     * The window's place once a window whose title ends with the text is on the screen and has stayed in one
     * place for half a second (a window manager may move a window after it first shows); fails after a
     * minute.
     */
    public static Rectangle awaitWindow(String titleEnd) throws InterruptedException {
        Rectangle[] found = new Rectangle[2];
        boolean settled = await(60, () -> {
            found[0] = found[1];
            found[1] = windowEndingWith(titleEnd);
            robot.delay(400);
            return found[1] != null && found[1].equals(found[0]);
        });
        if (!settled) {
            fail("no window's title ends with \"" + titleEnd + "\", or it did not stay in one place");
        }
        return found[1];
    }

    /**
     * The text the window shows, as a person takes it: a click inside, near its bottom right corner, where a
     * smaller window beside it is least likely to lie over it, Ctrl+A to select it all and Ctrl+C to copy it,
     * then the clipboard read; fails the person when nothing comes within half a minute.
     */
    public static String copiedText(Rectangle window) throws InterruptedException {
        long until = System.nanoTime() + 30_000_000_000L;
        Rectangle corner = new Rectangle(window.x + window.width - 60, window.y + window.height - 60, 20, 20);
        while (System.nanoTime() < until) {
            click(corner);
            press(KeyEvent.VK_CONTROL, KeyEvent.VK_A);
            press(KeyEvent.VK_CONTROL, KeyEvent.VK_C);
            robot.delay(300);
            try {
                String text = (String) Toolkit.getDefaultToolkit().getSystemClipboard().getData(DataFlavor.stringFlavor);
                if (text != null && !text.isEmpty()) {
                    return text;
                }
            } catch (Exception notYet) {
                // The clipboard's owner has not answered yet.
            }
        }
        fail("nothing could be copied from the window at " + window);
        return null;
    }

    /** How many pixels within the rectangle have each of red, green and blue within the tolerance of the colour's. */
    public static int pixelsNear(Rectangle r, int colour, int tolerance) {
        BufferedImage shot = robot.createScreenCapture(r);
        int count = 0;
        for (int y = 0; y < shot.getHeight(); y++) {
            for (int x = 0; x < shot.getWidth(); x++) {
                int p = rgb(shot, x, y);
                boolean near = true;
                for (int shift = 0; shift <= 16; shift += 8) {
                    near &= Math.abs(((p >> shift) & 0xFF) - ((colour >> shift) & 0xFF)) <= tolerance;
                }
                if (near) {
                    count++;
                }
            }
        }
        return count;
    }

    public static void fail(String why) {
        System.out.println(why);
        System.exit(1);
    }
}
