// The library installed as the README's recipe installs it, into a prefix chosen at install time: what it
// puts in place, and programs built on it the ways a person builds them, run from a folder that holds
// nothing of kiv's, so that they can only find the back end and the dictionary that were installed.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "support/outside_build.h"
#include "support/process.h"
#include "support/terminal.h"

namespace fs = std::filesystem;

namespace {

class InstalledKiv : public testing::Test {
protected:
    void SetUp() override {
        ProcessOptions quiet;
        quiet.timeoutSeconds = 120;
        ProcessResult installed = runProcess("cmake", {"--install", KIV_BUILD_DIR, "--prefix", prefix()}, quiet);
        ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
        fs::create_directories(emptyFolder());
        fs::create_directories(home());
    }

    std::string prefix() const { return work.path() + "/prefix"; }
    std::string emptyFolder() const { return work.path() + "/empty"; }
    std::string home() const { return work.path() + "/home"; }

    TempDir work;
};

}  // namespace

TEST_F(InstalledKiv, HoldsTheLibraryItsBackEndDataProgramsAndStarterButNoPrivateHeader) {
    for (const char* file :
         {"bin/word-ladder", "bin/random-writer", "bin/lexicon-build", "include/kiv/kiv.h",
          KIV_INSTALL_LIBDIR "/libkiv.a", KIV_INSTALL_LIBDIR "/cmake/kiv/kivConfig.cmake",
          KIV_INSTALL_LIBDIR "/pkgconfig/kiv.pc", "share/kiv/kiv.jar", "share/kiv/EnglishWords.dat",
          "share/kiv/starter/CMakeLists.txt", "share/kiv/starter/main.cpp"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix() + "/" + file)) << file;
    }

    const std::string include = prefix() + "/include/kiv";
    EXPECT_FALSE(fs::exists(include + "/internal"));
    const std::regex quotedInclude("#include \"([^\"]+)\"");
    for (const std::string& header : filesBelow(include)) {
        std::string text = readFile(include + "/" + header);
        for (std::sregex_iterator at(text.begin(), text.end(), quotedInclude), end; at != end; ++at) {
            EXPECT_TRUE(fs::is_regular_file(include + "/" + (*at)[1].str()))
                << header << " includes " << (*at)[1] << ", which is not installed";
        }
    }
}

// kiv.h alone is the whole of what a program sees: it compiles with nothing else, and none of the names the
// library keeps to itself (the platform layer, the command senders, the channel, the operating-system layer)
// stands in the way of a program that gives them to its own things.
TEST_F(InstalledKiv, AProgramThatIncludesKivHAloneMayNameItsOwnThingsAsTheLibrarysPrivateOnesAreNamed) {
    const std::string source = work.path() + "/own_names.cpp";
    std::ofstream(source) << "#include \"kiv.h\"\n"
                             "class Platform {};\n"
                             "int getPlatform = 0;\n"
                             "namespace backend { int createWindow = 0; int consolePrint = 0; int getNextEvent = 0; }\n"
                             "namespace os { int isFile = 0; int startProcess = 0; }\n"
                             "class CommandLine {};\n"
                             "int sendCommand = 0, readResult = 0, tell = 0, ask = 0, launchBackEnd = 0;\n"
                             "int eventQueue = 0, windowTable = 0, programName = 0, getSetting = 0;\n"
                             "int programMain() { return getPlatform; }\n";
    EXPECT_EQ(buildWithPkgConfig(thisBuildsToolchain(), source, work.path() + "/own-names",
                                 prefix() + "/" KIV_INSTALL_LIBDIR "/pkgconfig"),
              "");
}

TEST_F(InstalledKiv, AProgramBuiltWithCMakeOrPkgConfigTalksThroughTheInstalledBackEndFromAnEmptyFolder) {
    const std::string withCMake = work.path() + "/with-cmake";
    ASSERT_EQ(buildWithCMake(thisBuildsToolchain(), helloProject(), withCMake, prefix()), "");
    const std::string withPkgConfig = work.path() + "/hello-pc";
    ASSERT_EQ(buildWithPkgConfig(thisBuildsToolchain(), helloProject() + "/hello.cpp", withPkgConfig,
                                 prefix() + "/" KIV_INSTALL_LIBDIR "/pkgconfig"),
              "");
    for (const std::string& program : {withCMake + "/hello", withPkgConfig}) {
        expectHelloTalks(program, asAPersonWouldRun(emptyFolder(), home()));
    }
}

TEST_F(InstalledKiv, TheStarterProjectCopiedOutOfThePrefixBuildsAndTalksThroughTheInstalledBackEnd) {
    const std::string project = work.path() + "/my-program";
    fs::copy(prefix() + "/share/kiv/starter", project, fs::copy_options::recursive);
    ASSERT_EQ(buildWithCMake(thisBuildsToolchain(), project, project + "/build", prefix()), "");

    // Without a display the window is shown in a web page, whose address the back end prints on the
    // terminal; nobody opens it here, so the person ends the program as on any terminal, with Ctrl-C.
    const std::string waiting = "Click in the window, or close it, to finish.\n";
    TerminalResult result = runDialogueInTerminal(project + "/build/hello", {},
                                                  asAPersonWouldRun(emptyFolder(), home()),
                                                  {{"What is your name? ", "Ada\n"}, {waiting, "\x03"}});
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.signal, SIGINT) << result.transcript;
    const std::regex shown("What is your name\\? Hello, Ada!\n"
                           "The program's windows are in a web page: open http://127\\.0\\.0\\.1:[0-9]+/[A-Za-z0-9_-]+/ "
                           "in a browser on this machine\\.\n"
                           "Click in the window, or close it, to finish\\.\n");
    EXPECT_TRUE(std::regex_match(result.transcript, shown)) << result.transcript;
}

TEST_F(InstalledKiv, TheInstalledWordLadderFindsTheInstalledDictionaryFromAnEmptyFolder) {
    ProcessOptions options = asAPersonWouldRun(emptyFolder(), home(), false);
    options.input = "cat\ndog\n\n";
    ProcessResult result = runProcess(prefix() + "/bin/word-ladder", {}, options);
    const std::string askStart = "Enter the starting word (or nothing to quit): ";
    const std::string askEnd = "Enter the ending word: ";
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              askStart + askEnd + "Searching...\nLadder found: cat -> cot -> dot -> dog\n\n" + askStart + "Goodbye!\n");
}
