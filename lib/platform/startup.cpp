#include "internal/startup.h"

#include "core/files.h"

std::string programName;

std::string programNameFor(const std::string& argv0) {
    return dropExtension(lastPathComponent(argv0));
}

std::string bundleDirectoryOf(const std::string& argv0) {
    std::string::size_type index = argv0.find(".app/Contents/");
    if (index == std::string::npos) return "";
    while (index > 0 && argv0[index] != '/') index--;
    return argv0.substr(0, index);
}
