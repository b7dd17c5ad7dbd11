// Child processes on POSIX systems: fork, the standard streams on pipes, and poll.
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

void setNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

}  // namespace

void execChild(const std::string& program, const std::vector<std::string>& args, const ProcessOptions& options) {
    // A child starts with the default SIGPIPE whatever the test runner inherited, so a test of a program's
    // own handling of a reader that has gone does not pass by accident.
    signal(SIGPIPE, SIG_DFL);
    for (const auto& [name, value] : options.setEnv) setenv(name.c_str(), value.c_str(), 1);
    for (const auto& name : options.unsetEnv) unsetenv(name.c_str());
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execvp(program.c_str(), argv.data());
    _exit(127);
}

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
    // Closed before the fork, so no process ever holds the reading end: the child's first write fails.
    if (options.outputReaderGone) close(out[0]);
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (options.closeInput) {
            dup2(in[0], 0);
        } else {
            close(0);
        }
        dup2(out[1], 1);
        dup2(err[1], 2);
        // Only the three standard streams go to the child: descriptors that the test runner or the test
        // left open would change what a child under a descriptor limit can do.
        closefrom(3);
        execChild(program, args, options);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    setNonBlocking(in[1]);
    if (!options.outputReaderGone) setNonBlocking(out[0]);
    setNonBlocking(err[0]);

    // A child that exits without reading its input must not kill the test with SIGPIPE.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);

    ProcessResult result;
    std::string::size_type written = 0;
    int inFd = in[1];
    if (options.input.empty()) {
        close(inFd);
        inFd = -1;
    }
    bool outOpen = !options.outputReaderGone, errOpen = true;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
    while (outOpen || errOpen) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        pollfd fds[3];
        int n = 0;
        if (outOpen) fds[n++] = {out[0], POLLIN, 0};
        if (errOpen) fds[n++] = {err[0], POLLIN, 0};
        if (inFd >= 0) fds[n++] = {inFd, POLLOUT, 0};
        if (poll(fds, static_cast<nfds_t>(n), static_cast<int>(std::min<long long>(left.count(), 1000))) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < n; i++) {
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == inFd) {
                ssize_t w = write(inFd, options.input.data() + written, options.input.size() - written);
                if (w > 0) written += static_cast<std::string::size_type>(w);
                if (w < 0 && errno != EAGAIN) written = options.input.size();
                if (written == options.input.size()) {
                    close(inFd);
                    inFd = -1;
                }
                continue;
            }
            char buffer[65536];
            ssize_t r = read(fds[i].fd, buffer, sizeof buffer);
            if (r > 0) {
                (fds[i].fd == out[0] ? result.out : result.err).append(buffer, static_cast<size_t>(r));
            } else if (r == 0 || errno != EAGAIN) {
                (fds[i].fd == out[0] ? outOpen : errOpen) = false;
            }
        }
    }
    if (inFd >= 0) close(inFd);
    if (!options.outputReaderGone) close(out[0]);
    close(err[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    sigaction(SIGPIPE, &previous, nullptr);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}
