#ifndef KIV_INTERNAL_PROTOCOL_CHANNEL_H
#define KIV_INTERNAL_PROTOCOL_CHANNEL_H

#include <cstddef>
#include <string>

#include "internal/os/process.h"

// The command channel to the back-end program: one command line out, and for a command that awaits a reply,
// reply lines in until the result. Every back-end operation of the library goes through these functions.
//
// A back end that has gone (its output ended, a read or write failed) cannot be recovered, and the loss can
// surface inside a stream read where exceptions are swallowed, so the channel reports it on standard error as
// one "Error: " line and ends the process with status 1 at once.

// The back end's first line, which says that it runs and reads commands: "ready:kiv.jar".
extern const char backEndReadyLine[];

// Starts the back end (startBackEnd, internal/start/back_end.h), joins its standard input and output to the
// channel, switches the trace to the terminal on when PEXTRACE begins with "t" in either case, and waits for
// the back end's ready line. When that does not come within 30 seconds, or another line comes first, or the
// back end ends first, the back end is stopped and the program ends with one "Error: " line that names what
// was started and what it did. Called once. When the back end is to be awaited (backEndAwaited,
// internal/start/console_place.h), the program's exit, however it comes, finishes it first (finishBackEnd).
void launchBackEnd();

// The program's end, said once its output is out. A back end that is awaited sees the end of the commands
// (those of objects in static storage destroyed later are dropped, so the windows keep what the program
// showed) and is waited for until it has ended (its windows may stay in the web page till then). Returns
// its exit status, which is not 0 when it could not do what the program's end asked (save the pictures);
// 0, and nothing done, when there is no back end to wait for: one on a display sees the end of the commands
// when the process ends.
int finishBackEnd();

// Joins the channel to a peer that reads the commands from the first descriptor and writes the replies to
// the second (both may be one socket). The channel owns them from now on, and closes the pair it had.
// launchBackEnd attaches the pipes of the back end it starts; a test attaches a peer of its own. The
// trace is left as it is.
void attachChannel(os::PipeEnd commandFd, os::PipeEnd replyFd);

// Closes the channel's descriptors: the peer sees the end of the commands, later commands are dropped as
// before a launch, and a wait for a reply ends the program.
void detachChannel();

// Whether the channel is joined to a back end or a peer now.
bool channelAttached();

// Writes the command text and a newline. The command text must not hold a newline. Without a channel (in
// console-less mode, or after detachChannel) there is no one to tell, and nothing is written; before any
// channel was attached, startForCommand (internal/start/startup.h) decides first whether to launch one.
void sendCommand(const std::string& text);

// Writes bytes that hold whole command lines, newlines included, with nothing but the system's writes, for
// a report made during a crash, when nothing else is safe; nothing is written without a channel, and a
// failed write is given up.
void sendInCrash(const char* lines, std::size_t size);

// The next reply line, without its newline; a carriage return before the newline stays in the line. A line
// longer than 64 MiB ends the program as a back end that has gone would, with the reason.
std::string readReplyLine();

// What readResult does with an event line that does not decode.
enum class OnBadEvent {
    raise,   // raises the decoder's error, into the operation that waits for the result
    report,  // says so on standard error, in one line beginning "kiv: ", skips the line and reads on
};

// The text after "result:" of the next result line. Event lines read before it are queued in arrival
// order; other lines are skipped.
std::string readResult(OnBadEvent onBadEvent = OnBadEvent::raise);

// Raises the result text as an error unless the next result is exactly "ok".
void expectOk();

// Raises the result text as an error unless it is exactly "ok".
void requireOk(const std::string& result);

#endif
