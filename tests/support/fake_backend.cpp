#include "support/fake_backend.h"

#include "internal/os/environment.h"
#include "internal/os/file_system.h"
#include "internal/protocol/channel.h"
#include "internal/start/startup.h"
#include "support/environment.h"
#if defined(KIV_RELAY_DIR)
#include "support/wine_names.h"
#endif

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

const std::string fakeBackEndDir = std::string(KIV_TEST_SUPPORT_DIR) + "/fake-backend";
#if defined(KIV_RELAY_DIR)
// A Windows program starts its back end as java.exe with two pipes, which the Linux stand-in can only take
// through the relay of that name (tests/windows/relay.cpp), told to start the stand-in in java's place.
const std::string standInDir = KIV_RELAY_DIR;
const std::map<std::string, std::string> standInEnvironment = {{"KIV_RELAY_JAVA", fakeBackEndDir + "/java"}};
#else
const std::string standInDir = fakeBackEndDir;
const std::map<std::string, std::string> standInEnvironment;
#endif

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

std::string pathWithStandIn() {
    return standInDir + os::searchPathSeparator + os::environmentValue("PATH").value_or("/usr/bin:/bin");
}

}  // namespace

FakeBackEnd::FakeBackEnd(const std::vector<std::string>& steps) : homeDir(dir.path() + "/home") {
    std::filesystem::create_directories(homeDir);
    dir.write("kiv.jar", placeholderJar);
    setScript(steps);
}

void FakeBackEnd::setScript(const std::vector<std::string>& steps) const {
    std::string script;
    for (const auto& step : steps) script += step + "\n";
    dir.write("script", script);
    // Errors left by an earlier script would otherwise be blamed on the new one.
    std::filesystem::remove(dir.path() + "/errors");
}

ProcessOptions FakeBackEnd::options(const std::map<std::string, std::string>& environment) const {
    ProcessOptions options;
    options.setEnv["PATH"] = pathWithStandIn();
    options.setEnv["KIV_FAKE_BACKEND"] = dir.path();
    options.setEnv["HOME"] = homeDir;
    options.setEnv["KIV_JAR"] = jar();
    for (const auto& [name, value] : standInEnvironment) options.setEnv[name] = value;
    for (const char* name : {"NOCONSOLE", "PEXTRACE", "CPPFONT", "KIV_PICTURES", "DISPLAY"}) {
        if (environment.count(name) == 0) options.unsetEnv.push_back(name);
    }
    // The console stays the back end's with no display, as the tests' dialogues with the stand-in need.
    if (environment.count("KIV_VIEW") == 0) options.setEnv["KIV_VIEW"] = "browser";
    for (const auto& [name, value] : environment) options.setEnv[name] = value;
    options.timeoutSeconds = 20;
    return options;
}

void FakeBackEnd::useInThisProcess() const {
    setEnvironment("PATH", pathWithStandIn());
    setEnvironment("KIV_FAKE_BACKEND", dir.path());
    setEnvironment("KIV_JAR", jar());
    for (const auto& [name, value] : standInEnvironment) setEnvironment(name, value);
}

std::vector<std::string> FakeBackEnd::commands() const {
    return linesOf(readFile(dir.path() + "/commands"));
}

std::vector<std::string> FakeBackEnd::environment() const {
    return linesOf(readFile(dir.path() + "/environment"));
}

// Behind the relay the stand-in hears files and its own folder by their Linux names, which are turned back
// into the Windows names the program gave, with the library's "/" between folders.
#if defined(KIV_RELAY_DIR)
namespace {

std::string asTheProgramNamedIt(const std::string& linuxName) {
    std::string name = windowsNameOf(linuxName);
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

}  // namespace
#endif

std::vector<std::string> FakeBackEnd::arguments() const {
    std::vector<std::string> arguments = linesOf(readFile(dir.path() + "/arguments"));
#if defined(KIV_RELAY_DIR)
    for (std::string& argument : arguments) {
        if (argument.compare(0, 1, "/") == 0) argument = asTheProgramNamedIt(argument);
        if (argument.compare(0, 2, "@/") == 0) argument = "@" + asTheProgramNamedIt(argument.substr(1));
    }
#endif
    return arguments;
}

std::string FakeBackEnd::directory() const {
    std::vector<std::string> lines = linesOf(readFile(dir.path() + "/directory"));
    if (lines.empty()) return "";
#if defined(KIV_RELAY_DIR)
    return asTheProgramNamedIt(lines[0]);
#else
    return lines[0];
#endif
}

std::vector<std::string> FakeBackEnd::settings() const {
    return linesOf(readFile(dir.path() + "/settings"));
}

std::string FakeBackEnd::errors() const {
    return readFile(dir.path() + "/errors");
}

void FakeBackEndTest::SetUp() {
    savedPath = os::environmentValue("PATH").value_or("");
    savedJar = os::environmentValue("KIV_JAR");
    unsetEnvironment("PEXTRACE");
}

void FakeBackEndTest::TearDown() {
    detachChannel();
    setEnvironment("PATH", savedPath);
    if (savedJar) {
        setEnvironment("KIV_JAR", *savedJar);
    } else {
        unsetEnvironment("KIV_JAR");
    }
}

void FakeBackEndTest::launch(const std::vector<std::string>& steps) {
    // The two added steps answer the Test.sync() that recorded() sends. They come last, so the
    // given steps must be used up before recorded() is called.
    backEnd.setScript(steps + std::vector<std::string>{"expect Test.sync()", "reply "});
    backEnd.useInThisProcess();
    programName() = "channel-test";
    launchBackEnd();
}

std::vector<std::string> FakeBackEndTest::recorded() {
    sendCommand("Test.sync()");
    readResult();
    std::vector<std::string> lines = backEnd.commands();
    // Drops the Test.sync() line itself, which the test did not send.
    if (!lines.empty()) lines.pop_back();
    return lines;
}
