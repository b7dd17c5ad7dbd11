// The console's commands and the file dialog's.
#include "internal/protocol/console_commands.h"

#include "internal/protocol/commands.h"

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
    tell(CommandLine("PEXConsole.print(").escaped(text));
}

void consolePrintln() {
    tell(CommandLine("PEXConsole.println("));
}

void consolePrintError(const std::string& line) {
    tell(CommandLine("PEXConsole.printError(").escaped(line));
}

std::string openFileDialog(const std::string& title, const std::string& mode, const std::string& path) {
    requireRaw(path, "openFileDialog", "A starting folder", "give one without them, or \"\" for the current folder");
    return ask(CommandLine("File.openFileDialog(")
                   .escaped(title)
                   .raw(mode, "openFileDialog")
                   .raw(path, "openFileDialog"));
}

}  // namespace backend
