// The library installed as the README's recipe installs it, into a prefix chosen at install time: what it
// puts in place, and programs built on it the ways a person builds them, run from a folder that holds
// nothing of kiv's, so that they can only find the back end and the dictionary that were installed.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "core/version.h"
#include "support/fake_backend.h"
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

// The starter's program, run as a person runs it: the name asked and greeted on the terminal, then, with no
// display, the window in a web page whose address the back end prints; nobody opens it here, so the person
// ends the program as on any terminal, with Ctrl-C.
void expectStarterTalks(const std::string& program, const ProcessOptions& options) {
    const std::string waiting = "Click in the window, or close it, to finish.\n";
    TerminalResult result =
        runDialogueInTerminal(program, {}, options, {{"What is your name? ", "Ada\n"}, {waiting, "\x03"}});
    EXPECT_FALSE(result.timedOut) << program;
    EXPECT_EQ(result.signal, SIGINT) << program << ":\n" << result.transcript;
    const std::regex shown(
        "What is your name\\? Hello, Ada!\n"
        "The program's windows are in a web page: open http://127\\.0\\.0\\.1:[0-9]+/[A-Za-z0-9_-]+/ "
        "in a browser on this machine\\.\n"
        "Click in the window, or close it, to finish\\.\n");
    EXPECT_TRUE(std::regex_match(result.transcript, shown)) << program << ":\n" << result.transcript;
}

// The shell commands of the README's section of that title, in order: its indented code lines, but for
// those of the lines a CMake project writes (such as FetchContent_Declare(...)).
std::vector<std::string> readmeCommands(const std::string& section) {
    std::ifstream readme(KIV_SOURCE_DIR "/README.md");
    const std::regex cmakeCall("[A-Za-z_]+\\(.*");
    std::vector<std::string> commands;
    bool inSection = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## " + section;
        if (!inSection || line.rfind("    ", 0) != 0) continue;
        std::string command = line.substr(4);
        if (!std::regex_match(command, cmakeCall)) commands.push_back(command);
    }
    return commands;
}

}  // namespace

TEST_F(InstalledKiv, HoldsTheLibraryItsBackEndDataProgramsAndStarterButNoPrivateHeader) {
    for (const char* file :
         {"bin/word-ladder", "bin/random-writer", "bin/lexicon-build", "include/kiv/kiv.h",
          KIV_INSTALL_LIBDIR "/libkiv.a", KIV_INSTALL_LIBDIR "/cmake/kiv/kivConfig.cmake",
          KIV_INSTALL_LIBDIR "/pkgconfig/kiv.pc", "include/kiv/core/version.h", "share/kiv/kiv.jar",
          "share/kiv/EnglishWords.dat", "share/kiv/DevilsDictionary.txt", "share/kiv/starter/CMakeLists.txt",
          "share/kiv/starter/CMakePresets.json", "share/kiv/starter/main.cpp"}) {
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
    expectStarterTalks(project + "/build/hello", asAPersonWouldRun(emptyFolder(), home()));
}

// The README's steps after the install, typed as they stand by a person whose kiv is in ~/kiv: the starter
// copied and built with its presets, and its one file built alone with g++ and pkg-config.
TEST_F(InstalledKiv, TheReadmesStepsForAProgramOfOnesOwnWorkAsWritten) {
    if (!thisBuildsToolchain().flags.empty()) {
        GTEST_SKIP() << "the README's g++ has no flags, which this build's library needs: "
                     << thisBuildsToolchain().flags;
    }
    fs::create_directory_symlink(prefix(), home() + "/kiv");
    // The build and the install before them are the fixture's, and the programs built are run below, as a
    // person would.
    const std::vector<std::string> commands = readmeCommands("Your own program on the library");
    auto installed = std::find_if(commands.begin(), commands.end(), [](const std::string& command) {
        return command.rfind("cmake --install build --prefix ~/kiv", 0) == 0;
    });
    ASSERT_NE(installed, commands.end()) << "the README installs kiv in ~/kiv";
    std::string script;
    for (auto command = installed + 1; command != commands.end(); ++command) {
        if (command->rfind("build/", 0) != 0) script += *command + "\n";
    }
    ASSERT_NE(script.find("g++ main.cpp"), std::string::npos) << script;
    ProcessOptions shell;
    shell.workingDirectory = work.path();
    shell.setEnv["HOME"] = home();
    shell.unsetEnv = {"CXX", "CXXFLAGS", "LDFLAGS", "PKG_CONFIG_PATH", "CMAKE_PREFIX_PATH"};
    shell.timeoutSeconds = 300;
    ProcessResult ran = runProcess("bash", {"-euo", "pipefail", "-c", script}, shell);
    ASSERT_EQ(ran.status, 0) << script << ran.out << ran.err;
    const std::string project = work.path() + "/my-program";
    for (const std::string& program : {project + "/build/hello", project + "/hello"}) {
        expectStarterTalks(program, asAPersonWouldRun(emptyFolder(), home()));
    }
}

// A student's loop that reads one element past the end of a std::vector, built with the starter's preset
// for finding mistakes: the sanitizer stops it and names the file and the line, on standard error and in
// the console window (here the stand-in back end, which records what the console was told).
TEST_F(InstalledKiv, TheStartersSanitizePresetCatchesAnIndexPastTheEndOfAVectorWithItsFileAndLine) {
    const std::string project = work.path() + "/my-program";
    fs::copy(prefix() + "/share/kiv/starter", project, fs::copy_options::recursive);
    std::ofstream(project + "/main.cpp") << "#include <iostream>\n"
                                            "#include <vector>\n"
                                            "\n"
                                            "#include \"kiv.h\"\n"
                                            "\n"
                                            "int programMain() {\n"
                                            "    std::vector<int> scores = {90, 85, 77};\n"
                                            "    int total = 0;\n"
                                            "    for (size_t i = 0; i <= scores.size(); i++) {\n"
                                            "        total += scores[i];\n"
                                            "    }\n"
                                            "    std::cout << \"Total: \" << total << std::endl;\n"
                                            "    return 0;\n"
                                            "}\n";
    ProcessOptions inProject;
    inProject.workingDirectory = project;
    inProject.timeoutSeconds = 300;
    const Toolchain toolchain = thisBuildsToolchain();
    ProcessResult configured =
        runProcess("cmake",
                   {"--preset", "sanitize", "-DCMAKE_PREFIX_PATH=" + prefix(),
                    "-DCMAKE_CXX_COMPILER=" + toolchain.compiler, "-DCMAKE_CXX_FLAGS=" + toolchain.flags,
                    "-DCMAKE_EXE_LINKER_FLAGS=" + toolchain.flags},
                   inProject);
    ASSERT_EQ(configured.status, 0) << configured.out << configured.err;
    ProcessResult built = runProcess("cmake", {"--build", "--preset", "sanitize"}, inProject);
    ASSERT_EQ(built.status, 0) << built.out << built.err;

    FakeBackEnd backEnd;
    ProcessOptions run = backEnd.options({{"ASAN_OPTIONS", "detect_leaks=0"}});
    run.workingDirectory = emptyFolder();
    ProcessResult result = runProcess(project + "/build-sanitize/hello", {}, run);
    EXPECT_NE(result.status, 0);
    EXPECT_EQ(result.signal, 0);
    EXPECT_NE(result.err.find("ERROR: AddressSanitizer: heap-buffer-overflow"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("in programMain() " + project + "/main.cpp:10"), std::string::npos) << result.err;
    std::string console;
    for (const std::string& line : backEnd.commands()) {
        if (line.rfind("PEXConsole.printError(", 0) == 0) console += line + "\n";
    }
    EXPECT_NE(console.find("heap-buffer-overflow"), std::string::npos) << console;
    EXPECT_NE(console.find("main.cpp:10"), std::string::npos) << console;
    // gcc's runtime names the line, clang's the line and the column.
    EXPECT_NE(console.find("SUMMARY: AddressSanitizer: heap-buffer-overflow " + project + "/main.cpp:10"),
              std::string::npos)
        << console;
    EXPECT_EQ(console.find("PEXConsole.printError(\"====="), std::string::npos) << console;
    EXPECT_EQ(console.find("Shadow bytes"), std::string::npos) << "the map of the memory stays on the terminal";
}

TEST_F(InstalledKiv, TheStarterOpensInAnEditorWithoutAnError) {
    const std::string project = work.path() + "/my-program";
    fs::copy(prefix() + "/share/kiv/starter", project, fs::copy_options::recursive);
    ProcessOptions inProject;
    inProject.workingDirectory = project;
    inProject.timeoutSeconds = 120;
    ProcessResult configured =
        runProcess("cmake", {"--preset", "default", "-DCMAKE_PREFIX_PATH=" + prefix()}, inProject);
    ASSERT_EQ(configured.status, 0) << configured.out << configured.err;
    ASSERT_TRUE(fs::is_regular_file(project + "/build/compile_commands.json"));

    ProcessResult checked = runProcess("clangd", {"--check=main.cpp"}, inProject);
    if (checked.status == 127) GTEST_SKIP() << "clangd is not installed";
    std::string errors;
    std::istringstream report(checked.err);
    for (std::string line; std::getline(report, line);) {
        if (line.rfind("E[", 0) == 0) errors += line + "\n";
    }
    EXPECT_EQ(errors, "");
    EXPECT_NE(checked.err.find("All checks completed, 0 errors"), std::string::npos) << checked.err;
    EXPECT_EQ(checked.status, 0);
}

TEST_F(InstalledKiv, FindPackageTakesNoVersionAnEarlierOneOrARangeThatHoldsThisOne) {
    const struct {
        std::string request;
        bool found;
    } cases[] = {
        {"", true}, {"0.1", true}, {"0.1...1.0", true}, {KIV_VERSION, true}, {"99.0", false}, {"0.0.1...0.0.9", false},
    };
    for (const auto& asked : cases) {
        TempDir project;
        project.write("CMakeLists.txt", "cmake_minimum_required(VERSION 3.25)\n"
                                        "project(asks LANGUAGES NONE)\n"
                                        "find_package(kiv " +
                                            asked.request + " REQUIRED)\n");
        ProcessResult configured = runProcess("cmake", {"-S", project.path(), "-B", project.path() + "/build",
                                                        "-DCMAKE_PREFIX_PATH=" + prefix()});
        EXPECT_EQ(configured.status == 0, asked.found) << "find_package(kiv " << asked.request << ")\n"
                                                       << configured.err;
    }
}

TEST_F(InstalledKiv, PkgConfigLeavesTheLanguageStandardToTheProgramFromCxx17On) {
    const std::string source = work.write("main.cpp", "#include <iostream>\n"
                                                      "#include <string>\n"
                                                      "#include \"kiv.h\"\n"
                                                      "int programMain() {\n"
                                                      "    std::cout << KIV_VERSION << std::endl;\n"
                                                      "#if __cplusplus > 201703L\n"
                                                      "    return std::string(\"kiv\").starts_with(\"k\") ? 20 : 1;\n"
                                                      "#else\n"
                                                      "    return 17;\n"
                                                      "#endif\n"
                                                      "}\n");
    const std::string pkgConfigDir = prefix() + "/" KIV_INSTALL_LIBDIR "/pkgconfig";
    for (const auto& [standard, status] : {std::pair<std::string, int>{"-std=c++17", 17}, {"-std=c++20", 20}}) {
        Toolchain toolchain = thisBuildsToolchain();
        toolchain.flags += " " + standard;
        const std::string program = work.path() + "/program" + standard;
        ASSERT_EQ(buildWithPkgConfig(toolchain, source, program, pkgConfigDir), "") << standard;
        ProcessResult ran = runProcess(program, {}, terminalMode());
        EXPECT_EQ(ran.status, status) << standard;
        EXPECT_EQ(ran.out, KIV_VERSION "\n") << standard;
    }

    Toolchain older = thisBuildsToolchain();
    older.flags += " -std=c++14";
    std::string refused = buildWithPkgConfig(older, source, work.path() + "/program-c++14", pkgConfigDir);
    EXPECT_NE(refused.find("kiv needs C++17 or later: compile with -std=c++17"), std::string::npos) << refused;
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

// The sample text, as the README has random-writer read it in build/bin, and as the installed program reads
// the installed copy from anywhere.
TEST_F(InstalledKiv, RandomWriterImitatesTheSampleTextBesideItAndTheInstalledCopy) {
    const struct {
        std::string program;
        std::string folder;
        std::string text;
    } runs[] = {
        {KIV_BIN_DIR "/random-writer", KIV_BIN_DIR, "DevilsDictionary.txt"},
        {prefix() + "/bin/random-writer", emptyFolder(), prefix() + "/share/kiv/DevilsDictionary.txt"},
    };
    for (const auto& run : runs) {
        ProcessOptions options = asAPersonWouldRun(run.folder, home(), false);
        options.input = run.text + "\n6\n";
        ProcessResult result = runProcess(run.program, {}, options);
        EXPECT_EQ(result.status, 0) << run.program << result.err;
        const std::string heading = "Enter the source text: Enter the Markov order [1-10]: Processing file...\n";
        ASSERT_EQ(result.out.substr(0, heading.size()), heading) << run.program;
        // 2000 characters and a newline: the text has no run of six that only its very end holds.
        EXPECT_EQ(result.out.size(), heading.size() + 2001) << run.program << result.out;
    }
}
