#ifndef KIV_INTERNAL_PROTOCOL_COMMANDS_H
#define KIV_INTERNAL_PROTOCOL_COMMANDS_H

#include <cstddef>
#include <string>

#include "internal/protocol/channel.h"
#include "internal/protocol/command_line.h"

// The command catalogue's one table: every command the library sends to the back end, with the kinds of
// its arguments and whether the program then waits for a result. tell and ask send a command line only
// when the table holds its form, so no command can reach the back end without being listed here, and the
// table itself is checked against the protocol's shared table (protocol/commands.tsv) by the tests.

// One form of a command. A name may have several forms, told apart by their number of arguments.
struct CommandForm {
    const char* name;       // without its "("
    const char* arguments;  // one letter per argument, as CommandLine::kinds writes them; "" for none
    bool awaitsReply;
};

// The table, sorted by name and then by arguments.
const CommandForm* commandForms();
std::size_t commandFormCount();

// Raises an error that tells what to do unless the raw form can carry a text the program chose (a file name,
// a font): "<operation>: <what> can't hold a double quote, a backslash or a newline; <advice>: <text>".
void requireRaw(const std::string& text, const std::string& operation, const std::string& what,
                const std::string& advice);

// Sends a command that awaits no reply, after the updates that wait for the next command
// (internal/protocol/deferred.h). A line whose name and argument kinds are not a form of the table, or whose
// form awaits a reply, raises an error naming the command, and nothing is sent.
void tell(const CommandLine& command);

// Sends a command that awaits a reply, after the updates that wait for the next command, and returns the
// result text (see readResult, which is told what to do
// with an event line that does not decode). A line that is not a form of the table, or whose form awaits no
// reply, raises an error naming the command, and nothing is sent.
std::string ask(const CommandLine& command, OnBadEvent onBadEvent = OnBadEvent::raise);

// How many commands that await a reply have been sent: each is a moment at which the program waited for
// the back end, or through it for the person (an event, a pause, a typed line, a query), so that a change
// between two such moments is one the person could not have seen happen.
unsigned long questionsAsked();

#endif
