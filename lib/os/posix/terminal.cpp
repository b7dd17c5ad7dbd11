// The terminal and standard error on POSIX systems, and what a broken standard output does there.
//
// A pipe whose reader has gone raises SIGPIPE at the writer, whose default action ends the process without a
// word: a user who pipes a program into head would see it vanish. The handler asks the system whether it is
// standard output that lost its reader; only then does it end the program, with the message the user needs.
// Otherwise it returns, the write fails with EPIPE, and the code that wrote decides, as it would with the
// signal ignored (the command channel relies on that: it ignores the signal once the back end runs).
#include "internal/os/terminal.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "internal/os/process.h"

namespace {

const char brokenMessage[] = "Error: Could not write to standard output: Broken pipe\n";

bool standardOutputHasNoReader() {
    pollfd out{};
    out.fd = STDOUT_FILENO;
    while (poll(&out, 1, 0) < 0) {
        if (errno != EINTR) return false;
    }
    // POLLNVAL: descriptor 1 is not open, so the broken pipe was another one.
    return (out.revents & POLLNVAL) == 0 && (out.revents & (POLLERR | POLLHUP)) != 0;
}

// Only async-signal-safe calls: poll, write and _exit. errno is kept for the write that raised the signal.
void onBrokenPipe(int) {
    int savedErrno = errno;
    if (standardOutputHasNoReader()) {
        ssize_t ignored = write(STDERR_FILENO, brokenMessage, sizeof brokenMessage - 1);
        (void)ignored;
        _exit(1);
    }
    errno = savedErrno;
}

}  // namespace

namespace os {

void writeToStandardError(const std::string& text) {
    std::string ignored;
    writeAll(STDERR_FILENO, text.data(), text.size(), ignored);
}

bool isTerminal(StandardStream stream) {
    int fd = stream == StandardStream::input    ? STDIN_FILENO
             : stream == StandardStream::output ? STDOUT_FILENO
                                                : STDERR_FILENO;
    return isatty(fd) == 1;
}

// The cursor home, the screen erased, and the scroll-back erased, as the clear command does; a terminal
// that does not know the last leaves it alone.
void clearTerminal() {
    if (!isTerminal(StandardStream::output)) return;
    const char clear[] = "\033[H\033[2J\033[3J";
    std::string ignored;
    writeAll(STDOUT_FILENO, clear, sizeof clear - 1, ignored);
}

void openTerminal(std::ofstream& stream) {
    stream.open("/dev/tty", std::ios::out | std::ios::trunc);
}

void endOnBrokenStandardOutput() {
    struct sigaction action {};
    action.sa_handler = onBrokenPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace os
