// The command channel. It is a pair of descriptors: commands go out on one a line at a time, and replies
// come back on the other. Commands are not buffered, so every command is on its way when sendCommand
// returns. Replies are read in blocks; the bytes beyond the current line wait in the channel's buffer for
// the next read, and nothing else reads that descriptor. A reply line is outside input, so its length is
// capped (maxReplyLine): a back end that writes without ever ending its line cannot make the program grow
// without bound. Normally the pair is the ends of two pipes to the back end, which runs as a child
// process; attachChannel joins the channel to any other pair, such as a test's peer at the far end of a
// socket pair.
//
// The channel never waits for the child and never learns whether it started; it finds out that the back end
// is gone when a read meets the end of its output or a write fails. Both end the process (see channel.h),
// which is why SIGPIPE is ignored once a channel is attached: a failed write must come back as an error to
// report, not as a signal that ends the program without a word.
#include "internal/channel.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <locale>

#include "core/error.h"
#include "core/sizes.h"
#include "core/strings.h"
#include "internal/back_end_location.h"
#include "internal/event_decoder.h"
#include "internal/startup.h"

namespace {

int commandFd = -1;
int replyFd = -1;
bool everAttached = false;
bool traceEnabled = false;

// Made on first use and never destroyed: a launch may come before this file's static initialisation (see
// startBeforeMain), and commands still go out from the destructors of objects in static storage.
std::ofstream& traceStream() {
    static std::ofstream* stream = new std::ofstream();
    return *stream;
}

// Reply bytes read and not yet taken: replyBuffer[replyStart, replyEnd).
char replyBuffer[64 * 1024];
std::size_t replyStart = 0;
std::size_t replyEnd = 0;

// Far beyond any reply the library asks for (a typed line is one of them), and far below what would exhaust
// the memory of the machines it runs on.
constexpr std::size_t maxReplyLine = 64 * 1024 * 1024;

const char backEndName[] = "the back end (java -jar kiv.jar)";

void writeToStandardError(const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = write(2, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        data += written;
        left -= detail::toSize(written);
    }
}

// Ends the process after a failure of the channel itself. _exit, because exit would run the exit-time
// flush of the console, which would write to the same lost back end again.
[[noreturn]] void endProgram(const std::string& message) {
    writeToStandardError("Error: " + message + "\n");
    _exit(1);
}

[[noreturn]] void lostBackEnd(const std::string& reason) {
    endProgram("Lost the connection to " + std::string(backEndName) + (reason.empty() ? "" : ": " + reason));
}

[[noreturn]] void lostBackEnd(int errorNumber) {
    lostBackEnd(errorNumber != 0 && errorNumber != EPIPE ? std::strerror(errorNumber) : "");
}

// Reads the next block of reply bytes into the empty buffer.
void fillReplyBuffer() {
    for (;;) {
        ssize_t got = read(replyFd, replyBuffer, sizeof replyBuffer);
        if (got > 0) {
            replyStart = 0;
            replyEnd = detail::toSize(got);
            return;
        }
        if (got < 0 && errno == EINTR) continue;
        lostBackEnd(got == 0 ? 0 : errno);
    }
}

[[noreturn]] void cannotStart(int errorNumber) {
    endProgram("Could not start " + std::string(backEndName) + ": " + std::strerror(errorNumber));
}

// The one place the library catches its own error: the caller reads inside a stream operation, which would
// swallow the error (see OnBadEvent).
void queueEventOrReport(const std::string& text) {
    try {
        queueEvent(text);
    } catch (const ErrorException& e) {
        std::string why = e.getMessage();
        // The message can quote the back end's text, which may be of any length.
        if (why.size() > 200) why = why.substr(0, 200) + "...";
        writeToStandardError("kiv: skipped an event line from the back end that does not read: " + why + "\n");
    }
}

void trace(const char* direction, const std::string& line) {
    if (traceEnabled) traceStream() << direction << line << std::endl;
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

// The child's side of launchBackEnd: the command pipe becomes its standard input, the reply pipe its
// standard output, and the child becomes the back end.
[[noreturn]] void runBackEnd(const BackEndLocation& backEnd, int command[2], int reply[2]) {
    dup2(command[0], 0);
    dup2(reply[1], 1);
    close(command[0]);
    close(command[1]);
    close(reply[0]);
    close(reply[1]);
    execl(backEnd.java.c_str(), "java", "-jar", backEnd.jar.c_str(), programName().c_str(), static_cast<char*>(nullptr));
    // The child must never return into the program, and must not flush the program's buffers a second time.
    writeToStandardError("Could not exec kiv.jar: " + backEnd.java + ": " + std::strerror(errno) + "\n");
    _exit(127);
}

void writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = write(commandFd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            lostBackEnd(errno);
        }
        data += written;
        size -= detail::toSize(written);
    }
}

}  // namespace

void launchBackEnd() {
    const char* traceSetting = std::getenv("PEXTRACE");
    std::ofstream& stream = traceStream();
    if (stream.is_open()) stream.close();
    stream.clear();
    stream.open("/dev/tty", std::ios::out | std::ios::trunc);
    traceEnabled = traceSetting != nullptr && startsWith(toLowerCase(traceSetting), "t");

    // Without the back end there is no console to run in, so a failure here ends the program.
    BackEndLocation backEnd = locateBackEnd();
    if (!backEnd.problem.empty()) endProgram(backEnd.problem);
    int command[2] = {-1, -1};
    int reply[2] = {-1, -1};
    if (!makePipe(command) || !makePipe(reply)) cannotStart(errno);
    pid_t child = fork();
    if (child < 0) cannotStart(errno);
    if (child == 0) runBackEnd(backEnd, command, reply);

    close(command[0]);
    close(reply[1]);
    // A second launch replaces the first channel; the old back end then sees the end of its input.
    attachChannel(command[1], reply[0]);
}

void attachChannel(int commands, int replies) {
    detachChannel();
    signal(SIGPIPE, SIG_IGN);
    everAttached = true;
    commandFd = commands;
    replyFd = replies;
}

void detachChannel() {
    if (commandFd >= 0) close(commandFd);
    if (replyFd >= 0 && replyFd != commandFd) close(replyFd);
    commandFd = replyFd = -1;
    replyStart = replyEnd = 0;
}

bool channelAttached() {
    return commandFd >= 0;
}

void sendCommand(const std::string& text) {
    if (commandFd < 0 && (everAttached || !startBeforeMain())) return;
    writeAll(text.data(), text.size());
    writeAll("\n", 1);
    trace("-> ", text);
}

std::string readReplyLine() {
    if (replyFd < 0) endProgram("No back end is running to answer (console mode is off)");
    std::string line;
    for (;;) {
        if (replyStart == replyEnd) fillReplyBuffer();
        const char* from = replyBuffer + replyStart;
        const void* newline = std::memchr(from, '\n', replyEnd - replyStart);
        std::size_t length = newline != nullptr ? detail::toSize(static_cast<const char*>(newline) - from)
                                                : replyEnd - replyStart;
        if (line.size() + length > maxReplyLine) lostBackEnd("a reply line is longer than 64 MiB");
        line.append(from, length);
        replyStart += length;
        if (newline != nullptr) {
            replyStart++;
            break;
        }
    }
    trace("<- ", line);
    return line;
}

std::string readResult(OnBadEvent onBadEvent) {
    for (;;) {
        std::string line = readReplyLine();
        if (startsWith(line, "result:")) return line.substr(7);
        if (startsWith(line, "event:")) {
            if (onBadEvent == OnBadEvent::raise) {
                queueEvent(line.substr(6));
            } else {
                queueEventOrReport(line.substr(6));
            }
        }
        // Any other line answers nothing the program asked, so it cannot be taken for the result.
    }
}

void expectOk() {
    requireOk(readResult());
}

void requireOk(const std::string& result) {
    if (result != "ok") error(result);
}

CommandLine::CommandLine(const std::string& name) : commandName(name) {
    line.imbue(std::locale::classic());
    line << name;
    if (!commandName.empty() && commandName.back() == '(') commandName.pop_back();
}

std::ostream& CommandLine::nextArgument(char kind) {
    if (!argumentKinds.empty()) line << ", ";
    argumentKinds += kind;
    return line;
}

CommandLine& CommandLine::real(double value) {
    nextArgument('d') << value;
    return *this;
}

CommandLine& CommandLine::integer(int value) {
    nextArgument('n') << value;
    return *this;
}

CommandLine& CommandLine::boolean(bool value) {
    nextArgument('b') << (value ? "true" : "false");
    return *this;
}

CommandLine& CommandLine::id(const void* object) {
    nextArgument('i') << '"' << object << '"';
    return *this;
}

CommandLine& CommandLine::escaped(const std::string& text) {
    writeQuoted(nextArgument('e'), text, true);
    return *this;
}

bool CommandLine::carriesRaw(const std::string& text) {
    return text.find_first_of("\"\\\n") == std::string::npos;
}

CommandLine& CommandLine::raw(const std::string& text, const std::string& operation) {
    if (!carriesRaw(text)) {
        error(operation + ": Can't send a text holding a double quote, a backslash or a newline");
    }
    nextArgument('r') << '"' << text << '"';
    return *this;
}

std::string CommandLine::str() const {
    return line.str() + ")";
}
