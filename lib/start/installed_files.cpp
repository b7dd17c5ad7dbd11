// Where the files installed with the library are. An installation is a prefix that holds the library's
// headers in include/kiv and its data in share/kiv (the build's folder names below the prefix). The prefix
// is found from what sits in it, a header the program was compiled with or the running program itself,
// rather than from where the build meant it to be, so that an installation still works after it was
// installed somewhere else, moved, or unpacked below a scratch folder.
#include "internal/start/installed_files.h"

#include <algorithm>

#include "core/strings.h"
#include "internal/os/file_system.h"
#include "internal/start/startup.h"

namespace {

// Set before main in every program that includes kiv.h. A plain pointer needs no construction, so it holds
// whatever was noted, however early static initialisation notes it.
const char* installedHeader = nullptr;

// The name with every backslash a slash: both separate folders in a name.
std::string withSlashes(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// The prefix below which the path has the relative name given: the path without "/" and that name, or the
// empty string when it does not end so.
std::string prefixHolding(const std::string& path, const std::string& below) {
    std::string tail = "/" + below;
    if (below.empty() || os::isAbsolutePath(below) || path.size() <= tail.size() ||
        !endsWith(withSlashes(path), tail)) {
        return "";
    }
    return path.substr(0, path.size() - tail.size());
}

// The folder with symbolic links and ".." resolved when it exists, so that one folder reached two ways
// is known as one; as given otherwise.
std::string resolved(const std::string& folder) {
    std::string real = os::resolvedPath(folder);
    return real.empty() ? folder : real;
}

}  // namespace

void noteInstalledHeaderPath(const char* path) {
    installedHeader = path;
}

std::vector<std::string> installedDataFolders() {
    const std::string dataBelowPrefix = std::string(KIV_INSTALL_DATADIR) + "/kiv";
    std::vector<std::string> prefixes;
    // A data folder given as an absolute path stays where the build put it, whatever holds the prefix.
    if (!os::isAbsolutePath(dataBelowPrefix)) {
        if (installedHeader != nullptr && os::isAbsolutePath(installedHeader)) {
            prefixes.push_back(prefixHolding(installedHeader,
                                             std::string(KIV_INSTALL_INCLUDEDIR) + "/kiv/platform/installation.h"));
        }
        prefixes.push_back(prefixHolding(programFolder(), KIV_INSTALL_BINDIR));
    }
    std::vector<std::string> candidates;
    for (const std::string& prefix : prefixes) {
        if (!prefix.empty()) candidates.push_back(resolved(prefix) + "/" + dataBelowPrefix);
    }
    candidates.push_back(resolved(KIV_INSTALL_FULL_DATADIR "/kiv"));

    std::vector<std::string> folders;
    for (const std::string& folder : candidates) {
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    return folders;
}
