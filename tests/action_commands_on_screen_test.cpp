// Action commands with the real back end under a virtual X server: a person clicks four buttons, and each
// event brings the program its button's command byte for byte, though the commands hold a double quote, a
// backslash, a control byte and a character of several bytes, each followed by a digit.
#include <gtest/gtest.h>

#include <string>

#include "support/on_screen.h"

namespace {

// A person at the window of the test program "action-commands": reads where the four buttons stand, finds the
// canvas by its green corner square, and clicks each button in turn, waiting until the program reports it.
const char* const personSource = R"java(
import java.awt.*;
import java.util.Map;

public class Person {
    public static void main(String[] args) throws Exception {
        Screen.start(args);
        Map<String, Rectangle> at = Screen.controlsOnScreen(4, 0x12AB34);
        for (int i = 1; i <= 4; i++) {
            String seen = "seen " + i + " ";
            Screen.click(at.get(Integer.toString(i)));
            if (!Screen.await(20, () -> Screen.count(seen) > 0)) {
                Screen.fail("the click on button " + i + " was not seen");
            }
        }
        System.out.println("done");
    }
}
)java";

}  // namespace

TEST(ActionCommandsOnScreen, EachCommandReachesTheProgramByteForByteThoughItHoldsAQuoteABackslashAControlByteOrUtf8) {
    SessionOnScreen session = runSessionOnScreen("test-action_commands", personSource);
    if (!session.skipped.empty()) {
        GTEST_SKIP() << session.skipped;
    }
    EXPECT_EQ(session.result.status, 0) << session.result.out << session.result.err << session.report;
    EXPECT_EQ(session.result.out, "done\ntest-action_commands ended with 0\n") << session.report;
    // Size "2", C:\dir\1, ctl, byte 1 and 5, Pay, the euro sign and 1.
    const std::string expected = "seen 1 53697a6520223222\n"
                                 "seen 2 433a5c6469725c31\n"
                                 "seen 3 63746c0135\n"
                                 "seen 4 50617920e282ac31\n";
    std::string::size_type events = session.report.find("seen ");
    ASSERT_NE(events, std::string::npos) << session.report;
    EXPECT_EQ(session.report.substr(events), expected) << "and no complaint of the back end";
}
