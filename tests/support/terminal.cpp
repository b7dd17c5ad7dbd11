#include "support/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

[[noreturn]] void runChild(const char* terminal, const std::string& program, const std::vector<std::string>& args,
                           const ProcessOptions& options, bool spareHangUp) {
    setsid();
    // Ignored signals stay ignored across exec, in the program and in whatever it starts.
    if (spareHangUp) signal(SIGHUP, SIG_IGN);
    // Opening the terminal as a session leader makes it the controlling terminal.
    int fd = open(terminal, O_RDWR);
    if (fd < 0) _exit(126);
    termios settings{};
    if (tcgetattr(fd, &settings) == 0) {
        settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(fd, TCSANOW, &settings);
    }
    for (int standard = 0; standard < 3; standard++) dup2(fd, standard);
    if (fd > 2) close(fd);
    execChild(program, args, options);
}

// The whole dialogue. Without answers to wait for or a hang-up to see out, it ends with the program.
TerminalResult runTerminal(const std::string& program, const std::vector<std::string>& args,
                           const ProcessOptions& options, const std::vector<TerminalAnswer>& answers,
                           bool untilHangUp) {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) throw std::runtime_error("no pty");
    std::string terminal = ptsname(master);
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        close(master);
        runChild(terminal.c_str(), program, args, options, untilHangUp);
    }

    // Holding the terminal open here too keeps the master from reporting a hang-up before the child has
    // opened it; the child's end is then known by its exit.
    int keepOpen = open(terminal.c_str(), O_RDWR | O_NOCTTY);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    TerminalResult result;
    int status = 0;
    bool exited = false;
    bool hungUp = false;
    std::size_t answered = 0;
    std::string::size_type cueFrom = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
    while (!exited || (untilHangUp && !hungUp)) {
        if (std::chrono::steady_clock::now() > deadline) {
            result.timedOut = true;
            // The child leads its own process group, which also holds whatever it started.
            kill(-pid, SIGKILL);
            if (exited) break;
        }
        pollfd fds{master, POLLIN, 0};
        poll(&fds, 1, 50);
        if (!exited && waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            if (keepOpen >= 0) close(keepOpen);
            keepOpen = -1;
        }
        char buffer[4096];
        ssize_t got;
        while ((got = read(master, buffer, sizeof buffer)) > 0) {
            result.transcript.append(buffer, static_cast<std::size_t>(got));
        }
        if (got < 0 && errno == EIO) hungUp = true;
        if (answered < answers.size()) {
            std::string::size_type at = result.transcript.find(answers[answered].cue, cueFrom);
            if (at != std::string::npos) {
                const std::string& typed = answers[answered].typed;
                if (write(master, typed.data(), typed.size()) < 0) throw std::runtime_error("typing failed");
                cueFrom = at + answers[answered].cue.size();
                answered++;
            }
        }
    }
    if (keepOpen >= 0) close(keepOpen);
    close(master);
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

}  // namespace

TerminalResult runInTerminal(const std::string& program, const std::vector<std::string>& args,
                             const ProcessOptions& options) {
    return runTerminal(program, args, options, {}, false);
}

TerminalResult runDialogueInTerminal(const std::string& program, const std::vector<std::string>& args,
                                     const ProcessOptions& options, const std::vector<TerminalAnswer>& answers) {
    return runTerminal(program, args, options, answers, true);
}
