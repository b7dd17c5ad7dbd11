#ifndef KIV_INTERNAL_CHANNEL_H
#define KIV_INTERNAL_CHANNEL_H

#include <sstream>
#include <string>

#include "internal/os/process.h"

// The command channel to the back-end program: one command line out, and for a command that awaits a reply,
// reply lines in until the result. Every back-end operation of the library goes through these functions.
//
// A back end that has gone (its output ended, a read or write failed) cannot be recovered, and the loss can
// surface inside a stream read where exceptions are swallowed, so the channel reports it on standard error as
// one "Error: " line and ends the process with status 1 at once.

// Starts "java -jar <jar> <programName()>", with the java and the jar that locateBackEnd finds, its standard
// input and output joined to the channel, and switches the trace to the terminal on when PEXTRACE begins
// with "t" in either case. When either is missing, nothing is started: the program ends at once with one
// "Error: " line that says what is missing. Called once.
void launchBackEnd();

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
// channel was attached, startBeforeMain (internal/startup.h) decides first.
void sendCommand(const std::string& text);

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

// Builds one command line: the command name (which ends in "("), the arguments separated by ", ", and ")".
// Each argument is written in the channel's encoding for its kind, with the classic locale, and its kind is
// kept, so that the line can be checked against the command catalogue (internal/commands.h).
class CommandLine {
public:
    explicit CommandLine(const std::string& name);

    // General notation with 6 significant digits: 300, 0.5, 0.666667, 1e+06.
    CommandLine& real(double value);
    CommandLine& integer(int value);
    // "true" or "false".
    CommandLine& boolean(bool value);
    // The object's address as the stream writes a pointer, between double quotes.
    CommandLine& id(const void* object);
    // Between double quotes, with backslash escapes for quotes, backslashes and unprintable bytes.
    CommandLine& escaped(const std::string& text);
    // Between double quotes, unchanged. A double quote, a backslash or a newline in the text would change
    // what the line says, so such a text raises an error naming the operation instead of being sent.
    CommandLine& raw(const std::string& text, const std::string& operation);
    // Whether raw can carry the text: true unless it holds a double quote, a backslash or a newline.
    static bool carriesRaw(const std::string& text);

    // The whole line, closing parenthesis included.
    std::string str() const;
    // The command's name without its "(".
    const std::string& name() const { return commandName; }
    // One letter per argument written, in order: i id, r raw text, e escaped text, d real, n integer,
    // b boolean.
    const std::string& kinds() const { return argumentKinds; }

private:
    std::ostream& nextArgument(char kind);

    std::ostringstream line;
    std::string commandName;
    std::string argumentKinds;
};

#endif
