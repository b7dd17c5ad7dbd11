// Sound with the real back end under a virtual X server: a program that plays a sound goes on as if it had
// been heard, and where the machine has no audio device the back end says so once, in one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/on_screen.h"

namespace {

// A person at the window of the test program "plays_sound", who only waits until the program has played
// its beep twice.
const char* const personSource = R"java(
public class Person {
    public static void main(String[] args) throws Exception {
        Screen.start(args);
        if (!Screen.await(30, () -> Screen.count("played 2") > 0)) {
            Screen.fail("the program did not get past playing its sound");
        }
        System.out.println("done");
    }
}
)java";

TEST(SoundOnScreen, AProgramPlaysASoundAndGoesOnAndAMachineWithoutAudioSaysSoOnceInOneLine) {
    SessionOnScreen session = runSessionOnScreen("test-plays_sound", personSource);
    if (!session.skipped.empty()) {
        GTEST_SKIP() << session.skipped;
    }
    EXPECT_EQ(session.result.status, 0) << session.result.out << session.result.err << session.report;
    EXPECT_EQ(session.result.out, "done\ntest-plays_sound ended with 0\n") << session.result.err << session.report;
    EXPECT_NE(session.report.find("missing: createSound: Cannot open sound file no-such-sound.wav\nplayed 2\n"),
              std::string::npos)
        << session.report;
    // The machine that runs the tests may have a sound card or not: nothing, or the one line, either way.
    std::vector<std::string> complaints = backEndComplaints(session.report);
    if (!complaints.empty()) {
        EXPECT_EQ(complaints,
                  std::vector<std::string>{"kiv.jar: there is no audio device to play sounds on, so none is heard"});
    }
}

}  // namespace
