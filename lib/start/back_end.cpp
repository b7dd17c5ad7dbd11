// The back end's start: which java and which kiv.jar, and the process. Both are looked for before anything is
// started, so that a missing one ends the program with one line that says what is missing, where it was
// looked for and how to mend it, instead of a child that fails to start and a parent that then loses its
// back end.
#include "internal/start/back_end.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "internal/os/environment.h"
#include "internal/os/file_system.h"
#include "internal/os/process.h"
#include "internal/os/terminal.h"
#include "internal/start/console_place.h"
#include "internal/start/installed_files.h"
#include "internal/start/settings.h"
#include "internal/start/startup.h"

const char backEndName[] = "the back end (java -jar kiv.jar)";

namespace {

const char jarName[] = "kiv.jar";

// A folder looked in for the jar, and what it is to the person reading the list.
struct Place {
    std::string folder;
    const char* role;
};

std::string workingDirectory() {
    std::string path, failure;
    return os::currentDirectory(path, failure) ? path : ".";
}

// "a, b or c"
std::string listOf(const std::vector<Place>& places) {
    std::string list;
    for (std::size_t i = 0; i < places.size(); i++) {
        if (i > 0) list += i + 1 == places.size() ? " or " : ", ";
        list += places[i].folder + " (" + places[i].role + ")";
    }
    return list;
}

// The first jar found in the usual places, or the empty string with the problem set.
std::string findJar(std::string& problem) {
    // The working directory's jar is passed by its relative name, as it always was.
    if (os::isFile(jarName)) return jarName;
    std::vector<Place> lookedIn = {{workingDirectory(), "the working directory"}};
    std::vector<Place> further;
    if (!programFolder().empty()) further.push_back({programFolder(), "beside the program"});
    for (const std::string& folder : installedDataFolders()) further.push_back({folder, "kiv's installed files"});
    for (const Place& place : further) {
        auto same = [&place](const Place& earlier) { return earlier.folder == place.folder; };
        if (std::any_of(lookedIn.begin(), lookedIn.end(), same)) continue;
        std::string path = place.folder + "/" + jarName;
        if (os::isFile(path)) return path;
        lookedIn.push_back(place);
    }
    problem = "Could not find the back end, kiv.jar, in " + listOf(lookedIn) +
              ": install kiv, or set KIV_JAR to the path of kiv.jar";
    return "";
}

// Whether the file is not plainly something else than a jar, which begins as a zip archive does: java's own
// words for a file that is not one would come as a second error line, after the program's. A file that cannot
// be read now is left to java, whose start then says why.
bool mayBeJar(const std::string& path) {
    std::string head;
    return !os::readFirstBytes(path, 4, head) || head == std::string("PK\3\4", 4);
}

}  // namespace

BackEndLocation locateBackEnd() {
    BackEndLocation location;
    std::optional<std::string> named = os::environmentValue("KIV_JAR");
    if (named && !named->empty()) {
        if (os::isFile(*named)) {
            location.jar = *named;
        } else {
            location.problem = "KIV_JAR names " + *named +
                               ", which is not a file: set it to the path of kiv.jar, or unset it";
        }
    } else {
        location.jar = findJar(location.problem);
    }
    if (location.problem.empty() && !mayBeJar(location.jar)) {
        location.problem = named && !named->empty()
                               ? "KIV_JAR names " + *named +
                                     ", which is not a jar: set it to the path of kiv.jar, or unset it"
                               : location.jar + " is not a jar, so it is not the back end: build or install kiv again, "
                                                "or set KIV_JAR to the path of kiv.jar";
    }
    if (!location.problem.empty()) return location;
    if (os::isFile(location.jar + ".args")) location.options = "@" + location.jar + ".args";
    location.java = os::findJava();
    if (location.java.empty()) {
        location.problem = "Could not start the back end: there is no java on the search path (PATH); "
                           "install a Java runtime, version 17 or later";
    }
    return location;
}

StartedBackEnd startBackEnd() {
    BackEndLocation backEnd = locateBackEnd();
    if (!backEnd.problem.empty()) endProgram(backEnd.problem);
    StartedBackEnd started;
    started.jar = backEnd.jar;
    std::string failure;
    std::vector<std::string> arguments = {"java", "-jar", backEnd.jar, programName()};
    if (!backEnd.options.empty()) arguments.insert(arguments.begin() + 1, backEnd.options);
    started.command = backEnd.java;
    for (std::size_t i = 1; i < arguments.size(); i++) started.command += " " + arguments[i];
    std::map<std::string, std::string> environment = backEndEnvironment();
    for (const auto& [name, value] : backEndSettings()) environment.emplace(name, value);
    if (!os::startProcess(backEnd.java, arguments, environment, "Could not exec kiv.jar", started.pipes, failure)) {
        endProgram("Could not start " + std::string(backEndName) + ": " + failure);
    }
    return started;
}

// _Exit, because exit would run the exit-time flush of the console, which would write to a back end that is
// not there, or lost.
void endProgram(const std::string& message) {
    os::writeToStandardError("Error: " + message + "\n");
    std::_Exit(1);
}
