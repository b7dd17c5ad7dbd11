// The gallery demo against the stand-in back end: the scene it builds, how it answers a person's clicks,
// keys and controls and its timer's ticks, and how it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "support/fake_backend.h"
#include "support/on_screen.h"
#include "support/process.h"

namespace {

using Lines = std::vector<std::string>;

const Lines labelMeasured = {"expect GLabel.getGLabelSize(", "reply GDimension(60, 16)"};
const Lines fontMeasured =
    labelMeasured + Lines{"expect GLabel.getFontAscent(", "reply 12", "expect GLabel.getFontDescent(", "reply 4"};

// The replies the gallery waits for while it builds its scene: the status line is made, the picture
// loaded, the big label made and given its font, the caption made and then set to each of the ten
// class names in turn.
Lines sceneReplies() {
    // The order is that of the gallery's own requests, so a label created earlier or later in the
    // gallery means moving its block here. The second and third blocks after the picture's reply
    // both belong to one sequence of making a label and giving it a font, as each of those steps
    // asks for the size, ascent and descent again.
    Lines steps = fontMeasured + Lines{"expect GImage.create(", "reply GDimension(70, 50)"} + fontMeasured +
                  fontMeasured + fontMeasured;
    // Ten matches the list of class names in the first test; a kind of object added to the gallery
    // needs one more round here, or the replies for the later steps would be out of place.
    for (int i = 0; i < 10; i++) {
        steps = steps + labelMeasured;
    }
    return steps;
}

// The id in the first pair of double quotes of a command line, with its quotes.
std::string idIn(const std::string& line) {
    // The line must hold a quoted id: without a quote, substr throws. For GImage.create("0x5",
    // "gallery.png") the result is "0x5", quotes included, so that it can be put straight into an
    // expected command and cannot match the front part of a longer id.
    std::size_t open = line.find('"');
    return line.substr(open, line.find('"', open + 1) - open + 1);
}

// The id of the nth object (from 1) whose create command begins with the prefix; fails the test if none.
std::string nthId(const Lines& lines, const std::string& prefix, int n) {
    for (const std::string& line : lines) {
        // The search is tied to position 0, so GRect.create( does not match inside another
        // command. The count goes down only for lines that match, because && skips the decrement
        // for the others; with n = 2 the first match leaves 1 and the second reaches 0.
        if (line.rfind(prefix, 0) == 0 && --n == 0) {
            return idIn(line);
        }
    }
    // This failure does not stop the test, so a quoted id that no object has is returned to keep
    // the later string handling working.
    ADD_FAILURE() << "no such command: " << prefix;
    return "\"?\"";
}

// The commands sent after the first request for events.
Lines afterFirstWait(const Lines& lines) {
    for (std::size_t i = 0; i < lines.size(); i++) {
        if (lines[i].rfind("GEvent.waitForEvent(", 0) == 0) {
            // The added 1 leaves out the wait itself. A later wait stays in the result, and a run
            // that never waited gives an empty list.
            return Lines(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.end());
        }
    }
    return {};
}

// Whether the line is the pattern, where "<colour>" in the pattern stands for any colour of the palette.
bool matches(const std::string& line, const std::string& pattern) {
    static const std::set<std::string> palette = {"#FF0000", "#FFC800", "#00FF00", "#00FFFF",
                                                  "#0000FF", "#FF00FF", "#999999", "#000000"};
    std::size_t hole = pattern.find("<colour>");
    if (hole == std::string::npos) {
        return line == pattern;
    }
    // The placeholder has 8 characters and a colour such as #FFC800 has 7, so the line must be one
    // shorter than the pattern. For GObject.setColor("0x4", "<colour>") the hole is at 25 and 2
    // characters follow it, so a matching line has 25 + 7 + 2 = 34.
    std::size_t rest = pattern.size() - hole - 8;
    // The length is compared first: it guarantees that the colour and the tail lie inside the line
    // before substr and compare reach for them.
    return line.size() == hole + 7 + rest && line.compare(0, hole, pattern, 0, hole) == 0 &&
           palette.count(line.substr(hole, 7)) == 1 && line.compare(hole + 7, rest, pattern, hole + 8, rest) == 0;
}

// The ids of the scene's objects, read from the create commands in the order the gallery makes them.
struct Ids {
    // The numbers count creations of one class across the whole scene. The first GRect is the red
    // rectangle, the second and third are the house's walls and door; the first GCompound is the
    // window's own and the second is the house. Creating another object of such a class earlier in
    // the gallery shifts the numbers after it, and the names would then point at the wrong objects
    // without a failure here.
    explicit Ids(const Lines& lines)
        : window(nthId(lines, "GWindow.create(", 1)), top(nthId(lines, "GCompound.create(", 1)),
          status(nthId(lines, "GLabel.create(", 1)), rect(nthId(lines, "GRect.create(", 1)),
          roundRect(nthId(lines, "GRoundRect.create(", 1)), raised(nthId(lines, "G3DRect.create(", 1)),
          oval(nthId(lines, "GOval.create(", 1)), arc(nthId(lines, "GArc.create(", 1)),
          star(nthId(lines, "GPolygon.create(", 1)), line(nthId(lines, "GLine.create(", 1)),
          house(nthId(lines, "GCompound.create(", 2)), walls(nthId(lines, "GRect.create(", 2)),
          roof(nthId(lines, "GPolygon.create(", 2)), door(nthId(lines, "GRect.create(", 3)),
          picture(nthId(lines, "GImage.create(", 1)), hello(nthId(lines, "GLabel.create(", 2)),
          caption(nthId(lines, "GLabel.create(", 3)), runner(nthId(lines, "GArc.create(", 2)),
          text(nthId(lines, "GTextField.create(", 1)), font(nthId(lines, "GChooser.create(", 1)),
          shuffle(nthId(lines, "GButton.create(", 1)), run(nthId(lines, "GCheckBox.create(", 1)),
          speed(nthId(lines, "GSlider.create(", 1)), timer(nthId(lines, "GTimer.create(", 1)) {}

    std::string window, top, status, rect, roundRect, raised, oval, arc, star, line, house, walls, roof, door, picture,
        hello, caption, runner, text, font, shuffle, run, speed, timer;
};

// A person at the real back end's window under a virtual X server with a window manager: finds the red rectangle on the screen,
// clicks it, waits until it shows the next colour, and closes the window with Ctrl+W. Exits 77 where
// Java cannot reach a display.
const char* const personSource = R"java(
import java.awt.*;
import java.awt.event.InputEvent;
import java.awt.event.KeyEvent;
import java.awt.image.BufferedImage;

public class Person {
    public static void main(String[] args) throws Exception {
        Robot robot = null;
        try {
            robot = new Robot();
        } catch (AWTException | UnsupportedOperationException e) {
            System.out.println("no display: " + e);
            System.exit(77);
        }
        Rectangle screen = new Rectangle(Toolkit.getDefaultToolkit().getScreenSize());
        // The yellow runner moves only once the timer runs, after the controls have pushed the canvas down.
        boolean running = false;
        for (int i = 0; i < 200 && !running; i++) {
            running = shows(robot.createScreenCapture(screen), 0xFFFF00);
            Thread.sleep(100);
        }
        Point rect = find(robot.createScreenCapture(screen), 0xFF0000);
        if (!running || rect == null) {
            fail("the gallery never showed its red rectangle and its runner");
        }
        int x = rect.x + 35;
        int y = rect.y + 25;
        robot.mouseMove(x, y);
        robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
        robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
        int seen = 0;
        for (int i = 0; i < 100 && seen != 0xFFC800; i++) {
            Thread.sleep(100);
            seen = robot.getPixelColor(x, y).getRGB() & 0xFFFFFF;
        }
        if (seen != 0xFFC800) {
            fail(String.format("the clicked rectangle shows #%06X", seen));
        }
        System.out.println("painted");
        robot.keyPress(KeyEvent.VK_CONTROL);
        robot.keyPress(KeyEvent.VK_W);
        robot.keyRelease(KeyEvent.VK_W);
        robot.keyRelease(KeyEvent.VK_CONTROL);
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

    // The top-left corner of a 70 by 50 block of the colour.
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

    static void fail(String why) {
        System.out.println(why);
        System.exit(1);
    }
}
)java";

// Runs the gallery as a separate process against a scripted back end and hands its commands to the
// test. The scene's replies are put in front, so a test's steps begin with the gallery's first
// wait for an event.
class Gallery : public testing::Test {
protected:
    // Runs the gallery with the scene's replies followed by the steps.
    Lines run(const Lines& steps) {
        // Has to stay alive until the commands are read, as the process is started with its
        // options and its record is used afterwards.
        FakeBackEnd backEnd(sceneReplies() + steps);
        ProcessResult result = runProcess(binPath("gallery"), {}, backEnd.options());
        // Both checks apply to each scripted test: the program ends normally, and the back end
        // reports no error. Neither stops the run, so the commands are still returned for the
        // test's own comparisons.
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(backEnd.errors(), "");
        return backEnd.commands();
    }
};

TEST_F(Gallery, ShowsEveryKindOfObjectInItsCellWithItsClassNameDrawnBelowIt) {
    Lines lines = run({"expect GEvent.waitForEvent(", "send event:lastWindowClosed"});
    Ids id(lines);
    auto sent = [&](const std::string& line) { return std::count(lines.begin(), lines.end(), line) == 1; };

    EXPECT_TRUE(sent("GImage.create(" + id.picture + ", \"gallery.png\")"));
    EXPECT_TRUE(sent("GWindow.setTitle(" + id.window + ", \"Gallery\")"));
    // Every object's bounding box starts at the corner of its cell, whatever its kind measures from.
    EXPECT_TRUE(sent("GObject.setLocation(" + id.rect + ", 20, 50)"));
    EXPECT_TRUE(sent("GObject.setLocation(" + id.star + ", 20, 168.89)")) << "its top point is above its start";
    EXPECT_TRUE(sent("GObject.setLocation(" + id.hello + ", 420, 162)"));
    for (const std::string& gobj : {id.status, id.rect, id.roundRect, id.raised, id.oval, id.arc, id.star, id.line,
                                    id.house, id.picture, id.hello, id.runner}) {
        EXPECT_TRUE(sent("GCompound.add(" + id.top + ", " + gobj + ")")) << gobj;
    }
    for (const std::string& gobj : {id.walls, id.roof, id.door}) {
        EXPECT_TRUE(sent("GCompound.add(" + id.house + ", " + gobj + ")")) << gobj;
    }

    Lines captions;
    for (const std::string& line : lines) {
        if (line.rfind("GLabel.setLabel(" + id.caption, 0) == 0 || line.rfind("GWindow.draw(", 0) == 0) {
            captions.push_back(line);
        }
    }
    Lines expected;
    for (const char* name :
         {"GRect", "GRoundRect", "G3DRect", "GOval", "GArc", "GPolygon", "GLine", "GCompound", "GImage", "GLabel"}) {
        expected.push_back("GLabel.setLabel(" + id.caption + ", \"" + name + "\")");
        expected.push_back("GWindow.draw(" + id.window + ", " + id.caption + ")");
    }
    EXPECT_EQ(captions, expected);

    for (const std::string& line :
         {"GWindow.addToRegion(" + id.window + ", " + id.text + ", \"NORTH\")",
          "GWindow.addToRegion(" + id.window + ", " + id.font + ", \"NORTH\")",
          "GWindow.addToRegion(" + id.window + ", " + id.shuffle + ", \"SOUTH\")",
          "GWindow.addToRegion(" + id.window + ", " + id.run + ", \"SOUTH\")",
          "GWindow.addToRegion(" + id.window + ", " + id.speed + ", \"SOUTH\")",
          "GChooser.addItem(" + id.font + ", \"Monospaced-italic-16\")", "GCheckBox.setSelected(" + id.run + ", true)",
          "GTimer.startTimer(" + id.timer + ")"}) {
        EXPECT_TRUE(sent(line)) << line;
    }
    EXPECT_EQ(afterFirstWait(lines), Lines{}) << "the last window's closing ends the program at once";
}

TEST_F(Gallery, AnswersClicksKeysTicksAndEveryControlWithTheChangesTheyAskFor) {
    Lines lines = run(Lines{"expect GEvent.waitForEvent(", "send event:mouseClicked(\"0x1\", 1, 0, 55, 75)",
                            "send event:keyTyped(\"0x1\", 2, 0, 97, 65)", "send event:timerTicked(\"0x1\", 3)",
                            "send event:actionPerformed(\"0x1\", \"shuffle\", 4)",
                            "send event:actionPerformed(\"0x1\", \"run\", 5)",
                            "send event:actionPerformed(\"0x1\", \"speed\", 6)",
                            "send event:actionPerformed(\"0x1\", \"say\", 7)",
                            "send event:actionPerformed(\"0x1\", \"font\", 8)", "reply "} +
                      labelMeasured + labelMeasured +
                      Lines{"expect GCheckBox.isSelected(", "reply false", "expect GSlider.getValue(", "reply 7"} +
                      labelMeasured + Lines{"expect GTextField.getText(", "reply Hi there"} + labelMeasured +
                      Lines{"expect GChooser.getSelectedItem(", "reply Monospaced-italic-16"} + fontMeasured +
                      Lines{"expect GEvent.waitForEvent(", "send event:actionPerformed(\"0x1\", \"run\", 9)",
                            "send event:timerTicked(\"0x1\", 10)", "reply ", "expect GCheckBox.isSelected(",
                            "reply true", "expect GEvent.waitForEvent(", "send event:lastWindowClosed"});
    Ids id(lines);
    Lines expected = {// A click on the red rectangle turns it to the palette's next colour and says what was hit.
                      "GObject.setColor(" + id.rect + ", \"#FFC800\")",
                      "GLabel.setLabel(" + id.status + ", \"You clicked the GRect.\")",
                      "GLabel.getGLabelSize(" + id.status + ")", "GLabel.setLabel(" + id.status + ", \"You typed a.\")",
                      "GLabel.getGLabelSize(" + id.status + ")",
                      // The first tick: the mouth closed, one step of the starting speed.
                      "GArc.setStartAngle(" + id.runner + ", 0)", "GArc.setSweepAngle(" + id.runner + ", 360)",
                      "GObject.setLocation(" + id.runner + ", -36, 255)"};
    // Shuffling paints every object, the house's parts with it.
    for (const std::string& gobj : {id.rect, id.roundRect, id.raised, id.oval, id.arc, id.star, id.line, id.house,
                                    id.walls, id.roof, id.door, id.picture, id.hello}) {
        expected.push_back("GObject.setColor(" + gobj + ", \"<colour>\")");
    }
    expected = expected +
               Lines{"GCheckBox.isSelected(" + id.run + ")", "GTimer.stopTimer(" + id.timer + ")",
                     "GSlider.getValue(" + id.speed + ")", "GLabel.setLabel(" + id.status + ", \"Speed 7.\")",
                     "GLabel.getGLabelSize(" + id.status + ")", "GTextField.getText(" + id.text + ")",
                     "GLabel.setLabel(" + id.hello + ", \"Hi there\")", "GLabel.getGLabelSize(" + id.hello + ")",
                     "GChooser.getSelectedItem(" + id.font + ")",
                     "GLabel.setFont(" + id.hello + ", \"Monospaced-italic-16\")",
                     "GLabel.getGLabelSize(" + id.hello + ")", "GLabel.getFontAscent(" + id.hello + ")",
                     "GLabel.getFontDescent(" + id.hello + ")", "GEvent.waitForEvent(752)",
                     "GCheckBox.isSelected(" + id.run + ")", "GTimer.startTimer(" + id.timer + ")",
                     // The second tick: the mouth a little open, a step of the new speed.
                     "GArc.setStartAngle(" + id.runner + ", 6)", "GArc.setSweepAngle(" + id.runner + ", 348)",
                     "GObject.setLocation(" + id.runner + ", -29, 255)", "GEvent.waitForEvent(752)"};

    Lines got = afterFirstWait(lines);
    ASSERT_EQ(got.size(), expected.size()) << testing::PrintToString(got);
    for (std::size_t i = 0; i < got.size(); i++) {
        EXPECT_TRUE(matches(got[i], expected[i])) << "line " << i << ": " << got[i] << "\n  expected " << expected[i];
    }
}

TEST_F(Gallery, ClosingItsWindowStopsTheTimerAndDeletesEveryObjectItMade) {
    // The point (5, 5) lies left of and above the first cell, whose corner is (20, 50), so no
    // object is hit. No size reply is scripted for it, as the status line should not change. The
    // window's closing differs from the last window's event: here the gallery still has to clean
    // up by itself.
    Lines lines = run({"expect GEvent.waitForEvent(", "send event:mouseClicked(\"0x1\", 1, 0, 5, 5)",
                       "send event:windowClosed(\"0x2\", 2)", "reply "});
    Ids id(lines);
    Lines got = afterFirstWait(lines);
    // Stops the test when nothing was sent, because front() on an empty vector is undefined.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), "GTimer.stopTimer(" + id.timer + ")") << "a click on empty space changes nothing";

    std::set<std::string> made;
    std::set<std::string> deleted;
    for (const std::string& line : lines) {
        std::size_t dot = line.find('.');
        // Windows and timers are left out because they are not removed by GObject.delete; the
        // timer has its own check at the end.
        if (line.find(".create(") == dot && line.rfind("GWindow.", 0) != 0 && line.rfind("GTimer.", 0) != 0) {
            made.insert(idIn(line));
        } else if (line.rfind("GObject.delete(", 0) == 0) {
            deleted.insert(idIn(line));
        }
    }
    made.erase(id.top);  // the window's own compound lives as long as the program
    // Of the 24 ids in Ids, the window, its compound and the timer do not count, which leaves 21:
    // sixteen drawn objects, with the house's parts and the caption, and five controls.
    EXPECT_EQ(made.size(), 21u);
    // Equality works both ways: an object left undeleted fails, and so does the deletion of an id
    // that was not created. As sets they leave the order of deletion free.
    EXPECT_EQ(deleted, made);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GTimer.deleteTimer(" + id.timer + ")"), 1);
}

// Uses the real back end in place of the scripted one, with the Java program above acting as the
// person at the window.
TEST(GalleryOnScreen, PaintsTheClickedRectangleAndEndsWithStatusZeroWhenItsWindowIsClosed) {
    SessionOnScreen session = runSessionOnScreen("gallery", personSource);
    // A skip leaves the test at once, so the checks below run only for a session that took place.
    if (!session.skipped.empty()) {
        GTEST_SKIP() << session.skipped;
    }
    EXPECT_EQ(session.result.status, 0) << session.result.out << session.result.err << session.report;
    // The person prints "painted" only after seeing the new colour and before pressing Ctrl+W. The
    // whole output is compared, so a message from the person's fail method shows up here as a
    // difference.
    EXPECT_EQ(session.result.out, "painted\ngallery ended with 0\n") << session.result.err << session.report;
    EXPECT_EQ(backEndComplaints(session.report), Lines{}) << "the gallery shares its standard error with kiv.jar";
}

}  // namespace
