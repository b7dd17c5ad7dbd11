// The command channel. It is a pair of pipe ends: commands go out on one a line at a time, and replies
// come back on the other. Commands are not buffered, so every command is on its way when sendCommand
// returns. Replies are read in blocks; the bytes beyond the current line wait in the channel's buffer for
// the next read, and nothing else reads that pipe. A reply line is outside input, so its length is
// capped (maxReplyLine): a back end that writes without ever ending its line cannot make the program grow
// without bound. Normally the pair is the ends of two pipes to the back end, which runs as a child
// process; attachChannel joins the channel to any other pair, such as a test's peer at the far end of a
// socket pair.
//
// The channel never learns whether the child started; it finds out that the back end is gone when a read
// meets the end of its output or a write fails. It waits for the child only at the program's end, and only
// where the start asks for it (backEndAwaited). Both end the process (see channel.h),
// which is why broken pipes are ignored once a channel is attached: a failed write must come back as an
// error to report, not as a signal that ends the program without a word.
#include "internal/protocol/channel.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "core/error.h"
#include "core/sizes.h"
#include "core/strings.h"
#include "internal/os/environment.h"
#include "internal/os/terminal.h"
#include "internal/protocol/event_queue.h"
#include "internal/start/back_end.h"
#include "internal/start/console_place.h"
#include "internal/start/startup.h"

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

}  // namespace

void launchBackEnd() {
    std::optional<std::string> traceSetting = os::environmentValue("PEXTRACE");
    std::ofstream& stream = traceStream();
    if (stream.is_open()) stream.close();
    stream.clear();
    os::openTerminal(stream);
    traceEnabled = traceSetting && startsWith(toLowerCase(*traceSetting), "t");

    os::ChildPipes pipes = startBackEnd();
    // A second launch replaces the first channel; the old back end then sees the end of its input.
    attachChannel(pipes.toChild, pipes.fromChild);
    if (backEndAwaited()) {
        static bool waitAtExit = (std::atexit([] { finishBackEnd(); }), true);
        (void)waitAtExit;
        backEndProcess = pipes.process;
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
