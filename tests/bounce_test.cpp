// The bounce demo against the stand-in back end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_backend.h"
#include "support/process.h"

namespace {

using Lines = std::vector<std::string>;

const Lines labelMetrics = {"expect GLabel.getGLabelSize(",  "reply GDimension(200, 16)",
                            "expect GLabel.getFontAscent(",  "reply 12",
                            "expect GLabel.getFontDescent(", "reply 4"};

int countOf(const Lines& lines, const std::string& prefix) {
    int found = 0;
    for (const std::string& line : lines) {
        if (line.rfind(prefix, 0) == 0) {
            found++;
        }
    }
    return found;
}

TEST(Bounce, MovesTheBallOnEveryTickAndEndsWhenItsWindowCloses) {
    // The stand-in cannot know the timer's id, so it answers the first wait with the ticks of an unknown
    // timer, which the demo treats as ticks all the same, then closes an unknown window.
    FakeBackEnd backEnd(labelMetrics + Lines{"expect GEvent.waitForEvent(", "send event:timerTicked(\"0x1\", 1)",
                                             "send event:timerTicked(\"0x1\", 2)", "reply ",
                                             "expect GEvent.waitForEvent(", "send event:windowClosed(\"0x2\", 3)",
                                             "reply "});
    ProcessResult result = runProcess(binPath("bounce"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    Lines lines = backEnd.commands();
    EXPECT_EQ(countOf(lines, "GWindow.setTitle("), 1);
    EXPECT_EQ(countOf(lines, "GTimer.startTimer("), 1);
    EXPECT_EQ(countOf(lines, "GEvent.waitForEvent(448)"), 2);
    // Two steps after the ball was placed at the centre.
    EXPECT_EQ(countOf(lines, "GObject.setLocation("), 4);
    EXPECT_EQ(countOf(lines, "GTimer.stopTimer("), 1);
    EXPECT_EQ(countOf(lines, "GTimer.deleteTimer("), 1);
}

TEST(Bounce, EndsWithStatusZeroWhenTheBackEndsLastWindowCloses) {
    FakeBackEnd backEnd(labelMetrics +
                        Lines{"expect GEvent.waitForEvent(", "send event:lastWindowClosed", "expect NeverSent"});
    ProcessResult result = runProcess(binPath("bounce"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(countOf(backEnd.commands(), "GTimer.stopTimer("), 0);
}

}  // namespace
