// The command channel. It is a pair of pipe ends: commands go out on one a line at a time, and replies
// come back on the other. Commands are not buffered, so every command is on its way when sendCommand
// returns. Replies are read in blocks; the bytes beyond the current line wait in the channel's buffer for
// the next read, and nothing else reads that pipe. A reply line is outside input, so its length is
// capped (maxReplyLine): a back end that writes without ever ending its line cannot make the program grow
// without bound. Normally the pair is the ends of two pipes to the back end, which runs as a child
// process; attachChannel joins the channel to any other pair, such as a test's peer at the far end of a
// socket pair.
//
// The channel waits for the child twice at most. At its start, for the back end's first line, which says
// that it is ready (backEndReadyLine), within readySeconds; otherwise the program ends with one error line
// that names what it started, which it stops, since a java that hangs, or a jar that is not kiv.jar, would
// leave the program waiting for ever without a word. And at the program's end, only where the start asks for
// it (backEndAwaited). In between it finds out that the back end is gone when a read meets the end of its
// output or a write fails. Both end the process (see channel.h), which is why broken pipes are ignored once
// a channel is attached: a failed write must come back as an error to report, not as a signal that ends the
// program without a word.
#include "internal/protocol/channel.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "core/error.h"
#include "core/sizes.h"
#include "core/strings.h"
#include "internal/os/crash.h"
#include "internal/os/environment.h"
#include "internal/os/terminal.h"
#include "internal/protocol/event_queue.h"
#include "internal/start/back_end.h"
#include "internal/start/console_place.h"
#include "internal/start/startup.h"

const char backEndReadyLine[] = "ready:kiv.jar";

namespace {

os::PipeEnd commandFd = os::noPipe;
os::PipeEnd replyFd = os::noPipe;
os::ProcessId backEndProcess = os::noProcess;
bool everAttached = false;
bool traceEnabled = false;

// Made on first use and never destroyed: a launch may come before this file's static initialisation (see
// startForCommand), and commands still go out from the destructors of objects in static storage.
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

// The reason is empty for a back end that simply went away.
[[noreturn]] void lostBackEnd(const std::string& reason) {
    endProgram("Lost the connection to " + std::string(backEndName) + (reason.empty() ? "" : ": " + reason));
}

// Reads the next block of reply bytes into the empty buffer.
void fillReplyBuffer() {
    std::string failure;
    long got = os::readSome(replyFd, replyBuffer, sizeof replyBuffer, failure);
    if (got <= 0) lostBackEnd(failure);
    replyStart = 0;
    replyEnd = detail::toSize(got);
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
        os::writeToStandardError("kiv: skipped an event line from the back end that does not read: " + why + "\n");
    }
}

void trace(const char* direction, const std::string& line) {
    if (traceEnabled) traceStream() << direction << line << std::endl;
}

void writeAll(const char* data, std::size_t size) {
    std::string failure;
    if (!os::writeAll(commandFd, data, size, failure)) lostBackEnd(failure);
}

// A Java runtime starts in well under a second, and in a few even the first time on a slow, busy machine;
// this is long enough for any of them, and short enough that a person is told before giving up.
constexpr int readySeconds = 30;
// Longer than the ready line, and enough of another line to show what it was.
constexpr std::size_t longestFirstLine = 200;

// The line as a person can read it in a message: control bytes as "?", and cut when it is long.
std::string shown(const std::string& line) {
    std::string text;
    for (char c : line.substr(0, 80)) text += static_cast<unsigned char>(c) < ' ' || c == '\177' ? '?' : c;
    return line.size() > 80 ? text + "..." : text;
}

[[noreturn]] void notStarted(const StartedBackEnd& started, const std::string& what) {
    os::stopChild(started.pipes.process);
    endProgram("The back end did not start: " + started.command + " " + what);
}

// Reads the back end's first line, which must be the ready line, before readySeconds have passed. Bytes after
// it stay in the buffer for readReplyLine.
void awaitReady(const StartedBackEnd& started) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(readySeconds);
    std::string line;
    for (;;) {
        if (replyStart == replyEnd) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !os::waitForInput(replyFd, static_cast<int>(left.count()))) {
                notStarted(started, "did not say that it was ready within " + std::to_string(readySeconds) +
                                        " seconds, so it was stopped");
            }
            std::string failure;
            long got = os::readSome(replyFd, replyBuffer, sizeof replyBuffer, failure);
            if (got <= 0) {
                notStarted(started, "ended before it said that it was ready" + (failure.empty() ? "" : ": " + failure));
            }
            replyStart = 0;
            replyEnd = detail::toSize(got);
        }
        const char* from = replyBuffer + replyStart;
        const void* newline = std::memchr(from, '\n', replyEnd - replyStart);
        std::size_t length = newline != nullptr ? detail::toSize(static_cast<const char*>(newline) - from)
                                                : replyEnd - replyStart;
        // The line is no longer than longestFirstLine here; a line longer than that is no ready line.
        line.append(from, std::min(length, longestFirstLine + 1 - line.size()));
        replyStart += length + (newline != nullptr ? 1 : 0);
        if (newline != nullptr || line.size() > longestFirstLine) break;
    }
    trace("<- ", line);
    if (line != backEndReadyLine) {
        notStarted(started, "wrote \"" + shown(line) +
                                "\" where kiv.jar says that it is ready, so it was stopped: is " + started.jar +
                                " kiv's back end?");
    }
}

}  // namespace

void launchBackEnd() {
    std::optional<std::string> traceSetting = os::environmentValue("PEXTRACE");
    std::ofstream& stream = traceStream();
    if (stream.is_open()) stream.close();
    stream.clear();
    os::openTerminal(stream);
    traceEnabled = traceSetting && startsWith(toLowerCase(*traceSetting), "t");

    StartedBackEnd started = startBackEnd();
    // A second launch replaces the first channel; the old back end then sees the end of its input.
    attachChannel(started.pipes.toChild, started.pipes.fromChild);
    awaitReady(started);
    if (backEndAwaited()) {
        static bool waitAtExit = (std::atexit([] { finishBackEnd(); }), true);
        (void)waitAtExit;
        backEndProcess = started.pipes.process;
    }
}

int finishBackEnd() {
    if (backEndProcess == os::noProcess) return 0;
    detachChannel();
    int status = os::waitForProcess(backEndProcess);
    backEndProcess = os::noProcess;
    return status == -1 ? 0 : status;
}

void attachChannel(os::PipeEnd commands, os::PipeEnd replies) {
    detachChannel();
    os::ignoreBrokenPipes();
    everAttached = true;
    commandFd = commands;
    replyFd = replies;
}

void detachChannel() {
    if (commandFd != os::noPipe) os::closePipe(commandFd);
    if (replyFd != os::noPipe && replyFd != commandFd) os::closePipe(replyFd);
    commandFd = replyFd = os::noPipe;
    replyStart = replyEnd = 0;
}

bool channelAttached() {
    return commandFd != os::noPipe;
}

void sendCommand(const std::string& text) {
    if (commandFd == os::noPipe) {
        if (everAttached || !startForCommand()) return;
        launchBackEnd();
    }
    writeAll(text.data(), text.size());
    writeAll("\n", 1);
    trace("-> ", text);
}

void sendInCrash(const char* lines, std::size_t size) {
    if (commandFd != os::noPipe) os::writeInCrash(commandFd, lines, size);
}

std::string readReplyLine() {
    if (replyFd == os::noPipe) endProgram("No back end is running to answer (console mode is off)");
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
