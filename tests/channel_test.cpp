/*
 * Tests the line protocol between the program and its back end: commands go out as lines, and
 * replies come back mixed with events. Most tests give launch a script of steps for the peer, then
 * call sendCommand and one of readResult, readReplyLine or expectOk. Those that lose the
 * connection run in a child process, because the channel ends the program. The CommandLine tests
 * at the end need no peer and check only how the text of a command is built.
 */
#include "internal/protocol/channel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <locale>
#include <memory>
#include <string>
#include <thread>

#include "core/error.h"
#include "internal/os/file_system.h"
#include "internal/protocol/command_line.h"
#include "internal/protocol/event_queue.h"
#include "support/fake_backend.h"
#include "support/peer_link.h"
#include "support/scripted_peer.h"
#if !defined(_WIN32)
#include "support/terminal.h"
#endif

namespace {

// A regular expression, so the parentheses and the dot are escaped. The newline and the dollar
// sign at its end require that no reason follows the command, unlike the message for an over-long
// line, which adds one.
const char lostConnection[] = "Error: Lost the connection to the back end \\(java -jar kiv\\.jar\\)\n$";

}  // namespace

// Under wine the stand-in is a Linux program behind the relay, which hears the jar and its folder by their
// Linux names.
#if !defined(_WIN32)
std::string currentDirectory() {
    // Gives the empty text when the folder cannot be found out, and drops the reason.
    std::string path, failure;
    return os::currentDirectory(path, failure) ? path : "";
}

using ChannelLaunch = FakeBackEndTest;

// The list that recorded() returns is not used, since no command is sent. What counts is how the
// process was started: exactly three arguments, in this order, and the folder of the test itself.
TEST_F(ChannelLaunch, StartsJavaWithTheJarAndTheProgramNameInTheWorkingDirectory) {
    launch({});
    recorded();
    EXPECT_EQ(backEnd.arguments(), (std::vector<std::string>{"-jar", backEnd.jar(), "channel-test"}));
    EXPECT_EQ(backEnd.directory(), currentDirectory());
    EXPECT_EQ(backEnd.errors(), "");
}
#endif

// The peer is a thread of this process, and a child forked beside a thread may inherit a lock it held:
// the death tests run their statement in a fresh process of their own instead.
class Channel : public PeerTest {
protected:
    // In this style the child runs the test again from its beginning, so the launch before an
    // EXPECT_EXIT happens in the child as well. Google Test restores its flags after each test,
    // which is why this is set in SetUp.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// An empty command is not dropped: it arrives as an empty line between its neighbours.
TEST_F(Channel, CommandsArriveAsWholeLinesInTheOrderSent) {
    launch({});
    sendCommand("GWindow.clear(\"0x1\")");
    sendCommand("");
    sendCommand("GObject.setColor(\"0x2\", \"RED\")");
    EXPECT_EQ(recorded(),
              (std::vector<std::string>{"GWindow.clear(\"0x1\")", "", "GObject.setColor(\"0x2\", \"RED\")"}));
}

// The prefix must stand at the very start and in lower case. Thus Result: with a capital and a
// result: behind a blank are both passed over, like an unknown event, an event without a name and
// an empty line.
TEST_F(Channel, ReadResultSkipsEventsAndOtherLinesUntilTheResult) {
    launch({"expect Test.ask()", "send event:noSuchEvent()", "send hello", "send Result:not this",
            "send  result:nor this", "send event:", "send ", "reply 42"});
    sendCommand("Test.ask()");
    EXPECT_EQ(readResult(), "42");
    EXPECT_EQ(errors(), "");
}

// The queue outlives a single test, so it is emptied first. The two ticks must already be in it
// when readResult returns, 1.5 before 2.5, while the line that starts with a capital Event: is
// ignored and leaves the size at two.
TEST_F(Channel, EventLinesBeforeAResultAreQueuedInArrivalOrderBeforeItIsReturned) {
    while (!eventQueue().isEmpty()) eventQueue().dequeue();
    launch({"expect Test.ask()", "send event:timerTicked(\"0x1\", 1.5)", "send hello",
            "send Event:timerTicked(\"0x3\", 9)", "send event:timerTicked(\"0x2\", 2.5)", "reply done"});
    sendCommand("Test.ask()");
    EXPECT_EQ(readResult(), "done");
    ASSERT_EQ(eventQueue().size(), 2);
    EXPECT_EQ(eventQueue().dequeue().time, 1.5);
    EXPECT_EQ(eventQueue().dequeue().time, 2.5);
}

// Only the first result: is cut off, so result:result:twice gives result:twice. Blanks, a carriage
// return and colons in the rest belong to the text.
TEST_F(Channel, ResultTextIsEverythingAfterThePrefixUnchanged) {
    const std::pair<const char*, std::string> cases[] = {
        {"reply ", ""},
        {"reply ok\\r", "ok\r"},
        {"reply a:b, \\042c\\042", "a:b, \"c\""},
        {"reply   padded  ", "  padded  "},
        {"send result:result:twice", "result:twice"},
    };
    std::vector<std::string> steps;
    // Each case adds an expect step and its answer, so five cases make a script of ten steps,
    // which the loop below then goes through in the same order.
    for (const auto& [step, expected] : cases) steps = steps + std::vector<std::string>{"expect Test.ask()", step};
    launch(steps);
    for (const auto& [step, expected] : cases) {
        sendCommand("Test.ask()");
        EXPECT_EQ(readResult(), expected) << step;
    }
}

// This call returns a line as it came, with no search for a prefix. Both lines may arrive in one
// read, so whatever follows the first newline has to be kept for the next call.
TEST_F(Channel, ReadReplyLineKeepsACarriageReturnAndKeepsTheNextLineForTheNextRead) {
    launch({"expect Test.ask()", "send first\\r", "send second"});
    sendCommand("Test.ask()");
    EXPECT_EQ(readReplyLine(), "first\r");
    EXPECT_EQ(readReplyLine(), "second");
}

// The failing reply is read to its end before the error is raised. Otherwise the next command
// would get the remains of an old answer, which the last pair of calls would reveal.
TEST_F(Channel, ExpectOkRaisesAnyOtherResultAndTheChannelStaysUsable) {
    launch({"expect Test.a()", "reply ok", "expect Test.b()", "reply ok\\r", "expect Test.c()",
            "reply Could not load image", "expect Test.d()", "reply ok"});
    sendCommand("Test.a()");
    EXPECT_NO_THROW(expectOk());
    for (const char* command : {"Test.b()", "Test.c()"}) {
        sendCommand(command);
        try {
            expectOk();
            // Reached only if expectOk returned normally; without it a wrongly accepted reply
            // would pass unnoticed.
            ADD_FAILURE() << command << " was taken for ok";
        } catch (const ErrorException& ex) {
            EXPECT_EQ(ex.getMessage(), std::string(command) == "Test.b()" ? "ok\r" : "Could not load image");
        }
    }
    sendCommand("Test.d()");
    EXPECT_NO_THROW(expectOk());
}

// The event before the end of output must not count as the answer, nor may the end of output give
// an empty result.
TEST_F(Channel, ABackEndThatClosesItsOutputWhileAReplyIsAwaitedEndsTheProgramWithAnError) {
    launch({"expect Test.ask()", "send event:noSuchEvent()", "close"});
    EXPECT_EXIT(
        {
            sendCommand("Test.ask()");
            readResult();
        },
        testing::ExitedWithCode(1), lostConnection);
}

// The \c step leaves the line without its newline, and such a piece must not be returned as a
// reply. The program ends with its own status 1, not with the 3 of the back end.
TEST_F(Channel, ABackEndThatExitsWhileAReplyIsAwaitedEndsTheProgramWithAnError) {
    launch({"expect Test.ask()", "send partial line without newline\\c", "exit 3"});
    EXPECT_EXIT(
        {
            sendCommand("Test.ask()");
            readResult();
        },
        testing::ExitedWithCode(1), lostConnection);
}

TEST_F(Channel, AReplyLineLongerThan64MiBEndsTheProgramWithTheReasonWhileTheBackEndGoesOnWriting) {
    EXPECT_EXIT(
        {
            auto far = std::make_shared<PeerLink>();
            if (!far->connected()) std::_Exit(2);
            // The back end writes a line of 64 MiB and a byte, then waits ten seconds before it ends the line.
            std::thread backEnd([far] {
                std::string block(1024 * 1024, 'x');
                far->write("result:");
                // These blocks come to 67,108,864 bytes. With the seven of the prefix and the
                // extra x, the line holds 67,108,872 before its newline.
                for (int i = 0; i < 64; i++) far->write(block);
                far->write("x");
                // For these ten seconds the line is over the limit but has no end, so a reader
                // that measured only finished lines would still be waiting.
                std::this_thread::sleep_for(std::chrono::seconds(10));
                far->write("\n");
            });
            backEnd.detach();
            readResult();
        },
        testing::ExitedWithCode(1),
        "Error: Lost the connection to the back end \\(java -jar kiv\\.jar\\): a reply line is longer than 64 MiB\n$");
}

// One write may still succeed after the back end has gone, so commands are sent until one fails.
// Death by a broken pipe signal would not satisfy ExitedWithCode.
TEST_F(Channel, AWriteToABackEndThatHasExitedEndsTheProgramWithAnErrorNotASignal) {
    launch({"exit 0"});
    EXPECT_EXIT(
        {
            for (;;) sendCommand("Test.spam()");
        },
        testing::ExitedWithCode(1), lostConnection);
}

#if !defined(_WIN32)
TEST(ChannelTrace, PextraceBeginningWithTInAnyCaseTracesTheTrafficOnTheTerminal) {
    // Lines received are marked <- and commands sent ->. The first is the back end's ready line,
    // so tracing has to be on before the first command goes out.
    const std::string trace = "<- ready:kiv.jar\n"
                              "-> PEXConsole.print(\"Word: \")\n"
                              "-> PEXConsole.getLine()\n"
                              "<- event:noSuchEvent()\n"
                              "<- result:\n"
                              "-> PEXConsole.print(\"Goodbye!\")\n"
                              "-> PEXConsole.println()\n";
    const std::pair<const char*, std::string> cases[] = {
        {"True", trace}, {"TRUE", trace}, {"t", trace}, {"yes", ""}, {"1", ""}, {"", ""},
    };
    for (const auto& [value, expected] : cases) {
        FakeBackEnd backEnd({"expect PEXConsole.getLine()", "send event:noSuchEvent()", "reply "});
        TerminalResult result = runInTerminal(binPath("test-echo"), {}, backEnd.options({{"PEXTRACE", value}}));
        EXPECT_EQ(result.status, 0) << value;
        EXPECT_EQ(result.transcript, expected) << value;
    }
}
#endif

// The name is passed with its opening parenthesis, and str() adds the closing one, also when there
// are no arguments.
TEST(CommandLine, ArgumentsAreSeparatedByACommaAndABlankAndClosedByAParenthesis) {
    EXPECT_EQ(CommandLine("GWindow.getScreenWidth(").str(), "GWindow.getScreenWidth()");
    EXPECT_EQ(CommandLine("GObject.setLocation(").integer(1).integer(-2).str(), "GObject.setLocation(1, -2)");
}

// Six digits turn 123456789 into 1.23457e+08. A million needs seven digits before the point and so
// switches to an exponent, while 300 gets no decimal point.
TEST(CommandLine, RealsUseSixSignificantDigitsInGeneralNotation) {
    const std::pair<double, const char*> cases[] = {
        {300, "300"},     {0.5, "0.5"},     {2.0 / 3, "0.666667"},      {1e6, "1e+06"}, {0.1, "0.1"}, {100, "100"},
        {1e-05, "1e-05"}, {-2.25, "-2.25"}, {123456789, "1.23457e+08"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CommandLine("X(").real(value).str(), "X(" + std::string(text) + ")");
}

TEST(CommandLine, IntegersBooleansAndIdsHaveTheirOwnForms) {
    int object = 0;
    std::ostringstream pointer;
    pointer << static_cast<const void*>(&object);
    EXPECT_EQ(CommandLine("X(").integer(-3).boolean(true).boolean(false).id(&object).str(),
              "X(-3, true, false, \"" + pointer.str() + "\")");
    // How a stream prints a pointer is left to the library, so the 0x form is checked separately
    // from the comparison above.
    EXPECT_EQ(pointer.str().substr(0, 2), "0x");
}

// Escaping uses octal for the quote, 042, and for the byte 0xff, 377. Empty texts still produce
// their pair of quotes in both forms.
TEST(CommandLine, EscapedTextsAreQuotedWithBackslashEscapesAndRawTextsAreWrittenUnchanged) {
    EXPECT_EQ(CommandLine("X(").escaped("a\"b\tc\\d\ne\xff").str(), "X(\"a\\042b\\tc\\\\d\\ne\\377\")");
    EXPECT_EQ(CommandLine("X(").raw("a\tb 'c' \xff", "op").str(), "X(\"a\tb 'c' \xff\")");
    EXPECT_EQ(CommandLine("X(").escaped("").raw("", "op").str(), "X(\"\", \"\")");
}

// The operation's name is given to raw() only for the message; it does not appear in the command.
TEST(CommandLine, ARawTextThatWouldChangeTheLineIsRefusedWithAnErrorNamingTheOperation) {
    for (const char* text : {"say \"hi\"", "C:\\dir", "two\nlines"}) {
        try {
            CommandLine("GLabel.create(").raw(text, "createGLabel");
            ADD_FAILURE() << text << " was sent";
        } catch (const ErrorException& ex) {
            EXPECT_EQ(ex.getMessage(),
                      "createGLabel: Can't send a text holding a double quote, a backslash or a newline");
        }
    }
}

namespace {

// Groups digits in threes with a period and writes a comma for the decimal point.
struct GroupingPunctuation : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds one character of value 3, not the digit, and so asks for groups of three.
    std::string do_grouping() const override { return "\3"; }
    std::string do_truename() const override { return "yes"; }
};

}  // namespace

TEST(CommandLine, NumbersAndBooleansIgnoreTheProgramsGlobalLocale) {
    // The locale owns the facet and deletes it, so there is no matching delete here. Text that
    // followed this locale would show 1.234.567, 1.234,5 and yes.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GroupingPunctuation));
    std::string line = CommandLine("X(").integer(1234567).real(1234.5).boolean(true).str();
    // The old locale is put back before the check, so the rest of the test program formats numbers
    // as before.
    std::locale::global(previous);
    EXPECT_EQ(line, "X(1234567, 1234.5, true)");
}
