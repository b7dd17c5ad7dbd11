package kiv.test;

import java.awt.AWTException;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.Robot;
import java.awt.Toolkit;
import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;
import java.awt.image.BufferedImage;

/**
 * A person at the virtual screen: types, clicks and looks, through the X server, so that the windows under
 * test see real input events. Every action waits until the screen has taken it in.
 */
final class Person {
    final Robot robot;

    Person() {
        try {
            robot = new Robot();
        } catch (AWTException e) {
            throw new Skipped("no way to send input here: " + e.getMessage());
        }
        robot.setAutoDelay(15);
    }

    void type(String text) {
        for (char c : text.toCharArray()) {
            if (c == '\n') {
                key(KeyEvent.VK_ENTER);
            } else if (Character.isUpperCase(c)) {
                robot.keyPress(KeyEvent.VK_SHIFT);
                key(KeyEvent.getExtendedKeyCodeForChar(Character.toLowerCase(c)));
                robot.keyRelease(KeyEvent.VK_SHIFT);
            } else {
                key(KeyEvent.getExtendedKeyCodeForChar(c));
            }
        }
        robot.waitForIdle();
    }

    void key(int code) {
        robot.keyPress(code);
        robot.keyRelease(code);
    }

    /** A key pressed with the menu shortcut modifier, such as Ctrl+W. */
    void shortcut(int code) {
        int modifier = (Toolkit.getDefaultToolkit().getMenuShortcutKeyMaskEx() & InputEvent.META_DOWN_MASK) != 0
                ? KeyEvent.VK_META : KeyEvent.VK_CONTROL;
        robot.keyPress(modifier);
        key(code);
        robot.keyRelease(modifier);
        robot.waitForIdle();
    }

    void click(Point p) {
        click(p, InputEvent.BUTTON1_DOWN_MASK);
    }

    /** A click with the button of that mask, such as InputEvent.BUTTON3_DOWN_MASK for the right one. */
    void click(Point p, int button) {
        robot.mouseMove(p.x, p.y);
        robot.mousePress(button);
        robot.mouseRelease(button);
        robot.waitForIdle();
    }

    BufferedImage screen() {
        return robot.createScreenCapture(new Rectangle(Toolkit.getDefaultToolkit().getScreenSize()));
    }

    /** The first screen pixel, in reading order, of exactly this colour, waiting for it to appear; or null. */
    Point find(int rgb, long millis) {
        long until = System.currentTimeMillis() + millis;
        do {
            BufferedImage s = screen();
            for (int y = 0; y < s.getHeight(); y++) {
                for (int x = 0; x < s.getWidth(); x++) {
                    if ((s.getRGB(x, y) & 0xFFFFFF) == rgb) {
                        return new Point(x, y);
                    }
                }
            }
            robot.delay(100);
        } while (System.currentTimeMillis() < until);
        return null;
    }

    /**
     * How many screen pixels have exactly this colour once the screen has settled: the same count on two
     * looks in a row, half a second apart, with a window besides the one of that colour shown (the console's
     * white). Fails when the screen does not settle in time.
     */
    int settledCount(int rgb, long millis) {
        long until = System.currentTimeMillis() + millis;
        int last = -1;
        do {
            BufferedImage s = screen();
            int count = 0;
            boolean white = false;
            for (int y = 0; y < s.getHeight(); y++) {
                for (int x = 0; x < s.getWidth(); x++) {
                    int p = s.getRGB(x, y) & 0xFFFFFF;
                    count += p == rgb ? 1 : 0;
                    white |= p == 0xFFFFFF;
                }
            }
            if (white && count == last) {
                return count;
            }
            last = white ? count : -1;
            robot.delay(500);
        } while (System.currentTimeMillis() < until);
        throw new AssertionError("the screen did not settle within " + millis + " ms");
    }

    /**
     * Waits until a new window covers a good part of what the screen showed before (a caret's blink is no
     * such change), then a moment more for it to take the keyboard; fails when none appears in time.
     */
    void waitForNewWindow(BufferedImage before, long millis) {
        waitForScreen(before, millis, true, "no new window appeared");
    }

    /**
     * Waits until the screen shows again what it showed before a window opened over it, then a moment more for
     * the keyboard to come back to the window below; fails when the screen does not return in time.
     */
    void waitForWindowGone(BufferedImage before, long millis) {
        waitForScreen(before, millis, false, "the screen did not return to what it showed");
    }

    private void waitForScreen(BufferedImage before, long millis, boolean covered, String failure) {
        long until = System.currentTimeMillis() + millis;
        do {
            if (covered == (changedSamples(before, screen()) > 2000)) {
                robot.waitForIdle();
                pause(500);
                return;
            }
            robot.delay(100);
        } while (System.currentTimeMillis() < until);
        throw new AssertionError(failure + " within " + millis + " ms");
    }

    /** How many pixels of a sample, every fourth in both directions, differ between two screens. */
    static int changedSamples(BufferedImage before, BufferedImage now) {
        int changed = 0;
        for (int y = 0; y < now.getHeight(); y += 4) {
            for (int x = 0; x < now.getWidth(); x += 4) {
                if (now.getRGB(x, y) != before.getRGB(x, y)) {
                    changed++;
                }
            }
        }
        return changed;
    }

    static void pause(long millis) {
        try {
            Thread.sleep(millis);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
