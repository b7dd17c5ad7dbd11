// The running program as Linux records it in /proc; on a POSIX system without /proc both answers are empty,
// and the start falls back on main's first argument.
#include "internal/os/program.h"

#include <unistd.h>

#include <fstream>

namespace os {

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

}  // namespace os
