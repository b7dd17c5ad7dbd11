// Which java and which kiv.jar start the back end. Both are looked for before anything is started, so that a
// missing one ends the program with one line that says what is missing, where it was looked for and how to
// mend it, instead of a child that fails to start and a parent that then loses its back end.
#include "internal/back_end_location.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "internal/installed_files.h"
#include "internal/startup.h"
#include "platform/platform.h"

namespace {

const char jarName[] = "kiv.jar";

// Asks the platform itself rather than the file module, whose pointer to it is set by that module's static
// initialisation: a window made in static storage may start the back end before that has run.
bool isFile(const std::string& name) {
    return getPlatform()->isFile(name);
}

// A folder looked in for the jar, and what it is to the person reading the list.
struct Place {
    std::string folder;
    const char* role;
};

std::string workingDirectory() {
    std::unique_ptr<char, decltype(&std::free)> buffer(getcwd(nullptr, 0), &std::free);
    return buffer ? buffer.get() : ".";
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
    if (isFile(jarName)) return jarName;
    std::vector<Place> lookedIn = {{workingDirectory(), "the working directory"}};
    std::vector<Place> further;
    if (!programFolder().empty()) further.push_back({programFolder(), "beside the program"});
    for (const std::string& folder : installedDataFolders()) further.push_back({folder, "kiv's installed files"});
    for (const Place& place : further) {
        auto same = [&place](const Place& earlier) { return earlier.folder == place.folder; };
        if (std::any_of(lookedIn.begin(), lookedIn.end(), same)) continue;
        std::string path = place.folder + "/" + jarName;
        if (isFile(path)) return path;
        lookedIn.push_back(place);
    }
    problem = "Could not find the back end, kiv.jar, in " + listOf(lookedIn) +
              ": install kiv, or set KIV_JAR to the path of kiv.jar";
    return "";
}

// The first executable file of that name in the folders of PATH (an empty entry is the working directory),
// or in the system's default folders when PATH is not set; the empty string when there is none.
std::string onSearchPath(const std::string& program) {
    const char* setting = std::getenv("PATH");
    std::string path = setting != nullptr ? setting : "/bin:/usr/bin";
    for (std::string::size_type start = 0;;) {
        std::string::size_type end = path.find(':', start);
        std::string folder = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
        if (isFile(candidate) && access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) return "";
        start = end + 1;
    }
}

}  // namespace

BackEndLocation locateBackEnd() {
    BackEndLocation location;
    const char* named = std::getenv("KIV_JAR");
    if (named != nullptr && named[0] != '\0') {
        if (isFile(named)) {
            location.jar = named;
        } else {
            location.problem = "KIV_JAR names " + std::string(named) +
                               ", which is not a file: set it to the path of kiv.jar, or unset it";
        }
    } else {
        location.jar = findJar(location.problem);
    }
    if (!location.problem.empty()) return location;
    location.java = onSearchPath("java");
    if (location.java.empty()) {
        location.problem = "Could not start the back end: there is no java on the search path (PATH); "
                           "install a Java runtime, version 17 or later";
    }
    return location;
}
