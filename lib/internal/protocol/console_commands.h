#ifndef KIV_INTERNAL_PROTOCOL_CONSOLE_COMMANDS_H
#define KIV_INTERNAL_PROTOCOL_CONSOLE_COMMANDS_H

#include <cstddef>
#include <string>

// The commands of the console window and of the file dialog it shows. Texts sent unchanged (the font, the
// dialog's mode and initial path) must not hold a double quote, a backslash or a newline; such a text raises
// an error naming the operation and saying what to do instead.
namespace backend {

// Clears the console window.
void clearConsole();
// Sets the console's font, a text such as "Monospaced-12".
void setConsoleFont(const std::string& font);
// Sets the console window's size in pixels.
void setConsoleSize(double width, double height);
// Asks the console for a typed line and waits for it; the line comes without its newline.
std::string consoleGetLine();
// Prints the text in the console, escaped for the channel; no newline is added.
void consolePrint(const std::string& text);
// Ends the console's current line.
void consolePrintln();
// Shows a line in the console on a line of its own, set apart from the output as an error is.
void consolePrintError(const std::string& line);

// The output commands again, for a report made during a crash (internal/platform/error_report.h): with
// nothing but writes to the channel (sendInCrash) and no memory of their own beyond the stack, so that they
// are safe in a signal handler. The text is escaped as consolePrint escapes it; a long one goes out in
// several commands, so a long error line shows as several lines.
void consolePrintInCrash(const char* text, std::size_t size);
void consolePrintlnInCrash();
void consolePrintErrorInCrash(const char* line, std::size_t size);

// Shows the back end's file dialog; mode is "load" or "save". The chosen name, or "" when cancelled.
std::string openFileDialog(const std::string& title, const std::string& mode, const std::string& path);

}  // namespace backend

#endif
