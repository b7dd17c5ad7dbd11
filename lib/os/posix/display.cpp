// The display on POSIX systems. macOS always has its desktop; elsewhere the display is X11's, named by
// DISPLAY as [host]:number[.screen]. A local server listens on /tmp/.X11-unix/X<number>, and a stale DISPLAY
// (a server that ended, a container that sets one and runs none) is common enough to be asked about: a
// connection that is refused means no display. Asking costs one local connect, at the start only.
#include "internal/os/display.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#if !defined(__APPLE__)
namespace {

// A local socket that no program started from this one inherits. Not every system takes SOCK_CLOEXEC in
// socket's type; there the descriptor is marked right after.
int localSocket() {
#if defined(SOCK_CLOEXEC)
    return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
#else
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0) fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
#endif
}

// Whether a server listens on the local socket.
bool localServerAnswers(const std::string& number) {
    std::string path = "/tmp/.X11-unix/X" + number;
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    int fd = localSocket();
    if (fd < 0) return true;  // nothing can be asked, so the display is trusted
    bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
}

}  // namespace
#endif

namespace os {

bool displayAvailable() {
#if defined(__APPLE__)
    return true;
#else
    const char* setting = std::getenv("DISPLAY");
    if (setting == nullptr || *setting == '\0') return false;
    std::string display = setting;
    std::string::size_type colon = display.rfind(':');
    if (colon == std::string::npos) return true;
    std::string host = display.substr(0, colon);
    std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    bool numeric = !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
    if (!numeric) return true;
    if (host.empty() || host == "unix") return localServerAnswers(number);
    return true;
#endif
}

}  // namespace os
