// The program's start, from main or, for a window made in static storage, from its first command. Static
// initialisation runs the program's own files first, before the library's, so everything a start before
// main touches is made on first use (the name and folder here, the channel's trace, the settings).
#include "internal/start/startup.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "core/files.h"
#include "internal/os/file_system.h"
#include "internal/os/program.h"
#include "internal/os/terminal.h"
#include "internal/start/settings.h"

namespace {

bool started = false;
bool mainEntered = false;
bool ownStreams = false;

// Ends a program with its own main at its first command. _Exit, because exit would destroy the program's
// objects in static storage, whose commands would come back here; what the program printed is flushed first.
[[noreturn]] void ownMainFound() {
    std::cout.flush();
    std::fflush(nullptr);
    static const char message[] =
        "Error: This program defines main, so the library's own main, which starts the graphics and the "
        "console, never runs: name your main function programMain instead\n";
    os::writeToStandardError(message);
    std::_Exit(1);
}

}  // namespace

// A weak definition, which the library's main replaces (platform/main.cpp), rather than a weak reference to
// it, which not every system's linker resolves (Windows' does not). Without weak symbols the library's main
// is taken to be there.
#if defined(__GNUC__)
[[gnu::weak]] bool libraryMainLinked() {
    return false;
}
#else
bool libraryMainLinked() {
    return true;
}
#endif

std::string& programName() {
    static std::string* name = new std::string();
    return *name;
}

std::string& programFolder() {
    static std::string* folder = new std::string();
    return *folder;
}

std::string runningProgramFolder(const std::string& argv0) {
    std::string program = os::runningProgramPath();
    if (!program.empty()) return directoryOf(program);
    if (argv0.find('/') == std::string::npos) return "";
    if (os::isAbsolutePath(argv0)) return directoryOf(argv0);
    std::string start, failure;
    return os::currentDirectory(start, failure) ? directoryOf(start + "/" + argv0) : "";
}

std::string programNameFor(const std::string& argv0) {
    return dropExtension(lastPathComponent(argv0));
}

std::string bundleDirectoryOf(const std::string& argv0) {
    std::string::size_type index = argv0.find(".app/Contents/");
    if (index == std::string::npos) return "";
    while (index > 0 && argv0[index] != '/') index--;
    return argv0.substr(0, index);
}

void startProgram(const std::string& argv0) {
    if (started) return;
    started = true;
    programName() = programNameFor(argv0);
    programFolder() = runningProgramFolder(argv0);
    std::string bundleDirectory = bundleDirectoryOf(argv0);
    std::string ignoredFailure;
    if (!bundleDirectory.empty()) os::changeDirectory(bundleDirectory, ignoredFailure);
}

void enterMain() {
    mainEntered = true;
}

void keepConsoleOnOwnStreams() {
    ownStreams = true;
}

bool consoleOnOwnStreams() {
    return ownStreams;
}

bool startForCommand() {
    if (mainEntered) return ownStreams;
    if (!libraryMainLinked()) ownMainFound();
    startProgram(os::firstArgument());
    loadSettingsAtStart();
    return true;
}
