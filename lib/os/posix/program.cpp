// The running program as the system records it: in /proc on Linux, through dyld's records on macOS. On a
// POSIX system with neither both answers are empty, and the start falls back on main's first argument.
#include "internal/os/program.h"

#include <unistd.h>

#include <fstream>

#if defined(__APPLE__)
#include <crt_externs.h>
#include <mach-o/dyld.h>

#include <vector>
#endif

namespace os {

#if defined(__APPLE__)

std::string runningProgramPath() {
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::vector<char> path(size + 1, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0) return "";
    return path.data();
}

// dyld sets the arguments up before any static initialiser runs.
std::string firstArgument() {
    char** argv = *_NSGetArgv();
    return argv != nullptr && argv[0] != nullptr ? argv[0] : "";
}

#else

std::string runningProgramPath() {
    constexpr ssize_t capacity = 4096;
    char link[capacity];
    ssize_t length = readlink("/proc/self/exe", link, capacity);
    // A name that fills the buffer may have been cut short.
    if (length <= 0 || length >= capacity) return "";
    return std::string(link, link + length);
}

std::string firstArgument() {
    std::ifstream commandLine("/proc/self/cmdline", std::ios::binary);
    std::string argv0;
    std::getline(commandLine, argv0, '\0');
    return argv0;
}

#endif

std::string mainArgument(const char* argv0) {
    return argv0 != nullptr ? argv0 : "";
}

}  // namespace os
