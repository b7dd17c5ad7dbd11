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
import java.util.Map;
import java.util.regex.*;

public class Person {
    public static void main(String[] args) throws Exception {
        Screen.start(args);
        Map<String, Rectangle> at = Screen.controlsOnScreen(4, 0x12AB34);
        Rectangle button = at.get("button");
        Rectangle box = at.get("box");
        Rectangle slider = at.get("slider");
        Rectangle field = at.get("field");

        Screen.click(button);
        if (!Screen.await(20, () -> Screen.count("seen button") > 0)) {
            Screen.fail("the click on the button was not seen");
        }
        Screen.click(box);
        if (!Screen.await(20, () -> Screen.count("seen box") > 0)) {
            Screen.fail("the tick of the box was not seen");
        }
        int y = slider.y + slider.height / 2;
        Screen.robot.mouseMove(slider.x + slider.width / 2, y);
        Screen.robot.mousePress(InputEvent.BUTTON1_DOWN_MASK);
        for (int step = 1; step <= 20; step++) {
            Screen.robot.mouseMove(slider.x + slider.width / 2 + step * slider.width * 2 / 5 / 20, y);
        }
        Screen.robot.mouseRelease(InputEvent.BUTTON1_DOWN_MASK);
        if (!Screen.await(20, () -> largestSliderValue() >= 70)) {
            Screen.fail("the slider was not seen moving far enough: " + largestSliderValue());
        }
        boolean typed = false;
        for (int attempt = 0; attempt < 5 && !typed; attempt++) {
            Screen.click(field);
            Thread.sleep(300);
            Screen.press(KeyEvent.VK_CONTROL, KeyEvent.VK_A);
            Screen.press(KeyEvent.VK_H);
            Screen.press(KeyEvent.VK_I);
            Screen.press(KeyEvent.VK_ENTER);
            typed = Screen.await(10, () -> Screen.lines().contains("seen field enter hi"));
        }
        if (!typed) {
            Screen.fail("the text typed into the field was not seen");
        }
        System.out.println("done");
    }

    static int largestSliderValue() {
        int largest = -1;
        Pattern p = Pattern.compile("seen slider slide (\\d+)");
        for (String line : Screen.lines()) {
            Matcher m = p.matcher(line);
            if (m.matches()) {
                largest = Math.max(largest, Integer.parseInt(m.group(1)));
            }
        }
        return largest;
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
