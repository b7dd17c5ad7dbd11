// The mistakes of a beginner's first weeks, run as the student runs the program: in console mode, where the
// console window is all they look at, and on the terminal. Each ends with everything printed before it, then
// one "Error: " line in their terms, in the console (as an error line) and on standard error alike, and a
// status other than 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/fake_backend.h"
#include "support/on_screen.h"
#include "support/process.h"
#include "support/terminal.h"

namespace {

using Lines = std::vector<std::string>;

struct Mistake {
    std::string name;     // what MISTAKE says to tests/programs/mistakes.cpp
    int status;           // the exit status
    std::string message;  // the error line, without "Error: "
    // In a build whose library has the sanitizers, the end of the report of UndefinedBehaviorSanitizer's
    // that comes first, from inside the library's code; empty when the mistake ends as without them.
    std::string sanitizerReport = "";
    // What the run prints after "and after ": the prompts of a reading loop.
    std::string printed = "";
    // Whether the mistake can happen in console mode; the end of input cannot, since a console that ends
    // ends the program.
    bool inConsole = true;
    // The stand-in back end's script, for a mistake that waits for its answer.
    Lines script = {};
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool librarySanitized = true;
#else
constexpr bool librarySanitized = false;
#endif

// Whether the sanitizers built into the library report the mistake first.
bool reportedBySanitizer(const Mistake& mistake) {
    return librarySanitized && !mistake.sanitizerReport.empty();
}

// Whether the line is the one the console shows, and standard error's first, for the mistake in this build.
bool isErrorLine(const Mistake& mistake, const std::string& line) {
    if (!reportedBySanitizer(mistake)) return line == "Error: " + mistake.message;
    std::string end = ": runtime error: " + mistake.sanitizerReport;
    return line.size() > end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0;
}

void PrintTo(const Mistake& mistake, std::ostream* os) {
    *os << mistake.name;
}

// What std::stoi says of a text that holds no number, in this build's standard library.
std::string whatStoiSays() {
    try {
        return std::to_string(std::stoi("twelve"));
    } catch (const std::exception& e) {
        return e.what();
    }
}

const Mistake mistakes[] = {
    {"null-pointer", 139,
     "Segmentation fault: the program used memory it may not use, usually through a null or dangling pointer, or "
     "an index past the end of an array",
     "member call on null pointer of type 'struct GObject'"},
    {"stack-overflow", 139,
     "Stack overflow: the program ran out of stack, usually in a function that calls itself without end, because "
     "no case stops the recursion"},
    {"division-by-zero", 136,
     "Division by zero: the program divided an integer by zero, or took the remainder (%) of a division by zero"},
    {"abort", 134,
     "Aborted: the program called abort, usually through an assert whose condition was false (the terminal shows "
     "which)"},
    {"bus-error", 135, "Bus error: the program used memory that is not there, usually through a dangling pointer"},
    {"illegal-instruction", 132,
     "Illegal instruction: the processor cannot carry out what the program asked, usually because a function that "
     "must return a value ended without a return statement"},
    {"standard-exception", 1, "The program did not catch an exception: std::invalid_argument: " + whatStoiSays()},
    {"unknown-exception", 1, "The program did not catch an exception of unknown type"},
    {"closed-window", 1,
     "add: The window was closed: the program called close on it, and a closed window cannot be used again (make "
     "a new GWindow to draw in)"},
    {"timer-never-started",
     1,
     "waitForEvent: No timer event can come, because no timer is running: start a GTimer first (timer.start())",
     "",
     "",
     true,
     {"expect GEvent.waitForEvent(", "reply "}},
    {"misspelt-region", 1,
     "addToRegion: There is no region \"SOUHT\": the regions are NORTH, SOUTH, EAST, WEST and CENTER"},
    {"compound-in-itself", 1, "add: A compound cannot hold itself, nor a compound that holds it"},
    {"window-too-large", 1,
     "GWindow: a window is from 1 to 8192 pixels across and down, and 8388608 pixels in all at most, not 100000 by "
     "100000"},
    {"end-of-input", 1, "getLine: End of input", "", "Your name: Your name: Your name: ", false},
};

// The environment of a run: the mistake, and, in a build with the sanitizers, their runtime told to leave
// the signals to the library, as a student's build without them has it (the sanitizers' own reports are
// the starter's sanitize preset's, tested with the installed library).
std::map<std::string, std::string> environmentFor(const std::string& mistake) {
    return {{"MISTAKE", mistake}, {"ASAN_OPTIONS", "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:detect_leaks=0"}};
}

// The console commands among the lines.
Lines consoleCommands(const Lines& lines) {
    Lines console;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(console),
                 [](const std::string& line) { return line.rfind("PEXConsole.", 0) == 0; });
    return console;
}

// A person who waits for the console window of a program that has ended, copies its text, and looks for
// the error colour in it; prints the text between two lines of dashes, then whether the red showed, and
// closes the console, which ends the back end.
const char* const consoleReader = R"java(
import java.awt.Rectangle;
import java.awt.event.KeyEvent;

public class Person {
    public static void main(String[] args) throws Exception {
        Screen.start(args);
        Rectangle console = Screen.awaitWindow("[program ended]");
        // The error colour, a dark red, drawn antialiased; looked for before the text is selected.
        Screen.robot.delay(500);
        boolean red = Screen.pixelsNear(console, 0xB00000, 0x30) > 20;
        String text = Screen.copiedText(console);
        System.out.println("-----");
        System.out.print(text.endsWith("\n") ? text : text + "\n");
        System.out.println("-----");
        System.out.println(red ? "red" : "no red");
        Screen.press(KeyEvent.VK_CONTROL, KeyEvent.VK_W);
    }
}
)java";

// The text without the line in which the back end tells where the web page with the windows is.
std::string withoutPageAddress(const std::string& text) {
    std::string kept;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size() - 1);
        std::string line = text.substr(start, end + 1 - start);
        if (line.rfind("The program's windows are in a web page: open http://127.0.0.1:", 0) != 0) kept += line;
        start = end + 1;
    }
    return kept;
}

// The text up to the first newline.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// The text of a console command's one escaped argument, for the escapes of this table's texts: \042 for a
// double quote and \\ for a backslash.
std::string unescaped(const std::string& command) {
    std::size_t open = command.find('"');
    std::string inside = command.substr(open + 1, command.rfind('"') - open - 1);
    std::string text;
    for (std::size_t i = 0; i < inside.size(); i++) {
        if (inside.compare(i, 4, "\\042") == 0) {
            text += '"';
            i += 3;
        } else if (inside.compare(i, 2, "\\\\") == 0) {
            text += '\\';
            i++;
        } else {
            text += inside[i];
        }
    }
    return text;
}

class Mistakes : public testing::TestWithParam<Mistake> {};

}  // namespace

TEST_P(Mistakes, ShowsInTheConsoleAfterTheOutputAndOnStandardErrorAsOneLine) {
    const Mistake& mistake = GetParam();
    if (!mistake.inConsole) {
        GTEST_SKIP() << "not a mistake of console mode";
    }
    FakeBackEnd backEnd(mistake.script);
    ProcessResult result = runProcess(binPath("test-mistakes"), {}, backEnd.options(environmentFor(mistake.name)));
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.status, reportedBySanitizer(mistake) ? 1 : mistake.status);
    EXPECT_TRUE(isErrorLine(mistake, firstLine(result.err))) << firstLine(result.err);
    if (!reportedBySanitizer(mistake)) {
        EXPECT_EQ(result.err, "Error: " + mistake.message + "\n");
    }
    Lines console = consoleCommands(backEnd.commands());
    ASSERT_EQ(console.size(), 4U) << testing::PrintToString(console);
    EXPECT_EQ(Lines(console.begin(), console.begin() + 3),
              (Lines{"PEXConsole.print(\"Before the mistake\")", "PEXConsole.println()",
                     "PEXConsole.print(\"and after \")"}));
    EXPECT_EQ(console[3].rfind("PEXConsole.printError(\"", 0), 0U) << console[3];
    EXPECT_TRUE(isErrorLine(mistake, unescaped(console[3]))) << console[3];
}

// On the program's own streams, as NOCONSOLE asks, the stand-in back end answering what the graphics ask.
TEST_P(Mistakes, OnTheProgramsOwnStreamsComesAfterEverythingPrintedBeforeItEvenThroughAPipe) {
    const Mistake& mistake = GetParam();
    FakeBackEnd backEnd(mistake.script);
    std::map<std::string, std::string> environment = environmentFor(mistake.name);
    environment["NOCONSOLE"] = "t";
    ProcessResult result = runProcess(binPath("test-mistakes"), {}, backEnd.options(environment));
    EXPECT_EQ(result.signal, 0);
    EXPECT_TRUE(isErrorLine(mistake, firstLine(result.err))) << result.err;
    if (reportedBySanitizer(mistake)) {
        // The sanitizer ends the program without the C library's buffer of standard output.
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "Before the mistake\n");
        return;
    }
    EXPECT_EQ(result.status, mistake.status);
    EXPECT_EQ(result.out, "Before the mistake\nand after " + mistake.printed);
    EXPECT_EQ(result.err, "Error: " + mistake.message + "\n");
}

// As a student runs the program where there is no display at all: the console is the program's own streams,
// and the real back end shows the windows in a web page, whose address is the one other line it may write.
TEST_P(Mistakes, WithNoDisplayEndsTheSameWithTheRealBackEnd) {
    const Mistake& mistake = GetParam();
    if (reportedBySanitizer(mistake)) {
        GTEST_SKIP() << "the sanitizer's report, shown by the runs above";
    }
    TempDir home;
    ProcessOptions options;
    options.setEnv = environmentFor(mistake.name);
    options.setEnv["HOME"] = home.path();
    options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "NOCONSOLE", "KIV_VIEW", "KIV_JAR", "KIV_PICTURES", "PEXTRACE"};
    ProcessResult result = runProcess(binPath("test-mistakes"), {}, options);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.status, mistake.status);
    EXPECT_EQ(result.out, "Before the mistake\nand after " + mistake.printed);
    EXPECT_EQ(withoutPageAddress(result.err), "Error: " + mistake.message + "\n") << result.err;
}

TEST_P(Mistakes, ShowsInTheConsoleWindowInRedAfterTheOutput) {
    const Mistake& mistake = GetParam();
    if (!mistake.inConsole) {
        GTEST_SKIP() << "not a mistake of console mode";
    }
    SessionOnScreen session = runSessionOnScreen("test-mistakes", consoleReader, environmentFor(mistake.name));
    if (!session.skipped.empty()) {
        GTEST_SKIP() << session.skipped;
    }
    int status = reportedBySanitizer(mistake) ? 1 : mistake.status;
    std::string head = "-----\nBefore the mistake\nand after \n";
    std::string tail = "\n-----\nred\ntest-mistakes ended with " + std::to_string(status) + "\n";
    const std::string& out = session.result.out;
    ASSERT_TRUE(out.size() > head.size() + tail.size() && out.compare(0, head.size(), head) == 0 &&
                out.compare(out.size() - tail.size(), tail.size(), tail) == 0)
        << out << session.result.err << session.report;
    std::string shown = out.substr(head.size(), out.size() - head.size() - tail.size());
    EXPECT_TRUE(isErrorLine(mistake, shown)) << shown;
    EXPECT_TRUE(isErrorLine(mistake, firstLine(session.report))) << session.report;
    if (!reportedBySanitizer(mistake)) {
        EXPECT_EQ(session.report, "Error: " + mistake.message + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(AStudentsProgram, Mistakes, testing::ValuesIn(mistakes),
                         [](const testing::TestParamInfo<Mistake>& row) {
                             std::string name;
                             for (char c : row.param.name) name += c == '-' ? '_' : c;
                             return name;
                         });

namespace {

const std::string hint =
    "Hint: the window went blank because what it showed were local variables of programMain, destroyed as it "
    "returned; make them with new to keep them on the screen, as in GRect* box = new GRect(20, 20, 60, 40); "
    "window.add(box);";

struct Ending {
    std::string name;  // what HINT_CASE says to tests/programs/left_blank.cpp
    bool hinted;
    Lines script;  // the stand-in back end's answers to its pauses
};

void PrintTo(const Ending& ending, std::ostream* os) {
    *os << ending.name;
}

const Ending endings[] = {
    {"locals", true, {}},
    {"removed", false, {}},
    {"waited", false, {"expect GTimer.pause(", "reply ok", "expect GTimer.pause(", "reply ok"}},
    {"kept", false, {}},
};

class WindowLeftBlank : public testing::TestWithParam<Ending> {};

}  // namespace

TEST_P(WindowLeftBlank, IsExplainedInTheConsoleOnlyWhenTheProgramsOwnLocalsEmptiedItAsItReturned) {
    const Ending& ending = GetParam();
    FakeBackEnd backEnd(ending.script);
    ProcessResult result = runProcess(binPath("test-left_blank"), {}, backEnd.options({{"HINT_CASE", ending.name}}));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    Lines console = consoleCommands(backEnd.commands());
    Lines drawn = ending.name == "locals" || ending.name == "removed"
                      ? Lines{"PEXConsole.print(\"Drawn\")", "PEXConsole.println()"}
                      : Lines{};
    if (ending.hinted) {
        drawn.push_back("PEXConsole.print(\"" + hint + "\")");
        drawn.push_back("PEXConsole.println()");
    }
    EXPECT_EQ(console, drawn);
}

TEST_P(WindowLeftBlank, IsExplainedOnStandardErrorWhenTheConsoleIsTheProgramsOwnStreams) {
    const Ending& ending = GetParam();
    FakeBackEnd backEnd(ending.script);
    ProcessResult result =
        runProcess(binPath("test-left_blank"), {}, backEnd.options({{"HINT_CASE", ending.name}, {"NOCONSOLE", "t"}}));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, ending.hinted ? hint + "\n" : "");
}

TEST_P(WindowLeftBlank, IsExplainedInTheConsoleWindow) {
    const Ending& ending = GetParam();
    if (ending.name != "locals" && ending.name != "removed") {
        GTEST_SKIP() << "prints nothing, so shows no console window to read";
    }
    SessionOnScreen session = runSessionOnScreen("test-left_blank", consoleReader, {{"HINT_CASE", ending.name}});
    if (!session.skipped.empty()) {
        GTEST_SKIP() << session.skipped;
    }
    EXPECT_EQ(session.result.out, "-----\nDrawn\n" + (ending.hinted ? hint + "\n" : std::string()) +
                                      "-----\nno red\ntest-left_blank ended with 0\n")
        << session.report;
    EXPECT_EQ(session.report, "");
}

INSTANTIATE_TEST_SUITE_P(AStudentsProgram, WindowLeftBlank, testing::ValuesIn(endings),
                         [](const testing::TestParamInfo<Ending>& row) { return row.param.name; });

// A console that is the terminal is cleared as the clear command clears it, its scroll-back too; one whose
// output is a file or a pipe is not, since nothing there can be cleared.
TEST(ClearConsole, ClearsATerminalAndLeavesAPipeAlone) {
    const std::string clear = "\033[H\033[2J\033[3J";
    for (bool noConsole : {true, false}) {
        TempDir home;
        ProcessOptions options;
        options.setEnv["HOME"] = home.path();
        options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "KIV_VIEW", "KIV_JAR", "PEXTRACE"};
        if (noConsole) {
            options.setEnv["NOCONSOLE"] = "t";
        } else {
            options.unsetEnv.push_back("NOCONSOLE");
        }
        TerminalResult onTerminal = runInTerminal(binPath("test-clears"), {}, options);
        EXPECT_EQ(onTerminal.status, 0) << noConsole;
        EXPECT_EQ(onTerminal.transcript, "The secret word is: apple\n" + clear + "Guess the word\n") << noConsole;

        ProcessResult piped = runProcess(binPath("test-clears"), {}, options);
        EXPECT_EQ(piped.status, 0) << noConsole;
        EXPECT_EQ(piped.out, "The secret word is: apple\nGuess the word\n") << noConsole;
        EXPECT_EQ(piped.err, "") << noConsole;
    }
}

namespace {

// A person who waits for the program's word that its regions are filled, looks at its window, and says
// whether the red label stands above the canvas and the blue rectangle right of it; then closes the window.
const char* const regionsLooker = R"java(
import java.awt.Rectangle;
import java.awt.event.KeyEvent;

public class Person {
    public static void main(String[] args) throws Exception {
        Screen.start(args);
        if (!Screen.await(60, () -> Screen.count("shown") == 1)) {
            Screen.fail("the program never said that its regions are filled");
        }
        Rectangle window = Screen.awaitWindow("Regions");
        Screen.robot.delay(500);
        // The canvas, 300 pixels wide and white, stands below the north region and left of the east one.
        int red = Screen.pixelsNear(new Rectangle(window.x, window.y, window.width, window.height - 200), 0xFF0000, 0x50);
        int blue = Screen.pixelsNear(new Rectangle(window.x + 300, window.y, window.width - 300, window.height), 0x0000FF, 0x10);
        System.out.println(red > 50 ? "label above" : "no label above: " + red);
        System.out.println(blue >= 30 * 30 ? "rectangle right" : "no rectangle right: " + blue);
        Screen.click(new Rectangle(window.x + 10, window.y + window.height - 20, 5, 5));
        Screen.press(KeyEvent.VK_CONTROL, KeyEvent.VK_W);
    }
}
)java";

// A person who closes the window of a program that is drawing on it, then, unless the program has no
// console, reads the console once the program has ended.
const char* const closerSource = R"java(
import java.awt.Rectangle;
import java.awt.event.KeyEvent;

public class Person {
    public static void main(String[] args) throws Exception {
        Screen.start(args);
        if (!Screen.await(60, () -> Screen.count("started") == 1)) {
            Screen.fail("the program never started drawing");
        }
        Rectangle window = Screen.awaitWindow("Sketch");
        Screen.click(new Rectangle(window.x + 150, window.y + 20, 5, 5));
        Screen.press(KeyEvent.VK_CONTROL, KeyEvent.VK_W);
        if (!Screen.await(30, () -> Screen.windowEndingWith("Sketch") == null)) {
            Screen.fail("the window did not close");
        }
        System.out.println("closed");
        // A quiet program, the person knows, has no console.
        if (System.getenv("QUIET") != null) {
            return;
        }
        Rectangle console = Screen.awaitWindow("[program ended]");
        String text = Screen.copiedText(console);
        System.out.print(text.endsWith("\n") ? text : text + "\n");
        Screen.press(KeyEvent.VK_CONTROL, KeyEvent.VK_W);
    }
}
)java";

}  // namespace

TEST(ObjectsInARegion, ALabelShowsAsItsTextInItsColourAboveTheCanvasAndARectangleAsItsDrawingBesideIt) {
    SessionOnScreen session = runSessionOnScreen("test-region_label", regionsLooker);
    if (!session.skipped.empty()) {
        GTEST_SKIP() << session.skipped;
    }
    EXPECT_EQ(session.result.out, "label above\nrectangle right\ntest-region_label ended with 0\n") << session.report;
    EXPECT_EQ(session.report, "shown\n");
}

// Closing a window the program draws on ends nothing badly: with the console still open the program goes on
// to its end, its drawing on the closed window doing nothing; without one, it was the last window, and the
// program ends with status 0 as the last window's closing says.
TEST(AWindowThePersonCloses, WhileTheProgramDrawsOnItLetsTheProgramGoOnOrEndAsTheLastWindow) {
    SessionOnScreen goesOn = runSessionOnScreen("test-draws_on", closerSource);
    if (!goesOn.skipped.empty()) {
        GTEST_SKIP() << goesOn.skipped;
    }
    EXPECT_EQ(goesOn.result.out, "closed\ndrawing\ndone\ntest-draws_on ended with 0\n") << goesOn.report;
    EXPECT_EQ(goesOn.report, "started\n") << "no complaint and no error";

    SessionOnScreen ends = runSessionOnScreen("test-draws_on", closerSource, {{"QUIET", "1"}});
    EXPECT_EQ(ends.result.out, "closed\ntest-draws_on ended with 0\n") << ends.report;
    EXPECT_EQ(ends.report, "started\n") << "no complaint and no error";
}
