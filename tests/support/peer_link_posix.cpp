#include "support/peer_link.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <fcntl.h>

#include "internal/protocol/channel.h"

namespace {

// Not every system has SOCK_CLOEXEC and MSG_NOSIGNAL (macOS has neither): the descriptors are marked after
// they are made, and a write to a reader that has gone must not raise SIGPIPE, which the channel ignores
// once it is attached anyway.
void closeOnExec(int fd) {
    fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

#if defined(MSG_NOSIGNAL)
constexpr int sendFlags = MSG_NOSIGNAL;
#else
constexpr int sendFlags = 0;
#endif

}  // namespace

PeerLink::PeerLink() {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return;
    closeOnExec(ends[0]);
    closeOnExec(ends[1]);
#if defined(SO_NOSIGPIPE)
    int on = 1;
    setsockopt(ends[1], SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    attachChannel(ends[0], ends[0]);
    end = ends[1];
}

PeerLink::~PeerLink() {
    if (end >= 0) ::close(end);
}

bool PeerLink::connected() const {
    return end >= 0;
}

long PeerLink::read(char* buffer, std::size_t size, int milliseconds) {
    for (;;) {
        pollfd ready{end, POLLIN, 0};
        int polled = poll(&ready, 1, milliseconds);
        if (polled < 0 && errno == EINTR) continue;
        if (polled == 0) return -1;
        ssize_t got = ::read(end, buffer, size);
        if (got < 0 && errno == EINTR) continue;
        return got < 0 ? 0 : got;
    }
}

void PeerLink::write(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = send(end, bytes.data() + done, bytes.size() - done, sendFlags);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        done += static_cast<std::size_t>(written);
    }
}

void PeerLink::closeReplies() {
    shutdown(end, SHUT_WR);
}

void PeerLink::close() {
    shutdown(end, SHUT_RDWR);
}
