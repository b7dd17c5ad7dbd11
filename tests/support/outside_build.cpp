/*
 * Builds a small program against kiv with CMake or pkg-config, then checks how it behaves on a
 * terminal. Both builders run their tools through runProcess() and hand the result to failureOf(),
 * so an empty string means success and anything else is text for the test to show. The options
 * from asAPersonWouldRun() are meant to be passed on to expectHelloTalks(). The compiler, its
 * flags and the source folder come from macros that the build must define.
 */
#include "support/outside_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The output of a command that failed, or the empty string.
std::string failureOf(const std::string& what, const ProcessResult& result) {
    // The time limit is checked as well as the status: a command may itself exit with 0 while a
    // process it left behind holds its output open until the limit.
    if (result.status == 0 && !result.timedOut) return "";
    return what + " failed (status " + std::to_string(result.status) + "):\n" + result.out + result.err;
}

ProcessOptions forABuild() {
    ProcessOptions options;
    // The limit holds for each command, so buildWithCMake(), which runs two, may take up to 600
    // seconds.
    options.timeoutSeconds = 300;
    return options;
}

}  // namespace

Toolchain thisBuildsToolchain() {
    return {KIV_CXX_COMPILER, KIV_OUTSIDE_FLAGS};
}

Toolchain systemToolchain() {
    return {"c++", ""};
}

std::string buildWithCMake(const Toolchain& toolchain, const std::string& source, const std::string& build,
                           const std::string& prefixPath, const std::vector<std::string>& definitions) {
    std::vector<std::string> arguments = {"-S",
                                          source,
                                          "-B",
                                          build,
                                          "-G",
                                          "Ninja",
                                          "-DCMAKE_PREFIX_PATH=" + prefixPath,
                                          "-DCMAKE_CXX_COMPILER=" + toolchain.compiler,
                                          "-DCMAKE_CXX_FLAGS=" + toolchain.flags,
                                          "-DCMAKE_EXE_LINKER_FLAGS=" + toolchain.flags};
    // A definition comes without its prefix: "NAME=ON" is passed as "-DNAME=ON".
    for (const std::string& definition : definitions) arguments.push_back("-D" + definition);
    ProcessResult configured = runProcess("cmake", arguments, forABuild());
    std::string failure = failureOf("cmake configure", configured);
    // Without a configured build folder the second command would only fail too and hide the real
    // cause.
    if (!failure.empty()) return failure;
    return failureOf("cmake --build", runProcess("cmake", {"--build", build}, forABuild()));
}

std::string buildWithPkgConfig(const Toolchain& toolchain, const std::string& source, const std::string& output,
                               const std::string& pkgConfigDir) {
    ProcessOptions options = forABuild();
    options.setEnv["PKG_CONFIG_PATH"] = pkgConfigDir;
    // As the README writes it: the flags come through the shell's command substitution. pkg-config gives no
    // standard, so the command names C++17, as the README asks of a compiler whose default is older (clang
    // before 16); a standard among the toolchain's flags comes after it and wins.
    std::string command = "\"$0\" -std=c++17 $1 \"$2\" -o \"$3\" $(pkg-config --cflags --libs kiv)";
    // After -c and the command, the shell numbers its arguments from $0: compiler, flags, source,
    // output. $1 is left unquoted so that several flags split into words and empty flags vanish
    // instead of reaching the compiler as an empty argument; the quoted paths may hold spaces.
    return failureOf("pkg-config build",
                     runProcess("/bin/sh", {"-c", command, toolchain.compiler, toolchain.flags, source, output},
                                options));
}

ProcessOptions asAPersonWouldRun(const std::string& folder, const std::string& home, bool console) {
    ProcessOptions options;
    options.workingDirectory = folder;
    options.setEnv["HOME"] = home;
    options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "KIV_JAR", "PEXTRACE", "CPPFONT"};
    // NOCONSOLE goes into just one of the two lists, because execChild() removes variables after
    // setting them: a name in both would end up unset.
    if (console) {
        options.unsetEnv.push_back("NOCONSOLE");
    } else {
        options.setEnv["NOCONSOLE"] = "t";
    }
    options.timeoutSeconds = 60;
    return options;
}

std::string helloProject() {
    return std::string(KIV_SOURCE_DIR) + "/tests/install/hello";
}

void expectHelloTalks(const std::string& program, const ProcessOptions& options) {
    TerminalResult result = runDialogueInTerminal(program, {}, options, {{"Your name? ", "Ada\n"}});
    EXPECT_FALSE(result.timedOut) << program;
    EXPECT_EQ(result.status, 7) << program << ":\n" << result.transcript;
    // The whole transcript is compared, so extra output fails the test. The typed name and its
    // newline are not expected as an echo, which is why the greeting follows the prompt on the
    // same line.
    EXPECT_EQ(result.transcript, "Your name? hello, Ada, from kiv\n") << program;
}

std::vector<std::string> filesBelow(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // is_directory() follows links, so a link to a folder needs the second test to be listed.
        // The iterator does not enter such a link by default.
        if (!entry.is_directory() || entry.is_symlink()) files.push_back(fs::relative(entry.path(), folder).string());
    }
    // Directory iteration has no fixed order; sorting lets a test compare the list with an
    // expected one.
    std::sort(files.begin(), files.end());
    return files;
}
