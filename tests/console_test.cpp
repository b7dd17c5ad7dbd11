/*
 * Tests how the library's console streams and its settings file work with the back end. The first
 * tests drive a ConsoleStreambuf and the console commands inside the test process, against a
 * scripted peer that records the lines sent to it. The settings tests write a .kiv file into a
 * temporary home, load it and look keys up. The rest run whole programs against a fake back end,
 * whose scripted steps must be given before the program starts, and then compare exit status, both
 * output streams and the commands received, with faults of the back end and terminal runs of the
 * same programs among them.
 */
#include "internal/platform/console_mode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <ostream>
#include <sstream>

#include "core/error.h"
#include "core/strings.h"
#include "internal/protocol/channel.h"
#include "internal/protocol/console_commands.h"
#include "internal/start/settings.h"
#include "platform/console.h"
#include "support/environment.h"
#include "support/fake_backend.h"
#include "support/scripted_peer.h"

namespace {

using Lines = std::vector<std::string>;

// The caller passes the text as it stands on the wire, already escaped, because nothing is escaped
// here. A double quote in the printed text has to be written as \042 in the argument.
std::string print(const std::string& escapedText) {
    return "PEXConsole.print(\"" + escapedText + "\")";
}

// These two commands take no argument, so tests compare them as whole lines. consoleText also
// relies on println to know where a newline belongs.
const std::string println = "PEXConsole.println()";
const std::string getLine = "PEXConsole.getLine()";

// Counts overlapping matches too, since each search resumes one character after the last match:
// "aa" is found twice in "aaa". For the "Error: " searches below this makes no difference, as that
// text cannot overlap itself.
int count(const std::string& text, const std::string& part) {
    int found = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) found++;
    return found;
}

// A console buffer serving an input and an output stream, the input tied to the output as std::cin is.
class ConsoleBuffer : public PeerTest {
protected:
    // The buffer has to be declared before the two streams, because both take its address when
    // they are built and members are destroyed in reverse order, so the streams go first.
    ConsoleStreambuf console;
    std::ostream out{&console};
    std::istream in{&console};

    // The base class sets itself up first. The tie makes each formatted or unformatted read on the
    // input flush the output before it asks for more, and the prompt test depends on that, since
    // it never flushes by hand.
    void SetUp() override {
        PeerTest::SetUp();
        in.tie(&out);
    }
};

}  // namespace

// The empty second line still costs a print of an empty text before its println, so the two
// newlines give two print and println pairs. "Bye" has no newline and goes out through the flush
// alone, with no println after it.
TEST_F(ConsoleBuffer, EachNewlineBecomesAPrintFollowedByAPrintln) {
    launch({});
    out << "Hi\n\nBye" << std::flush;
    EXPECT_EQ(recorded(), (Lines{print("Hi"), println, print(""), println, print("Bye")}));
}

// A quote becomes the octal escape \042, a tab becomes \t and a backslash is doubled. The byte
// 0xe9 is 233, which is 351 in octal, so bytes beyond ASCII travel as three octal digits and the
// line itself stays plain ASCII.
TEST_F(ConsoleBuffer, PrintsCarryTheirTextEscaped) {
    launch({});
    out << "say \"hi\"\tto C:\\dir \xe9" << std::flush;
    EXPECT_EQ(recorded(), (Lines{print("say \\042hi\\042\\tto C:\\\\dir \\351")}));
}

// The newline in the text is deliberate: it shows that a finished line is not a reason to send.
// Text waits in the buffer until a flush or until the output area is full.
TEST_F(ConsoleBuffer, NothingIsSentBeforeAFlushOrAFullOutputArea) {
    launch({});
    out << "waiting\n";
    EXPECT_EQ(recorded(), Lines{});
}

// The expected split fixes the output area at 1024 bytes: 1500 bytes leave as 1024 when the area
// is full and the remaining 476 at the flush. Changing the size of the area means changing these
// numbers.
TEST_F(ConsoleBuffer, MoreThanAnOutputAreaWithoutANewlineGoesOutAsSeveralPrintsAndNoPrintln) {
    launch({});
    out << std::string(1500, 'a') << std::flush;
    EXPECT_EQ(recorded(), (Lines{print(std::string(1024, 'a')), print(std::string(476, 'a'))}));
}

// No flush is written here. std::getline flushes the tied output before it reads, which is why the
// print is recorded ahead of the getLine command.
TEST_F(ConsoleBuffer, APromptIsPrintedBeforeTheLineIsAskedFor) {
    launch(typedLine("Ada"));
    out << "Name: ";
    std::string name;
    std::getline(in, name);
    EXPECT_EQ(name, "Ada");
    EXPECT_EQ(recorded(), (Lines{print("Name: "), getLine}));
}

// With its newline a line of 1022 or 1023 bytes comes to 1023 or 1024, just below and at a size of
// 1024, while 5000 and 1048576 need far more room. The final 'y' differs from the rest, so a cut
// or shifted tail shows up. Reading "next" afterwards proves that no byte of the first line was
// left over or taken from the second.
TEST_F(ConsoleBuffer, ATypedLineOfAnyLengthIsDeliveredWholeWithItsNewline) {
    for (std::size_t length : {std::size_t{1022}, std::size_t{1023}, std::size_t{5000}, std::size_t{1} << 20}) {
        std::string line(length - 1, 'x');
        line += 'y';
        launch(typedLine(line) + typedLine("next"));
        std::string got(length + 1, '\0');
        in.read(&got[0], static_cast<std::streamsize>(length + 1));
        EXPECT_EQ(got, line + "\n") << length;
        std::string next;
        std::getline(in, next);
        EXPECT_EQ(next, "next") << length;
        EXPECT_TRUE(in.good()) << length;
    }
}

// The first line is 6001 bytes with a space in the middle, which getline must keep. The second is
// read by words: the 5000 letters stop at the space, and 42 is then parsed from the rest of the
// same typed line.
TEST_F(ConsoleBuffer, ALongTypedLineReachesGetlineAndTheWordReaderWhole) {
    std::string word(5000, 'w');
    launch(typedLine(std::string(3000, 'a') + " " + std::string(3000, 'b')) + typedLine(word + " 42"));
    std::string line;
    EXPECT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, std::string(3000, 'a') + " " + std::string(3000, 'b'));
    std::string read;
    int number = 0;
    EXPECT_TRUE(in >> read >> number);
    EXPECT_EQ(read, word);
    EXPECT_EQ(number, 42);
}

// If the buffer reported an empty reply as no characters at all, the stream would take it for the
// end of input and the second getline would fail. The added newline is what keeps the stream
// going.
TEST_F(ConsoleBuffer, AnEmptyTypedLineIsALoneNewlineNotTheEndOfInput) {
    launch(typedLine("") + typedLine("after"));
    std::string got;
    EXPECT_TRUE(std::getline(in, got));
    EXPECT_EQ(got, "");
    EXPECT_TRUE(std::getline(in, got));
    EXPECT_EQ(got, "after");
}

// The reply holds byte 255 written in octal as 0377. Where char is signed that byte is -1, the
// same value as the end-of-file mark, so the buffer must convert it to an unsigned value before
// returning it. get() must therefore give 255, and "ok" must follow it.
TEST_F(ConsoleBuffer, ATypedLineBeginningWithByte255IsDataNotTheEndOfInput) {
    launch({"expect PEXConsole.getLine()", "reply \\0377ok"});
    EXPECT_EQ(in.get(), 255);
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "ok");
}

// The inner block ends the life of the stream and its buffer while text is still waiting. Whoever
// owns the buffer has to flush it first if the text matters, since destruction discards it.
TEST_F(ConsoleBuffer, DestroyingTheBufferSendsNothing) {
    launch({});
    {
        ConsoleStreambuf pending;
        std::ostream stream(&pending);
        stream << "never sent\n";
    }
    EXPECT_EQ(recorded(), Lines{});
}

using ConsoleOperations = PeerTest;

// The steps answer the two commands that return a value, in the order they are called; the others
// send a line and wait for no reply in the script. The dialog's title is escaped like printed
// text, with \042 for each quote, while its mode and path appear between quotes unchanged. The
// size shows that 640 is sent without a decimal point and 480.5 with its fraction.
TEST_F(ConsoleOperations, EachSendsItsCommandLine) {
    launch({"expect File.openFileDialog(", "reply /tmp/chosen.txt", "expect PEXConsole.getLine()", "reply typed"});
    clearConsole();
    setConsoleFont("Monospaced-bold-14");
    setConsoleSize(640, 480.5);
    backend::consolePrint("a\nb");
    backend::consolePrintln();
    EXPECT_EQ(backend::openFileDialog("Open \"my\" file", "save", "~/my docs/"), "/tmp/chosen.txt");
    EXPECT_EQ(backend::consoleGetLine(), "typed");
    EXPECT_EQ(recorded(),
              (Lines{"PEXConsole.clear()", "PEXConsole.setFont(\"Monospaced-bold-14\")",
                     "PEXConsole.setSize(640, 480.5)", print("a\\nb"), println,
                     "File.openFileDialog(\"Open \\042my\\042 file\", \"save\", \"~/my docs/\")", getLine}));
}

// Font, mode and path are sent without escaping, so a quote, a backslash or a newline in them
// would alter the command line. Each is refused with an ErrorException before anything is written,
// which the empty record confirms.
TEST_F(ConsoleOperations, RawArgumentsThatWouldChangeTheLineAreRefusedAndNothingIsSent) {
    launch({});
    EXPECT_THROW(setConsoleFont("Serif\"-12"), ErrorException);
    EXPECT_THROW(backend::openFileDialog("t", "load", "C:\\files"), ErrorException);
    EXPECT_THROW(backend::openFileDialog("t", "lo\nad", ""), ErrorException);
    EXPECT_EQ(recorded(), Lines{});
}

// Gives each test its own home folder, so the .kiv file of whoever runs the tests plays no part.
// SetUp points HOME there but loads nothing: a test has to write its file first and then call
// loadSettings itself.
class Settings : public testing::Test {
protected:
    TempDir home;
    ScopedEnv savedHome{"HOME", std::nullopt};

    void SetUp() override { setEnvironment("HOME", home.path()); }
    void TearDown() override { loadSettings(); }
};

TEST_F(Settings, EachLineWithAnEqualsSignIsOneEntryTakenExactly) {
    // The first equals sign divides a line, so "a=b=c" gives the key "a" and the value "b=c".
    // Spaces belong to the key and the value, a line without an equals sign is dropped, an empty
    // key is allowed, and a repeated key keeps its last value. The last line lacks a newline and
    // still counts.
    home.write(".kiv", "a=b=c\n"
                       " spaced key = spaced value \n"
                       "no equals sign here\n"
                       "=empty key\n"
                       "empty value=\n"
                       "twice=first\n"
                       "twice=second\n"
                       "cr=value\r\n"
                       "last=no newline");
    loadSettings();
    // getSetting answers "" both for a key that is absent and for one whose value is empty. The
    // lookup of "spaced key" without its outer spaces therefore gives "", which shows that keys
    // are not trimmed.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "b=c"},
        {" spaced key ", " spaced value "},
        {"spaced key", ""},
        {"no equals sign here", ""},
        {"", "empty key"},
        {"empty value", ""},
        {"twice", "second"},
#if defined(_WIN32)
        {"cr", "value"},  // read as text, as a file written by Notepad must be
#else
        {"cr", "value\r"},
#endif
        {"last", "no newline"},
    };
    for (const auto& [key, value] : cases) EXPECT_EQ(getSetting(key), value) << "[" << key << "]";
}

// The variables are changed after loadSettings and take effect without another load, so getSetting
// consults the environment at each lookup. A variable set to nothing still hides the file's entry;
// it has to be unset for "from file" to come back.
TEST_F(Settings, TheEnvironmentWinsOverTheFileEvenWhenEmpty) {
    home.write(".kiv", "KIV_TEST_SETTING=from file\nKIV_TEST_OTHER=file only\n");
    loadSettings();
    setEnvironment("KIV_TEST_SETTING", "");
    EXPECT_EQ(getSetting("KIV_TEST_SETTING"), "");
    setEnvironment("KIV_TEST_SETTING", "from environment");
    EXPECT_EQ(getSetting("KIV_TEST_SETTING"), "from environment");
    unsetEnvironment("KIV_TEST_SETTING");
    EXPECT_EQ(getSetting("KIV_TEST_SETTING"), "from file");
    EXPECT_EQ(getSetting("KIV_TEST_OTHER"), "file only");
}

// The first load must find "key", so that the empty answers afterwards prove that a new load drops
// the old entries and not merely that none were ever read.
TEST_F(Settings, NoHomeOrNoReadableFileGivesNoSettings) {
    home.write(".kiv", "key=value\n");
    loadSettings();
    EXPECT_EQ(getSetting("key"), "value");

    unsetEnvironment("HOME");
    loadSettings();
    EXPECT_EQ(getSetting("key"), "");

    TempDir other;
    // A folder with the name of the settings file exists but cannot be read as one. Loading must
    // then leave no settings and throw nothing.
    std::filesystem::create_directory(other.path() + "/.kiv");
    setEnvironment("HOME", other.path());
    loadSettings();
    EXPECT_EQ(getSetting("key"), "");
}

#if defined(_WIN32)
// Windows sets no HOME: there a person's settings file is the one in their profile folder, unless HOME is set.
TEST_F(Settings, WithoutHomeTheFileIsTheOneInTheProfileFolder) {
    TempDir profile;
    profile.write(".kiv", "key=from the profile folder\n");
    ScopedEnv savedProfile{"USERPROFILE", profile.path()};
    unsetEnvironment("HOME");
    loadSettings();
    EXPECT_EQ(getSetting("key"), "from the profile folder");

    home.write(".kiv", "key=from HOME\n");
    setEnvironment("HOME", home.path());
    loadSettings();
    EXPECT_EQ(getSetting("key"), "from HOME");
}
#endif

// Whole programs in console mode against the stand-in.

TEST(ConsoleMode, ADialogueBecomesPrintsPrintlnsAndGetLines) {
    FakeBackEnd backEnd(typedLine("dog") + typedLine("a \"quoted\"\ttab \\ slash") + typedLine(""));
    ProcessResult result = runProcess(binPath("test-echo"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(backEnd.arguments(), (Lines{"-jar", backEnd.jar(), "test-echo"}));
    EXPECT_EQ(backEnd.commands(), (Lines{print("Word: "), getLine, print("You typed: dog"), println, print("Word: "),
                                         getLine, print("You typed: a \\042quoted\\042\\ttab \\\\ slash"), println,
                                         print("Word: "), getLine, print("Goodbye!"), println}));
    EXPECT_EQ(backEnd.errors(), "");
}

TEST(ConsoleMode, AProgramStartedWithItsStandardInputClosedStillTalksToTheBackEnd) {
    FakeBackEnd backEnd(typedLine("dog") + typedLine(""));
    ProcessOptions options = backEnd.options();
    options.closeInput = false;
    ProcessResult result = runProcess(binPath("test-echo"), {}, options);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(backEnd.commands(), (Lines{print("Word: "), getLine, print("You typed: dog"), println, print("Word: "),
                                         getLine, print("Goodbye!"), println}));
}

// The first character alone decides, and case matters: "t" and "tty" select the terminal, while
// "True", "1" and an empty value leave the console on.
TEST(ConsoleMode, NoconsoleBeginningWithLowerCaseTSelectsThePlainTerminal) {
    const std::pair<const char*, bool> cases[] = {
        {"true", false}, {"t", false}, {"tty", false}, {"True", true}, {"yes", true}, {"1", true}, {"", true},
    };
    for (const auto& [value, console] : cases) {
        FakeBackEnd backEnd;
        ProcessResult result = runProcess(binPath("test-returns"), {}, backEnd.options({{"NOCONSOLE", value}}));
        EXPECT_EQ(result.status, 3) << value;
        // The text "test-returns" and its newline make 13 characters, so the comparison covers
        // just the first line on the terminal. In console mode the same expression requires that
        // nothing at all was written. The arguments checked next are empty when no back end was
        // started.
        EXPECT_EQ(result.out.substr(0, 13), console ? "" : "test-returns\n") << value;
        EXPECT_EQ(backEnd.arguments().empty(), !console) << value;
        if (console) {
            Lines commands = backEnd.commands();
            ASSERT_FALSE(commands.empty()) << value;
            EXPECT_EQ(commands[0], print("test-returns")) << value;
        }
    }
}

TEST(ConsoleMode, TheConsoleFontComesFromCppfontInTheEnvironmentOrTheSettingsFile) {
    struct Case {
        const char* settings;     // nullptr: no settings file
        const char* environment;  // nullptr: CPPFONT unset
        const char* fontCommand;  // nullptr: none sent
    };
    // The rows follow the rules for settings: the last CPPFONT line wins, the value may contain an
    // equals sign, and "CPPFONT = Serif-14" defines a key that ends in a space and so sets no
    // font. An empty value in the environment hides the file's font and sends no command either.
    const Case cases[] = {
        {nullptr, nullptr, nullptr},
        {"CPPFONT=Serif-14\n", nullptr, "PEXConsole.setFont(\"Serif-14\")"},
        {"CPPFONT=Serif-14\nCPPFONT=Dialog-10\n", nullptr, "PEXConsole.setFont(\"Dialog-10\")"},
        {"CPPFONT=Serif=14\n", nullptr, "PEXConsole.setFont(\"Serif=14\")"},
        {"CPPFONT = Serif-14\n", nullptr, nullptr},
        {"CPPFONT=\n", nullptr, nullptr},
        {"CPPFONT=Serif-14\n", "Monospaced-12", "PEXConsole.setFont(\"Monospaced-12\")"},
        {"CPPFONT=Serif-14\n", "", nullptr},
        {nullptr, "Courier New-11", "PEXConsole.setFont(\"Courier New-11\")"},
    };
    for (const Case& c : cases) {
        FakeBackEnd backEnd;
        if (c.settings != nullptr) std::ofstream(backEnd.home() + "/.kiv") << c.settings;
        std::map<std::string, std::string> environment;
        if (c.environment != nullptr) environment["CPPFONT"] = c.environment;
        ProcessResult result = runProcess(binPath("test-returns"), {}, backEnd.options(environment));
        std::string label = std::string(c.settings ? c.settings : "(no file)") + " / " +
                            (c.environment ? c.environment : "(unset)");
        EXPECT_EQ(result.status, 3) << label;
        Lines commands = backEnd.commands();
        ASSERT_FALSE(commands.empty()) << label;
        // A font command has to come before the program's first print, so its place is checked as
        // well as its text. Without a font the print is the very first command.
        if (c.fontCommand != nullptr) {
            EXPECT_EQ(commands[0], c.fontCommand) << label;
            EXPECT_EQ(commands[1], print("test-returns")) << label;
        } else {
            EXPECT_EQ(commands[0], print("test-returns")) << label;
        }
    }
}

#if !defined(_WIN32)  // named pipes and the devices are POSIX files
// A settings file that cannot be used is left alone: the program starts at once, as it would without one, with
// one line on standard error that says what is wrong with the file. Every case but the last two would, read
// as it stands, wait for ever or grow without end; the font in the files that hold one is not set.
TEST(ConsoleMode, ASettingsFileThatIsNoPlainFileOrIsTooLargeIsNotUsedAndOneLineSaysWhy) {
    const std::string font = "CPPFONT=Serif-14\n";
    struct Case {
        const char* label;
        std::function<void(const std::string& file)> make;
        std::string why;
    };
    const Case cases[] = {
        {"a named pipe", [](const std::string& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
         "it is a named pipe, not a plain text file"},
        {"a link to /dev/zero", [](const std::string& file) { std::filesystem::create_symlink("/dev/zero", file); },
         "it is a device, not a plain text file"},
        {"a link to /dev/urandom",
         [](const std::string& file) { std::filesystem::create_symlink("/dev/urandom", file); },
         "it is a device, not a plain text file"},
        {"a folder", [](const std::string& file) { std::filesystem::create_directory(file); },
         "it is a folder, not a plain text file"},
        {"a file of a gigabyte",
         [&font](const std::string& file) {
             // The file begins with a valid font line and is then stretched to 2^30 bytes. The
             // font would be sent if the beginning were used before the size was checked.
             std::ofstream(file) << font;
             std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
         },
         "it is larger than 64 KiB, far more than settings take"},
        {"a line of 5000 bytes",
         [&font](const std::string& file) { std::ofstream(file) << font << std::string(5000, 'x') << "\n"; },
         "its line 2 is longer than 4096 bytes"},
    };
    for (const Case& c : cases) {
        FakeBackEnd backEnd;
        std::string file = backEnd.home() + "/.kiv";
        c.make(file);
        ProcessOptions options = backEnd.options();
        // A program that blocks on the pipe or keeps reading a device would hang the test, so the
        // time limit turns that into a failure that names the case.
        options.timeoutSeconds = 20;
        ProcessResult result = runProcess(binPath("test-returns"), {}, options);
        EXPECT_FALSE(result.timedOut) << c.label;
        EXPECT_EQ(result.status, 3) << c.label;
        EXPECT_EQ(result.err, "kiv: not using the settings file " + file + ": " + c.why + "\n") << c.label;
        ASSERT_FALSE(backEnd.commands().empty()) << c.label;
        // The first command is the print and not a font command, which shows that no part of the
        // rejected file took effect.
        EXPECT_EQ(backEnd.commands()[0], print("test-returns")) << c.label;
        // remove_all deletes a symbolic link itself and does not follow it, so the devices behind
        // the links are left alone.
        std::filesystem::remove_all(file);
    }
}
#endif

// The library reads the settings file for kiv.jar too, which then needs not read it again.
TEST(ConsoleMode, TheSettingsFilesEntriesForTheBackEndReachItsEnvironmentAndTheEnvironmentWins) {
    FakeBackEnd backEnd;
    std::ofstream(backEnd.home() + "/.kiv") << "KIV_VIEW=swing\nKIV_PICTURES=from the file\nCPPFONT=Serif-14\n"
                                            << "KIV_VIEW=browser\nKIV_not a name=1\nKIV_EMPTY=\nkiv_lower=1\n";
    ProcessOptions options = backEnd.options({{"KIV_PICTURES", "from the environment"}});
    // An inherited value of either name would win over the file, so both are removed from the
    // program's environment. KIV_PICTURES is set on purpose, to show that the environment's value
    // is the one passed on.
    options.unsetEnv.push_back("KIV_VIEW");
    options.unsetEnv.push_back("KIV_EMPTY");
    ProcessResult result = runProcess(binPath("test-returns"), {}, options);
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "");
    // KIV_VIEW carries the later of its two values, and KIV_EMPTY is passed on although it is
    // empty. The name with spaces and the one with a lower-case prefix do not reach the back end.
    EXPECT_EQ(backEnd.settings(), (Lines{"KIV_EMPTY=", "KIV_PICTURES=from the environment", "KIV_VIEW=browser"}));
}

#if defined(_WIN32)
// A program started as Windows starts it, with no HOME, reads the file in the profile folder, with Windows'
// line ends, and hands the back end its entries.
TEST(ConsoleMode, WithoutHomeTheSettingsFileInTheProfileFolderIsRead) {
    FakeBackEnd backEnd;
    // Binary mode keeps the line ends exactly as written. In text mode Windows would turn each \n
    // into \r\n and leave a doubled \r before it.
    std::ofstream(backEnd.home() + "/.kiv", std::ios::binary)
        << "CPPFONT=Serif-14\r\nKIV_TEST_SETTING=from the profile\r\n";
    ProcessOptions options = backEnd.options({{"USERPROFILE", backEnd.home()}});
    options.setEnv.erase("HOME");
    options.unsetEnv.push_back("HOME");
    ProcessResult result = runProcess(binPath("test-returns"), {}, options);
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(backEnd.settings(), (Lines{"KIV_TEST_SETTING=from the profile", "KIV_VIEW=browser"}));
    Lines commands = backEnd.commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0], "PEXConsole.setFont(\"Serif-14\")");
}
#endif

TEST(ConsoleMode, WithoutHomeTheProgramRunsWithoutSettings) {
    FakeBackEnd backEnd;
    ProcessOptions options = backEnd.options();
    // Erasing HOME drops the value that the options would set, and listing it in unsetEnv also
    // keeps the test's own HOME from being inherited. Both are needed for the program to run
    // without one.
    options.setEnv.erase("HOME");
    options.unsetEnv.push_back("HOME");
    ProcessResult result = runProcess(binPath("test-returns"), {}, options);
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(backEnd.commands()[0], print("test-returns"));
}

// The font is checked while the console starts, before the program's own code runs. That is why no
// command is recorded, and why the status is 1 and not the 3 that test-returns gives otherwise.
TEST(ConsoleMode, AFontTheChannelCannotCarryIsAnErrorAndTheProgramDoesNotRun) {
    FakeBackEnd backEnd;
    ProcessResult result = runProcess(binPath("test-returns"), {}, backEnd.options({{"CPPFONT", "Serif\"-12"}}));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Error: setConsoleFont: A font can't hold a double quote, a backslash or a newline; name "
                          "one as family-style-size, such as Monospaced-14: Serif\"-12\n");
    EXPECT_EQ(backEnd.commands(), Lines{});
}

// "Bye" has no newline and is not flushed by the program, so it arrives just because the library
// flushes at the end. That must hold both when main returns, with status 0, and when the program
// leaves through exit, here with status 5.
TEST(ConsoleMode, OutputLeftInTheBufferIsDeliveredWhenTheProgramEnds) {
    for (bool throughExit : {false, true}) {
        FakeBackEnd backEnd;
        ProcessOptions options = throughExit ? backEnd.options({{"KIV_TEST_EXIT", "1"}}) : backEnd.options();
        ProcessResult result = runProcess(binPath("test-unflushed"), {}, options);
        EXPECT_EQ(result.status, throughExit ? 5 : 0);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(backEnd.commands(), (Lines{print("Line"), println, print("Bye")})) << throughExit;
    }
}

// Once the program has ended, the standard streams have their own buffers back. "late" therefore
// appears on standard output and not among the commands, where writing it through the console's
// buffer would have put it.
TEST(ConsoleMode, OutputAfterTheProgramHasEndedGoesToTheStreamsOwnBuffers) {
    FakeBackEnd backEnd;
    ProcessResult result = runProcess(binPath("test-late"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "late\n");
    EXPECT_EQ(backEnd.commands(), (Lines{print("early")}));
}

// The program prints the lengths it read, so 4000 and 3000 prove that neither line was cut, and
// the 7 that the number after the long word was still there.
TEST(ConsoleMode, TypedLinesOfThousandsOfBytesReachGetLineAndTheWordReaderWhole) {
    FakeBackEnd backEnd(typedLine(std::string(4000, 'a')) + typedLine(std::string(3000, 'w') + " 7"));
    ProcessResult result = runProcess(binPath("test-long_lines"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(backEnd.commands(),
              (Lines{print("Line: "), getLine, print("Word and number: "), getLine, print("4000 3000 7"), println}));
}

// The prompt "Next line: " was still waiting in the buffer when the error was thrown. It has to be
// sent before printError, or the console would show the two in the wrong order. The second run
// checks that the terminal gets the same text and the same single error line.
TEST(ConsoleMode, AnUncaughtErrorAlsoShowsInTheConsoleAfterTheOutputWhileStandardErrorKeepsItsOneLine) {
    FakeBackEnd backEnd;
    ProcessResult result = runProcess(binPath("test-fails_after_output"), {}, backEnd.options());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "Error: getLine: Something went wrong\n");
    EXPECT_EQ(backEnd.commands(), (Lines{print("Lines so far: 3"), println, print("Next line: "),
                                         "PEXConsole.printError(\"Error: getLine: Something went wrong\")"}));

    ProcessResult onTerminal = runProcess(binPath("test-fails_after_output"), {}, terminalMode());
    EXPECT_EQ(onTerminal.status, 1);
    EXPECT_EQ(onTerminal.out, "Lines so far: 3\nNext line: ");
    EXPECT_EQ(onTerminal.err, "Error: getLine: Something went wrong\n");
}

// The window event arrives in place of a reply to the second getLine. The program ends there with
// status 0: the commands stop at that getLine, and no "Goodbye!" follows.
TEST(ConsoleMode, TheLastWindowClosingWhileALineIsAwaitedEndsTheProgramWithStatus0) {
    FakeBackEnd backEnd(typedLine("dog") + Lines{"expect PEXConsole.getLine()", "send event:lastWindowClosed"});
    ProcessResult result = runProcess(binPath("test-echo"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(backEnd.commands(),
              (Lines{print("Word: "), getLine, print("You typed: dog"), println, print("Word: "), getLine}));
}

// The reply is taken as the whole rest of the line, so a file name with spaces arrives complete.
// The printed brackets would show any stray space at its ends.
TEST(ConsoleMode, TheFileDialogSendsItsCommandAndReturnsTheChosenName) {
    FakeBackEnd backEnd({"expect File.openFileDialog(", "reply /tmp/my files/a.txt"});
    ProcessResult result = runProcess(binPath("test-dialog"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(backEnd.commands(), (Lines{"File.openFileDialog(\"Open \\042data\\042\", \"load\", \"/tmp/my files\")",
                                         print("[/tmp/my files/a.txt]"), println}));
}

TEST(ConsoleMode, OnTheProgramsOwnStreamsTheFirstCommandStartsTheBackEndAndTheOutputStaysOnTheStreams) {
#if defined(_WIN32)
    const char* cases[] = {"t"};  // Windows always has its desktop
#else
    const char* cases[] = {"t", ""};
#endif
    for (const char* noConsole : cases) {
        FakeBackEnd backEnd({"expect File.openFileDialog(", "reply /tmp/a.txt"});
        // NOCONSOLE, or no display without KIV_VIEW=browser.
        std::map<std::string, std::string> environment = {{"KIV_VIEW", ""}};
        if (*noConsole != '\0') environment["NOCONSOLE"] = noConsole;
        ProcessResult result = runProcess(binPath("test-dialog"), {}, backEnd.options(environment));
        EXPECT_EQ(result.status, 0) << noConsole << result.err;
        EXPECT_EQ(result.out, "[/tmp/a.txt]\n") << noConsole;
        // The dialog is the one command sent. The printed name went to standard output, so no
        // print command may appear beside it.
        EXPECT_EQ(backEnd.commands(),
                  (Lines{"File.openFileDialog(\"Open \\042data\\042\", \"load\", \"/tmp/my files\")"}))
            << noConsole;
    }
}

// The back end failing in every way a user could meet: each ends the program within seconds, with one
// "Error: " line and status 1, never by a signal.

namespace {

// This line stands for a back end that was reached and then lost. A java that cannot be found or
// does not get ready has its own message, so a test that expects this one also shows how far the
// start had come.
const std::string lostLine = "Error: Lost the connection to the back end (java -jar kiv.jar)\n";
const std::string noJavaLine = "Error: Could not start the back end: there is no java on the search path (PATH); "
                               "install a Java runtime, version 17 or later\n";

#if !defined(_WIN32)  // a process's state read from /proc
// Whether the process runs, as opposed to having ended (a process that has ended and that nobody has waited
// for yet stays as a zombie).
bool running(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::string::size_type end = text.rfind(") ");
    return end != std::string::npos && end + 2 < text.size() && text[end + 2] != 'Z';
}
#endif

// The expected line may stand anywhere in standard error, but "Error: " may occur just once there,
// so a second report of the same fault fails the test. Callers that allow no other text compare
// the whole of standard error themselves.
void expectOneClearError(const ProcessResult& result, const std::string& errorLine, const std::string& label) {
    EXPECT_FALSE(result.timedOut) << label;
    EXPECT_EQ(result.signal, 0) << label;
    EXPECT_EQ(result.status, 1) << label;
    EXPECT_EQ(count(result.err, "Error: "), 1) << label << ": " << result.err;
    EXPECT_NE(result.err.find(errorLine), std::string::npos) << label << ": " << result.err;
}

}  // namespace

// PATH names a new, empty folder, so the search for java finds nothing. The empty standard output
// shows that none of the three programs had begun its own work.
TEST(BackEndFaults, AMissingJavaEndsTheProgramBeforeItStartsWithOneErrorThatSaysSo) {
    for (const char* program : {"test-echo", "test-marked", "test-chatter"}) {
        FakeBackEnd backEnd;
        TempDir emptyPath;
        ProcessOptions options = backEnd.options();
        options.setEnv["PATH"] = emptyPath.path();
        ProcessResult result = runProcess(binPath(program), {}, options);
        expectOneClearError(result, noJavaLine, program);
        EXPECT_EQ(result.err, noJavaLine) << program;
        EXPECT_EQ(result.out, "") << program;
    }
}

TEST(BackEndFaults, ABackEndThatFailsToStartExitsOrClosesItsOutputAtAnyPointEndsTheProgramWithOneError) {
    // Whether the back end exits, closes its output or stops halfway through a line, and whether
    // before or after an answer, the program must report the same lost connection. The step ending
    // in \c sends "resu" without a newline, so the reader meets the end of the stream inside an
    // unfinished line.
    const std::pair<const char*, Lines> cases[] = {
        {"fails to start", {"exit 1"}},
        {"exits before the first answer", {"expect PEXConsole.getLine()", "exit 0"}},
        {"exits after the first answer", typedLine("dog") + Lines{"exit 0"}},
        {"closes its output at once", {"close", "expect never"}},
        {"closes its output after an answer",
         typedLine("dog") + Lines{"send event:noSuchEvent()", "close", "expect never"}},
        {"stops in the middle of a line",
         typedLine("dog") + Lines{"expect PEXConsole.getLine()", "send resu\\c", "exit 0"}},
    };
    for (const auto& [label, steps] : cases) {
        FakeBackEnd backEnd(steps);
        ProcessResult result = runProcess(binPath("test-echo"), {}, backEnd.options());
        expectOneClearError(result, lostLine, label);
    }
}

#if !defined(_WIN32)  // a stand-in java written as a shell script
// A java that never starts kiv.jar's code, or a jar that is some other program: the program waits for the
// ready line for 30 seconds at most, says what it started, and stops it.
TEST(BackEndFaults, AJavaThatHangsOrAJarThatWritesAnythingButTheReadyLineEndsTheProgramWithOneErrorThatNamesIt) {
    struct Case {
        const char* label;
        const char* script;  // what the java on PATH does
        std::string what;    // what the error says it did
    };
    // The second and third scripts write something other than the ready line, and the error quotes
    // it. For the endless line it quotes the first 80 characters followed by dots. JAR marks the
    // place for the jar's path, which is known once the fake back end exists.
    const Case cases[] = {
        {"hangs", "exec sleep 600", "did not say that it was ready within 30 seconds, so it was stopped"},
        {"writes something else", "echo 'Hello from another program'; exec sleep 600",
         "wrote \"Hello from another program\" where kiv.jar says that it is ready, so it was stopped: is JAR "
         "kiv's back end?"},
        {"writes a line without end", "head -c 100000 /dev/zero | tr '\\0' x; exec sleep 600",
         "wrote \"" + std::string(80, 'x') +
             "...\" where kiv.jar says that it is ready, so it was stopped: is JAR "
             "kiv's back end?"},
        {"ends at once", "exit 3", "ended before it said that it was ready"},
    };
    for (const Case& c : cases) {
        FakeBackEnd backEnd;
        TempDir bin;
        // The script writes its process id to a file before it does anything else. In the cases
        // that use exec, sleep takes over the shell's process and keeps that id, so the id still
        // names the process that has to be stopped.
        std::string java = bin.write("java", std::string("#!/bin/sh\necho $$ >\"$KIV_TEST_PID\"\n") + c.script + "\n");
        std::filesystem::permissions(java, std::filesystem::perms::owner_all);
        ProcessOptions options = backEnd.options({{"KIV_TEST_PID", bin.path() + "/pid"}});
        // The folder with the script comes first in PATH, so its java is found before another one,
        // while tools such as head and tr are still found after it.
        options.setEnv["PATH"] = bin.path() + ":" + options.setEnv["PATH"];
        // The limit leaves ample room beyond the 30 seconds that the program itself waits, so its
        // own error is seen and not a timeout of the test.
        options.timeoutSeconds = 90;
        ProcessResult result = runProcess(binPath("test-echo"), {}, options);
        std::string what = c.what;
        std::string::size_type jar = what.find("JAR");
        if (jar != std::string::npos) what.replace(jar, 3, backEnd.jar());
        std::string line = "Error: The back end did not start: " + java + " -jar " + backEnd.jar() + " test-echo " +
                           what;
        expectOneClearError(result, line + "\n", c.label);
        EXPECT_EQ(result.err, line + "\n") << c.label;
        EXPECT_EQ(result.out, "") << c.label;
        // The java that was stopped is gone, not left waiting.
        std::string pid = readFile(bin.path() + "/pid");
        pid.erase(pid.find_last_not_of('\n') + 1);
        // The process may take a moment to disappear after the program has ended, so the check is
        // repeated up to 100 times, 50 milliseconds apart, which makes 5 seconds at most.
        for (int tries = 0; running(pid) && tries < 100; tries++) usleep(50'000);
        EXPECT_FALSE(running(pid)) << c.label;
    }
}
#endif

// Writing to a pipe with no reader raises SIGPIPE, which by default kills the process without a
// word. The helper requires signal 0 and status 1, so the failed write has to come back as an
// ordinary error.
TEST(BackEndFaults, WritingToABackEndThatHasGoneEndsTheProgramWithOneErrorNotSigpipe) {
    FakeBackEnd backEnd({"expect PEXConsole.println()", "exit 0"});
    ProcessResult result = runProcess(binPath("test-chatter"), {}, backEnd.options());
    expectOneClearError(result, lostLine, "chatter");
}

#if !defined(_WIN32)
TEST(BackEndFaults, NoDescriptorsForThePipesEndsTheProgramWithOneError) {
    FakeBackEnd backEnd;
    ProcessResult result =
        runProcess("/bin/sh", {"-c", "ulimit -n 5 && exec \"$0\"", binPath("test-echo")}, backEnd.options());
    expectOneClearError(result, "Error: Could not start the back end (java -jar kiv.jar): Too many open files\n",
                        "ulimit");
}
#endif

// The two programs in console mode: what the console shows, put back together from the commands, is what
// the terminal shows for the same answers.

namespace {

// The text the console shows for a list of commands: prints decoded, a newline for each println.
std::string consoleText(const Lines& commands) {
    std::string text;
    const std::string printName = "PEXConsole.print(";
    for (const std::string& command : commands) {
        if (command == println) {
            text += '\n';
        } else if (command.compare(0, printName.size(), printName) == 0) {
            // What follows the prefix is the quoted text and a closing parenthesis, such as "Hi")
            // for a print of Hi. readQuoted undoes the escapes, so the result can be compared byte
            // for byte with the terminal's output.
            std::istringstream argument(command.substr(printName.size()));
            std::string printed;
            readQuoted(argument, printed);
            text += printed;
        }
    }
    return text;
}

// Gives the same answers to the fake back end that joinedLines gives to the terminal run. Order
// matters, because the steps are played one after another.
std::vector<std::string> typedLines(const Lines& lines) {
    std::vector<std::string> steps;
    for (const std::string& line : lines) steps = steps + typedLine(line);
    return steps;
}

// Each answer gets its own newline, the last one included, so an empty answer becomes an empty
// line and not the end of input.
std::string joinedLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace

TEST(Programs, RandomWriterRunsInTheConsoleAsOnTheTerminal) {
    TempDir dir;
    // Every run of two bytes has one successor, so the text is the same on every run.
    std::string cycle = "ab\"c\\d\ne\t";
    std::string text;
    for (int i = 0; i < 300; i++) text += cycle;
    std::string source = dir.write("source.txt", text);
    // The first name belongs to a file that was not created and the third answer is 0, and the
    // program asks again after each. That makes the four getLine commands counted below.
    Lines answers = {dir.path() + "/missing.txt", source, "0", "2"};

    FakeBackEnd backEnd(typedLines(answers));
    ProcessResult console = runProcess(binPath("random-writer"), {}, backEnd.options());
    ProcessResult terminal = runProcess(binPath("random-writer"), {}, terminalMode(joinedLines(answers)));

    EXPECT_EQ(console.status, 0) << console.err;
    EXPECT_EQ(console.err, "");
    EXPECT_EQ(console.out, "");
    EXPECT_EQ(backEnd.arguments(), (Lines{"-jar", backEnd.jar(), "random-writer"}));
    Lines commands = backEnd.commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), getLine), 4);
    ASSERT_EQ(terminal.status, 0);
    EXPECT_EQ(consoleText(commands), terminal.out);
    EXPECT_EQ(backEnd.errors(), "");
}

TEST(Programs, WordLadderDialogueInTheConsoleSendsExactlyTheseCommands) {
    Lines answers = {"cat", "dog", "code", "xyzzy", ""};
    FakeBackEnd backEnd(typedLines(answers));
    ProcessOptions options = backEnd.options();
    // The program is run in the folder of the built programs, and the terminal run uses the same
    // one. The fake back end reports its own directory too, which shows that it inherits the
    // program's.
    options.workingDirectory = KIV_BIN_DIR;
    ProcessResult console = runProcess(binPath("word-ladder"), {}, options);

    ProcessOptions onTerminal = terminalMode(joinedLines(answers));
    onTerminal.workingDirectory = KIV_BIN_DIR;
    ProcessResult terminal = runProcess(binPath("word-ladder"), {}, onTerminal);
    ASSERT_EQ(terminal.status, 0) << terminal.err;
    // The ladder itself belongs to the dictionary; the terminal run shows which one it is.
    auto at = terminal.out.find("Ladder found: ");
    ASSERT_NE(at, std::string::npos) << terminal.out;
    // Cuts the ladder's line out of the terminal's output without its newline, since in the
    // console that newline is a separate println.
    std::string ladder = terminal.out.substr(at, terminal.out.find('\n', at) - at);
    // "Ladder found: cat -> " is 21 characters long. The check makes sure that the line taken from
    // the terminal really is a ladder that starts at cat, before it is used as an expected value.
    EXPECT_EQ(ladder.substr(0, 21), "Ladder found: cat -> ");

    const std::string startPrompt = print("Enter the starting word (or nothing to quit): ");
    const std::string endPrompt = print("Enter the ending word: ");
    EXPECT_EQ(console.status, 0) << console.err;
    EXPECT_EQ(console.err, "");
    EXPECT_EQ(console.out, "");
    EXPECT_EQ(backEnd.arguments(), (Lines{"-jar", backEnd.jar(), "word-ladder"}));
    EXPECT_EQ(backEnd.directory(), std::filesystem::canonical(KIV_BIN_DIR).generic_u8string());
    // The answers give three rounds: cat to dog has a ladder, code to xyzzy has none, and the
    // empty word quits before an ending word is asked for. The blank line after each result shows
    // as a print of an empty text and a println.
    EXPECT_EQ(backEnd.commands(), (Lines{startPrompt,
                                         getLine,
                                         endPrompt,
                                         getLine,
                                         print("Searching..."),
                                         println,
                                         print(ladder),
                                         println,
                                         print(""),
                                         println,
                                         startPrompt,
                                         getLine,
                                         endPrompt,
                                         getLine,
                                         print("Searching..."),
                                         println,
                                         print("No word ladder could be found."),
                                         println,
                                         print(""),
                                         println,
                                         startPrompt,
                                         getLine,
                                         print("Goodbye!"),
                                         println}));
    EXPECT_EQ(consoleText(backEnd.commands()), terminal.out);
    EXPECT_EQ(backEnd.errors(), "");
}
