// The data files installed with the library, found for the program (see internal/start/installed_files.h).
#include "platform/installation.h"

#include "core/files.h"
#include "internal/start/installed_files.h"

bool detail::noteInstalledHeader(const char* path) {
    noteInstalledHeaderPath(path);
    return true;
}

std::string findDataFile(const std::string& name) {
    if (isFile(name)) return name;
    for (const std::string& folder : installedDataFolders()) {
        std::string path = folder + "/" + name;
        if (isFile(path)) return path;
    }
    return name;
}
