// Command lines, written in the channel's encodings with the classic locale, whatever the program's own
// locale: the back end reads "0.5", never "0,5".
#include "internal/protocol/command_line.h"

#include <locale>

#include "core/error.h"
#include "core/strings.h"

// The name comes with its opening parenthesis, since str() adds only the closing one. commandName
// drops it, so that "GRect.create(" is looked up in the command table as "GRect.create".
CommandLine::CommandLine(const std::string& name) : commandName(name) {
    line.imbue(std::locale::classic());
    line << name;
    if (!commandName.empty() && commandName.back() == '(') commandName.pop_back();
}

// The kinds gathered so far also tell whether a comma is due: an id and two reals give "idd" and
// two commas.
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

// Raw text goes out between quotes without escapes, so a quote or a backslash would garble the
// argument and a newline would end the command early.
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

// The closing parenthesis is added to the copy, so the line itself stays open for more arguments.
std::string CommandLine::str() const {
    return line.str() + ")";
}
