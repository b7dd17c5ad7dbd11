// The interactor classes with the real back end under a virtual X server: a person uses each control, and
// the program takes every event with the right source, action command and value.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "support/on_screen.h"

namespace {

// A person at the window of the test program "controls": reads from the program's report where each control
// stands on the canvas, finds the canvas by its green corner square, then clicks the button, ticks the box,
// drags the slider to the right and types "hi" and Enter into the text field. After each step it waits
// until the program reports the event, and fails when it does not in time. Keys can be lost while a bare X
// server without a window manager moves the focus, so the typing is tried again, replacing what was typed.
// Exits 77 where Java cannot reach a display.
const char* const personSource = R"java(
import java.awt.*;
import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;
import java.awt.image.BufferedImage;
import java.nio.file.*;
import java.util.*;
import java.util.List;
import java.util.function.BooleanSupplier;
import java.util.regex.*;

public class Person {
    static final int MARKER = 0x12AB34;
    static Robot robot;
    static Path report;

    public static void main(String[] args) throws Exception {
        try {
            robot = new Robot();
        } catch (AWTException | UnsupportedOperationException e) {
            System.out.println("no display: " + e);
            System.exit(77);
        }
        robot.setAutoDelay(20);
        report = Paths.get(args[0]);
        if (!await(60, () -> count("at ") == 4)) {
            fail("the program never said where its controls stand");
        }
        Map<String, Rectangle> at = new HashMap<>();
        for (String line : lines()) {
            String[] f = line.split(" ");
            if (f.length == 6 && f[0].equals("at")) {
                at.put(f[1], new Rectangle((int) Double.parseDouble(f[2]), (int) Double.parseDouble(f[3]),
                        (int) Double.parseDouble(f[4]), (int) Double.parseDouble(f[5])));
            }
        }
        Point[] canvas = new Point[1];
        if (!await(60, () -> (canvas[0] = canvasShowing(at.values())) != null)) {
            fail("the window never showed its corner square and its four controls");
        }
        Rectangle button = onScreen(canvas[0], at.get("button"));
        Rectangle box = onScreen(canvas[0], at.get("box"));
        Rectangle slider = onScreen(canvas[0], at.get("slider"));
        Rectangle field = onScreen(canvas[0], at.get("field"));

        click(button);
        if (!await(20, () -> count("seen button") > 0)) {
            fail("the click on the button was not seen");
        }
        click(box);
        if (!await(20, () -> count("seen box") > 0)) {
            fail("the tick of the box was not seen");
        }
        int y = slider.y + slider.height / 2;
        robot.mouseMove(slider.x + slider.width / 2, y);
        robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
        for (int step = 1; step <= 20; step++) {
            robot.mouseMove(slider.x + slider.width / 2 + step * slider.width * 2 / 5 / 20, y);
        }
        robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
        if (!await(20, () -> largestSliderValue() >= 70)) {
            fail("the slider was not seen moving far enough: " + largestSliderValue());
        }
        boolean typed = false;
        for (int attempt = 0; attempt < 5 && !typed; attempt++) {
            click(field);
            Thread.sleep(300);
            press(KeyEvent.VK_CONTROL, KeyEvent.VK_A);
            press(KeyEvent.VK_H);
            press(KeyEvent.VK_I);
            press(KeyEvent.VK_ENTER);
            typed = await(10, () -> lines().contains("seen field enter hi"));
        }
        if (!typed) {
            fail("the text typed into the field was not seen");
        }
        System.out.println("done");
    }

    static List<String> lines() {
        try {
            return Files.readAllLines(report);
        } catch (Exception notYet) {
            return List.of();
        }
    }

    static long count(String prefix) {
        return lines().stream().filter(l -> l.startsWith(prefix)).count();
    }

    static int largestSliderValue() {
        int largest = -1;
        Pattern p = Pattern.compile("seen slider slide (\\d+)");
        for (String line : lines()) {
            Matcher m = p.matcher(line);
            if (m.matches()) {
                largest = Math.max(largest, Integer.parseInt(m.group(1)));
            }
        }
        return largest;
    }

    static boolean await(int seconds, BooleanSupplier done) throws InterruptedException {
        for (int i = 0; i < seconds * 10; i++) {
            if (done.getAsBoolean()) {
                return true;
            }
            Thread.sleep(100);
        }
        return done.getAsBoolean();
    }

    // The screen point of the canvas's top-left corner, once the corner square and every control show there.
    static Point canvasShowing(Collection<Rectangle> controls) {
        BufferedImage shot = robot.createScreenCapture(new Rectangle(Toolkit.getDefaultToolkit().getScreenSize()));
        for (int y = 0; y + 19 < shot.getHeight(); y++) {
            for (int x = 0; x + 19 < shot.getWidth(); x++) {
                if (rgb(shot, x, y) == MARKER && rgb(shot, x + 19, y + 19) == MARKER) {
                    Point corner = new Point(x, y);
                    return controls.stream().allMatch(c -> painted(shot, onScreen(corner, c))) ? corner : null;
                }
            }
        }
        return null;
    }

    // Whether anything but the canvas's white shows within the rectangle.
    static boolean painted(BufferedImage shot, Rectangle r) {
        for (int y = r.y; y < r.y + r.height && y < shot.getHeight(); y++) {
            for (int x = r.x; x < r.x + r.width && x < shot.getWidth(); x++) {
                if (rgb(shot, x, y) != 0xFFFFFF) {
                    return true;
                }
            }
        }
        return false;
    }

    static int rgb(BufferedImage shot, int x, int y) {
        return shot.getRGB(x, y) & 0xFFFFFF;
    }

    static Rectangle onScreen(Point canvas, Rectangle r) {
        return new Rectangle(canvas.x + r.x, canvas.y + r.y, r.width, r.height);
    }

    static void click(Rectangle r) {
        robot.mouseMove(r.x + r.width / 2, r.y + r.height / 2);
        robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
        robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
    }

    // Presses the keys in order and lets them go in the reverse order.
    static void press(int... keys) {
        for (int key : keys) {
            robot.keyPress(key);
        }
        for (int i = keys.length - 1; i >= 0; i--) {
            robot.keyRelease(keys[i]);
        }
    }

    static void fail(String why) {
        System.out.println(why);
        System.exit(1);
    }
}
)java";

TEST(InteractorsOnScreen, EachControlAPersonUsesFiresAnEventWithItselfAsSourceAndItsCommandAndValue) {
    SessionOnScreen session = runSessionOnScreen("test-controls", personSource);
    if (!session.skipped.empty()) {
        GTEST_SKIP() << session.skipped;
    }
    EXPECT_EQ(session.result.status, 0) << session.result.out << session.result.err << session.report;
    EXPECT_EQ(session.result.out, "done\ntest-controls ended with 0\n") << session.result.err << session.report;

    // Where the four controls stand, with the sizes the back end gave them, and then the events: a line for
    // another source, or a complaint of the back end's (which shares the program's standard error), fails.
    // The slider reports on every step of the drag, and lost keys may have made the field fire before.
    std::regex expected("at button 40 40 [0-9]+ [0-9]+\n"
                        "at box 40 100 [0-9]+ [0-9]+\n"
                        "at slider 40 160 [0-9]+ [0-9]+\n"
                        "at field 40 220 [0-9]+ [0-9]+\n"
                        "seen button press\n"
                        "seen box Tick ticked\n"
                        "(seen slider slide (5[1-9]|[6-9][0-9]|100)\n)+"
                        "(seen field enter [^\n]*\n)*"
                        "seen field enter hi\n");
    EXPECT_TRUE(std::regex_match(session.report, expected)) << session.report;
}

}  // namespace
