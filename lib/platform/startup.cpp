/*
 * Works out the program's name, the folder it runs from and the directory around a macOS
 * application bundle, mostly from the text of argv[0]. An empty string means that the place could
 * not be told.
 */
#include "internal/startup.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "core/files.h"
#include "core/sizes.h"

std::string programName;
std::string programFolder;

std::string runningProgramFolder(const std::string& argv0) {
    char link[4096];
    ssize_t length = readlink("/proc/self/exe", link, sizeof link);
    // readlink adds no terminating zero, and a result that fills the buffer may have been cut
    // short, so a full buffer counts as a failure.
    if (length > 0 && detail::toSize(length) < sizeof link) {
        return directoryOf(std::string(link, detail::toSize(length)));
    }
    if (argv0.find('/') == std::string::npos) return "";
    if (argv0[0] == '/') return directoryOf(argv0);
    std::unique_ptr<char, decltype(&std::free)> start(getcwd(nullptr, 0), &std::free);
    return start ? directoryOf(std::string(start.get()) + "/" + argv0) : "";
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
