#ifndef KIV_INTERNAL_PROTOCOL_COMMAND_LINE_H
#define KIV_INTERNAL_PROTOCOL_COMMAND_LINE_H

#include <sstream>
#include <string>

// Builds one command line: the command name (which ends in "("), the arguments separated by ", ", and ")".
// Each argument is written in the channel's encoding for its kind, with the classic locale, and its kind is
// kept, so that the line can be checked against the command catalogue (internal/protocol/commands.h).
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
