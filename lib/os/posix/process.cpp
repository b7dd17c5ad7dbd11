// Processes and pipes on POSIX systems: fork and exec with two pipes, and the reads and writes the command
// channel makes on them, each retried when a signal interrupts it.
#include "internal/os/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace {

// The reason for a failed read or write: none for a peer that has gone, which is what the caller reports.
std::string reasonFor(int errorNumber) {
    return errorNumber == EPIPE ? "" : std::strerror(errorNumber);
}

// A pipe whose descriptors are above the standard three, so that the child's dup2 onto 0 and 1 can never
// overwrite one of them, and closed on exec, so that no other program the process starts keeps them open.
bool makePipe(int fds[2]) {
    int made[2];
    if (pipe(made) != 0) return false;
    for (int i = 0; i < 2; i++) {
        fds[i] = fcntl(made[i], F_DUPFD_CLOEXEC, 3);
        close(made[i]);
    }
    return fds[0] >= 0 && fds[1] >= 0;
}

void writeAllTo(int fd, const char* text) {
    std::string ignored;
    os::writeAll(fd, text, std::strlen(text), ignored);
}

// The program's environment with the variables given replaced or added, as "NAME=value" entries.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; entry++) {
        std::string text = *entry;
        if (changes.count(text.substr(0, text.find('='))) == 0) entries.push_back(text);
    }
    for (const auto& [name, value] : changes) entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> pointersTo(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// The child's side of startProcess: the command pipe becomes its standard input, the reply pipe its standard
// output, and the child becomes the program. Everything it needs was made before the fork.
[[noreturn]] void becomeProgram(const char* path, char* const* argv, char* const* envp, const std::string& failureHead,
                                int input[2], int output[2]) {
    dup2(input[0], 0);
    dup2(output[1], 1);
    close(input[0]);
    close(input[1]);
    close(output[0]);
    close(output[1]);
    execve(path, argv, envp);
    // The child must never return into the program, and must not flush the program's buffers a second time.
    int failure = errno;
    writeAllTo(2, failureHead.c_str());
    writeAllTo(2, std::strerror(failure));
    writeAllTo(2, "\n");
    _exit(127);
}

}  // namespace

namespace os {

bool startProcess(const std::string& path, const std::vector<std::string>& arguments,
                  const std::map<std::string, std::string>& environment, const std::string& failurePrefix,
                  ChildPipes& pipes, std::string& failure) {
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<std::string> entries = environmentWith(environment);
    std::vector<char*> envp = pointersTo(entries);
    std::string failureHead = failurePrefix + ": " + path + ": ";

    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    if (!makePipe(input) || !makePipe(output)) {
        failure = std::strerror(errno);
        return false;
    }
    pid_t child = fork();
    if (child < 0) {
        failure = std::strerror(errno);
        return false;
    }
    if (child == 0) becomeProgram(path.c_str(), argv.data(), envp.data(), failureHead, input, output);

    close(input[0]);
    close(output[1]);
    pipes.toChild = input[1];
    pipes.fromChild = output[0];
    pipes.process = child;
    return true;
}

int waitForProcess(ProcessId child) {
    int status = 0;
    while (waitpid(static_cast<pid_t>(child), &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

void stopChild(ProcessId child) {
    if (child > 0) kill(static_cast<pid_t>(child), SIGKILL);
}

bool waitForInput(PipeEnd from, int milliseconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd wanted{static_cast<int>(from), POLLIN, 0};
        int ready = poll(&wanted, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready == 0) return false;
        // Data, the writer's end (POLLHUP) or an error: the read that follows does not wait, and says which.
        if (ready > 0 || errno != EINTR) return true;
    }
}

long readSome(PipeEnd from, char* buffer, std::size_t size, std::string& failure) {
    for (;;) {
        ssize_t got = read(static_cast<int>(from), buffer, size);
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        failure = reasonFor(errno);
        return -1;
    }
}

bool writeAll(PipeEnd to, const char* data, std::size_t size, std::string& failure) {
    for (const char* end = data + size; data < end;) {
        ssize_t written = write(static_cast<int>(to), data, end - data);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failure = written < 0 ? reasonFor(errno) : "";
            return false;
        }
        data += written;
    }
    return true;
}

void closePipe(PipeEnd end) {
    close(static_cast<int>(end));
}

void ignoreBrokenPipes() {
    signal(SIGPIPE, SIG_IGN);
}

std::string findProgram(const std::string& name) {
    const char* setting = std::getenv("PATH");
    std::string path = setting != nullptr ? setting : "/bin:/usr/bin";
    for (std::string::size_type start = 0;;) {
        std::string::size_type end = path.find(':', start);
        std::string folder = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (end == std::string::npos) return "";
        start = end + 1;
    }
}

std::string findJava() {
    return findProgram("java");
}

}  // namespace os
