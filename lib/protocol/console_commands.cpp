// The console's commands and the file dialog's.
#include "internal/protocol/console_commands.h"

#include "core/strings.h"
#include "internal/protocol/commands.h"

namespace {

constexpr char printName[] = "PEXConsole.print(";
constexpr char printlnName[] = "PEXConsole.println(";
constexpr char printErrorName[] = "PEXConsole.printError(";

// One command line with an escaped text, built in place and written to the channel in pieces of at most
// its buffer's size; it touches nothing else, for a crash report.
class CrashCommand {
public:
    // Writes name, the text escaped between double quotes, ")" and a newline, as many times as the text
    // needs to fit.
    static void send(const char* name, const char* text, std::size_t size) {
        CrashCommand command;
        do {
            command.length = 0;
            command.append(name);
            command.put('"');
            for (; size > 0 && command.length + detail::longestEscape + 3 <= sizeof command.line; size--, text++) {
                char escape[detail::longestEscape];
                std::size_t n = detail::escapeByte(*text, escape);
                for (std::size_t i = 0; i < n; i++) command.put(escape[i]);
            }
            command.append("\")\n");
            sendInCrash(command.line, command.length);
        } while (size > 0);
    }

private:
    void put(char c) { line[length++] = c; }
    void append(const char* text) {
        while (*text != '\0') put(*text++);
    }

    char line[2048];
    std::size_t length = 0;
};

}  // namespace

namespace backend {

void clearConsole() {
    tell(CommandLine("PEXConsole.clear("));
}

void setConsoleFont(const std::string& font) {
    requireRaw(font, "setConsoleFont", "A font", "name one as family-style-size, such as Monospaced-14");
    tell(CommandLine("PEXConsole.setFont(").raw(font, "setConsoleFont"));
}

void setConsoleSize(double width, double height) {
    tell(CommandLine("PEXConsole.setSize(").real(width).real(height));
}

std::string consoleGetLine() {
    // The line is read inside a stream operation, which would swallow an error raised by a garbled event
    // line and hand the program an empty line, as if the end of its dialogue had come; such a line is
    // reported and skipped instead, and the read goes on.
    return ask(CommandLine("PEXConsole.getLine("), OnBadEvent::report);
}

void consolePrint(const std::string& text) {
    tell(CommandLine(printName).escaped(text));
}

void consolePrintln() {
    tell(CommandLine(printlnName));
}

void consolePrintError(const std::string& line) {
    tell(CommandLine(printErrorName).escaped(line));
}

void consolePrintInCrash(const char* text, std::size_t size) {
    CrashCommand::send(printName, text, size);
}

void consolePrintlnInCrash() {
    sendInCrash(printlnName, sizeof printlnName - 1);
    sendInCrash(")\n", 2);
}

void consolePrintErrorInCrash(const char* line, std::size_t size) {
    CrashCommand::send(printErrorName, line, size);
}

std::string openFileDialog(const std::string& title, const std::string& mode, const std::string& path) {
    requireRaw(path, "openFileDialog", "A starting folder", "give one without them, or \"\" for the current folder");
    return ask(
        CommandLine("File.openFileDialog(").escaped(title).raw(mode, "openFileDialog").raw(path, "openFileDialog"));
}

}  // namespace backend
