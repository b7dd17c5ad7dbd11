// The colour-mixer example against the stand-in back end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/fake_backend.h"
#include "support/process.h"

namespace {

using Lines = std::vector<std::string>;

const Lines labelMeasured = {"expect GLabel.getGLabelSize(",  "reply GDimension(40, 16)",
                             "expect GLabel.getFontAscent(",  "reply 12",
                             "expect GLabel.getFontDescent(", "reply 4"};

// The replies to one painting: the three sliders' values and whether the box is ticked.
Lines mixed(const std::string& red, const std::string& green, const std::string& blue, const std::string& filled) {
    return {"expect GSlider.getValue(", "reply " + red,  "expect GSlider.getValue(",     "reply " + green,
            "expect GSlider.getValue(", "reply " + blue, "expect GCheckBox.isSelected(", "reply " + filled};
}

// The id, with its quotes, in the first line that begins with the prefix, or "" when there is none.
std::string firstIdOf(const Lines& lines, const std::string& prefix) {
    for (const std::string& line : lines) {
        if (line.rfind(prefix, 0) == 0) {
            std::size_t open = line.find('"');
            return line.substr(open, line.find('"', open + 1) - open + 1);
        }
    }
    return "";
}

TEST(ColourMixer, PaintsTheSquareInTheSlidersMixAndPaintsItAgainAfterEveryActionEvent) {
    // The stand-in cannot know the controls' ids, so its event names an unknown one, which the mixer takes
    // for a slider's or the box's: anything but the Random button's.
    FakeBackEnd backEnd(labelMeasured + labelMeasured + labelMeasured + mixed("255", "160", "0", "true") +
                        Lines{"expect GEvent.waitForEvent(", "send event:actionPerformed(\"0x1\", \"\", 1)", "reply "} +
                        mixed("0", "0", "255", "false") +
                        Lines{"expect GEvent.waitForEvent(", "send event:lastWindowClosed"});
    ProcessResult result = runProcess(binPath("colour-mixer"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    Lines lines = backEnd.commands();
    std::string square = firstIdOf(lines, "GRect.create(");
    ASSERT_NE(square, "");

    Lines painted;
    for (const std::string& line : lines) {
        for (const char* command : {"GObject.setColor(", "GObject.setFillColor(", "GObject.setFilled("}) {
            if (line.rfind(command + square, 0) == 0) {
                painted.push_back(line);
            }
        }
    }
    EXPECT_EQ(painted,
              (Lines{"GObject.setColor(" + square + ", \"#FFA000\")",
                     "GObject.setFillColor(" + square + ", \"#FFA000\")", "GObject.setFilled(" + square + ", true)",
                     "GObject.setColor(" + square + ", \"#0000FF\")",
                     "GObject.setFillColor(" + square + ", \"#0000FF\")", "GObject.setFilled(" + square + ", false)"}));
    std::string window = firstIdOf(lines, "GWindow.create(");
    for (const char* control : {"GCheckBox.create(", "GButton.create("}) {
        std::string line = "GWindow.addToRegion(" + window + ", " + firstIdOf(lines, control) + ", \"SOUTH\")";
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GEvent.waitForEvent(16)"), 2);
}

}  // namespace
