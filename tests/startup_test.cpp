#include "internal/start/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/fake_backend.h"
#include "support/process.h"

TEST(Startup, ProgramNameIsTheLastComponentWithoutItsExtension) {
    // Both slash styles separate components, and the name is cut at its last dot: tool.tar.gz
    // keeps tool.tar, and .profile, whose only dot comes first, leaves nothing. The dot in build.d
    // belongs to a directory and does not count.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/local/bin/word-ladder", "word-ladder"},
        {"apps\\bin\\writer.exe", "writer"},
        {"./build.d/tool", "tool"},
        {"tool.tar.gz", "tool.tar"},
        {".profile", ""},
        {"", ""},
    };
    for (const auto& [argv0, name] : cases) EXPECT_EQ(programNameFor(argv0), name) << argv0;
}

TEST(Startup, BundleDirectoryIsTheFolderHoldingTheBundle) {
    EXPECT_EQ(bundleDirectoryOf("/Applications/Games/Ladder.app/Contents/MacOS/Ladder"), "/Applications/Games");
    EXPECT_EQ(bundleDirectoryOf("Ladder.app/Contents/MacOS/Ladder"), "");
    EXPECT_EQ(bundleDirectoryOf("/usr/bin/ladder"), "");
}

// A program of the bundle, whose extension its name leaves out.
#if defined(_WIN32)
const char ladderFile[] = "/Ladder.exe";
#else
const char ladderFile[] = "/Ladder.bin";
#endif

TEST(Startup, MainSetsTheProgramNameAndEntersTheBundleDirectory) {
    TempDir dir;
    std::string bundle = dir.path() + "/Games/Ladder.app/Contents/MacOS";
    std::filesystem::create_directories(bundle);
    std::filesystem::copy_file(programFile(binPath("test-returns")), bundle + ladderFile);

    ProcessResult result = runProcess(bundle + ladderFile, {}, terminalMode());
    EXPECT_EQ(result.status, 3);
    std::string games = std::filesystem::canonical(std::filesystem::u8path(dir.path() + "/Games")).generic_u8string();
    EXPECT_EQ(result.out, "Ladder\n" + games + "\n");
}

namespace {

using Lines = std::vector<std::string>;

bool startsWith(const std::string& line, const std::string& prefix) {
    return line.compare(0, prefix.size(), prefix) == 0;
}

// Script for one click: wait for the program to ask for an event, send a mouse click at (5, 5),
// then finish the reply.
const Lines aClick = {"expect GEvent.waitForEvent(", "send event:mouseClicked(\"0x0\", 1, 1024, 5, 5)", "reply "};

}  // namespace

TEST(StartBeforeMain, AWindowMadeInStaticStorageStartsTheBackEndThatTheWholeProgramThenUses) {
    FakeBackEnd backEnd(aClick);
    ProcessResult result = runProcess(binPath("test-global_window"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(backEnd.errors(), "");
    EXPECT_EQ(backEnd.arguments(), (Lines{"-jar", backEnd.jar(), "test-global_window"}));
    Lines lines = backEnd.commands();
    ASSERT_GE(lines.size(), 4u);
    // The window's commands come first, the program's own output after them: one back end took them all.
    EXPECT_TRUE(startsWith(lines[0], "GCompound.create(")) << lines[0];
    EXPECT_TRUE(startsWith(lines[1], "GWindow.create(")) << lines[1];
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return startsWith(l, "GRect.create("); }),
              1);
    auto printed = std::find(lines.begin(), lines.end(), "PEXConsole.print(\"clicked\")");
    ASSERT_NE(printed, lines.end());
    EXPECT_EQ(*(printed + 1), "PEXConsole.println()");
    // Then the window's objects go, as the program ends.
    EXPECT_TRUE(std::all_of(printed + 2, lines.end(),
                            [](const std::string& l) { return startsWith(l, "GObject.delete("); }));
}

TEST(StartBeforeMain, TheEarlyStartNamesTheProgramAndEntersItsBundleDirectoryAsMainWould) {
    TempDir dir;
    std::string bundle = dir.path() + "/Games/Ladder.app/Contents/MacOS";
    std::filesystem::create_directories(bundle);
    std::filesystem::copy_file(programFile(binPath("test-global_window")), bundle + ladderFile);
    FakeBackEnd backEnd(aClick);
    ProcessResult result = runProcess(bundle + ladderFile, {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.arguments(), (Lines{"-jar", backEnd.jar(), "Ladder"}));
    EXPECT_EQ(backEnd.directory(),
              std::filesystem::canonical(std::filesystem::u8path(dir.path() + "/Games")).generic_u8string());
}

TEST(StartBeforeMain, WithNoConsoleTheWindowStillStartsTheBackEndAndTheOutputGoesToTheStreams) {
    FakeBackEnd backEnd(aClick);
    ProcessResult result = runProcess(binPath("test-global_window"), {}, backEnd.options({{"NOCONSOLE", "t"}}));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "clicked\n");
    EXPECT_EQ(backEnd.arguments(), (Lines{"-jar", backEnd.jar(), "test-global_window"}));
    Lines lines = backEnd.commands();
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return startsWith(l, "PEXConsole."); }));
}

TEST(StartBeforeMain, AProgramWithItsOwnMainEndsAtItsFirstWindowWithOneErrorSayingToDefineProgramMain) {
    // NOCONSOLE is set in both rounds and must not change the outcome. Each round makes its own
    // FakeBackEnd, so a recording from one cannot show up in the other.
    for (const char* noConsole : {"", "t"}) {
        FakeBackEnd backEnd;
        ProcessResult result = runProcess(binPath("test-own_main"), {}, backEnd.options({{"NOCONSOLE", noConsole}}));
        EXPECT_EQ(result.status, 1) << noConsole;
        EXPECT_EQ(result.out, "Drawing...\n") << noConsole;
        EXPECT_EQ(result.err,
                  "Error: This program defines main, so the library's own main, which starts the graphics and the "
                  "console, never runs: name your main function programMain instead\n")
            << noConsole;
        EXPECT_EQ(backEnd.arguments(), Lines{}) << noConsole;
    }
}

namespace {

const Lines aDialog = {"expect File.openFileDialog(", "reply /tmp/a.txt"};

// What the program tells its back end, for the environment given (KIV_VIEW unset unless given).
Lines toldFor(const std::map<std::string, std::string>& environment, const std::string& settings = "") {
    FakeBackEnd backEnd(aDialog);
    ProcessOptions options = backEnd.options(environment);
    if (environment.count("KIV_VIEW") == 0) {
        options.setEnv.erase("KIV_VIEW");
        options.unsetEnv.push_back("KIV_VIEW");
    }
    if (!settings.empty()) {
        std::ofstream(backEnd.home() + "/.kiv") << settings;
    }
    ProcessResult result = runProcess(binPath("test-dialog"), {}, options);
    EXPECT_EQ(result.status, 0) << result.err;
    return backEnd.environment();
}

Lines told(const char* console, const char* waits) {
    return {std::string("KIV_PROGRAM_CONSOLE=") + console, "KIV_PROGRAM_TERMINAL=false",
            std::string("KIV_PROGRAM_WAITS=") + waits};
}

}  // namespace

#if defined(_WIN32)
// Windows always has its desktop.
TEST(ConsolePlace, TheBackEndIsToldWhereTheConsoleIsAndWhetherTheProgramWaitsForIt) {
    TempDir pictures;
    EXPECT_EQ(toldFor({}), told("back-end", "false")) << "the desktop";
    EXPECT_EQ(toldFor({{"KIV_VIEW", "Browser "}}), told("back-end", "false")) << "the page";
    EXPECT_EQ(toldFor({{"KIV_PICTURES", pictures.path()}}), told("back-end", "true")) << "pictures to save";
    EXPECT_EQ(toldFor({{"NOCONSOLE", "t"}}), told("streams", "false")) << "NOCONSOLE";
}
#else
// A display on another machine is taken on trust; one on this machine must answer.
TEST(ConsolePlace, TheBackEndIsToldWhereTheConsoleIsAndWhetherTheProgramWaitsForIt) {
    TempDir pictures;
    EXPECT_EQ(toldFor({}), told("streams", "true")) << "no display";
    EXPECT_EQ(toldFor({{"DISPLAY", ":4711"}}), told("streams", "true")) << "a local display that is gone";
    EXPECT_EQ(toldFor({{"KIV_VIEW", "Browser "}}), told("back-end", "true")) << "the page, with no display";
    EXPECT_EQ(toldFor({}, "KIV_VIEW=browser\n"), told("back-end", "true")) << "the page, from the settings file";
    EXPECT_EQ(toldFor({{"DISPLAY", "elsewhere:0"}}), told("back-end", "false")) << "a display";
    EXPECT_EQ(toldFor({{"DISPLAY", "elsewhere:0"}, {"KIV_PICTURES", pictures.path()}}), told("back-end", "true"))
        << "a display, and pictures to save";
    EXPECT_EQ(toldFor({{"DISPLAY", "elsewhere:0"}, {"NOCONSOLE", "t"}}), told("streams", "false"))
        << "NOCONSOLE on a display";
}
#endif

TEST(ConsolePlace, ABackEndThatCouldNotDoWhatTheEndAskedMakesTheProgramFailOnlyWhereItIsWaitedFor) {
    Lines steps = aDialog;
    steps.push_back("status 1");
    for (const char* display : {"", "elsewhere:0"}) {
        FakeBackEnd backEnd(steps);
        ProcessResult result = runProcess(binPath("test-dialog"), {}, backEnd.options({{"DISPLAY", display}}));
#if defined(_WIN32)
        EXPECT_EQ(result.status, 0) << display;  // the desktop is always there, and nothing waits
#else
        EXPECT_EQ(result.status, *display == '\0' ? 1 : 0) << display;
#endif
        EXPECT_EQ(result.err, "") << display;
    }
}
