// Console mode. The settings file is outside input: it is read line by line with the standard line reader,
// each line split at its first "=" with nothing trimmed or unescaped, so a line can never be taken for more
// than one entry and a key or value can hold any byte but the newline.
//
// ConsoleStreambuf keeps the input area and the output area apart, so standard input and standard output
// can share it without disturbing each other. The input area is the typed line itself, held whole: a line
// is the person's data, and cutting or refusing a long one would lose it.
#include "internal/console_mode.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "collections/hashmap.h"
#include "core/strings.h"
#include "internal/channel.h"
#include "internal/commands.h"
#include "internal/os/environment.h"
#include "internal/os/file_system.h"
#include "platform/console.h"
#include "platform/platform.h"

namespace {

Platform* const platform = getPlatform();

// Made on first use: the settings may be read before this file's static initialisation (see
// startBeforeMain).
HashMap<std::string, std::string>& settingsTable() {
    static HashMap<std::string, std::string>* table = new HashMap<std::string, std::string>();
    return *table;
}

ConsoleStreambuf* installedConsole = nullptr;
std::streambuf* ownInputBuffer = nullptr;
std::streambuf* ownOutputBuffer = nullptr;

}  // namespace

void Platform::clearConsole() {
    tell(CommandLine("PEXConsole.clear("));
}

void Platform::setConsoleFont(std::string font) {
    requireRaw(font, "setConsoleFont", "A font", "name one as family-style-size, such as Monospaced-14");
    tell(CommandLine("PEXConsole.setFont(").raw(font, "setConsoleFont"));
}

void Platform::setConsoleSize(double width, double height) {
    tell(CommandLine("PEXConsole.setSize(").real(width).real(height));
}

std::string Platform::consoleGetLine() {
    // The line is read inside a stream operation, which would swallow an error raised by a garbled event
    // line and hand the program an empty line, as if the end of its dialogue had come; such a line is
    // reported and skipped instead, and the read goes on.
    return ask(CommandLine("PEXConsole.getLine("), OnBadEvent::report);
}

void Platform::consolePrint(std::string text) {
    tell(CommandLine("PEXConsole.print(").escaped(text));
}

void Platform::consolePrintln() {
    tell(CommandLine("PEXConsole.println("));
}

void Platform::consolePrintError(std::string line) {
    tell(CommandLine("PEXConsole.printError(").escaped(line));
}

void clearConsole() {
    platform->clearConsole();
}

void setConsoleFont(const std::string& font) {
    platform->setConsoleFont(font);
}

void setConsoleSize(double width, double height) {
    platform->setConsoleSize(width, height);
}

bool consoleModeSelected() {
    std::optional<std::string> setting = os::environmentValue("NOCONSOLE");
    return !setting || !startsWith(*setting, 't');
}

void loadSettings() {
    settingsTable() = HashMap<std::string, std::string>();
    std::optional<std::string> home = os::homeFolder();
    if (!home) return;
    std::ifstream file;
    os::openStream(file, *home + "/.kiv");
    std::string line;
    while (std::getline(file, line)) {
        std::string::size_type equals = line.find('=');
        if (equals == std::string::npos) continue;
        settingsTable().put(line.substr(0, equals), line.substr(equals + 1));
    }
}

std::string getSetting(const std::string& key) {
    std::optional<std::string> value = os::environmentValue(key);
    if (value) return *value;
    return settingsTable().get(key);
}

ConsoleStreambuf::ConsoleStreambuf() : output() {
    setg(nullptr, nullptr, nullptr);
    setp(output, output + outputSize);
}

int ConsoleStreambuf::sync() {
    return overflow(traits_type::eof());
}

ConsoleStreambuf::int_type ConsoleStreambuf::underflow() {
    input = platform->consoleGetLine();
    input += '\n';
    setg(&input[0], &input[0], &input[0] + input.size());
    return traits_type::to_int_type(input[0]);
}

ConsoleStreambuf::int_type ConsoleStreambuf::overflow(int_type c) {
    // A newline is never sent inside a print: the console ends its lines through println.
    std::string pending;
    for (const char* byte = pbase(); byte < pptr(); byte++) {
        if (*byte == '\n') {
            platform->consolePrint(pending);
            platform->consolePrintln();
            pending.clear();
        } else {
            pending += *byte;
        }
    }
    if (!pending.empty()) platform->consolePrint(pending);
    setp(output, output + outputSize);
    if (traits_type::eq_int_type(c, traits_type::eof())) return 0;
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return 1;
}

void installConsole(ConsoleStreambuf* console) {
    static bool exitHandlerRegistered = false;
    if (!exitHandlerRegistered) {
        // A process that ends through exit (the last window closed, exitGraphics) still delivers the
        // waiting output, and the streams are flushed at exit through buffers that are still alive.
        std::atexit(uninstallConsole);
        exitHandlerRegistered = true;
    }
    if (installedConsole == nullptr) {
        ownInputBuffer = std::cin.rdbuf();
        ownOutputBuffer = std::cout.rdbuf();
    }
    installedConsole = console;
    std::cin.rdbuf(console);
    std::cout.rdbuf(console);
}

void showInConsole(const std::string& errorLine) {
    if (installedConsole == nullptr) return;
    installedConsole->pubsync();
    platform->consolePrintError(errorLine);
}

void uninstallConsole() {
    if (installedConsole == nullptr) return;
    // Straight to the buffer: a stream in a failed state would not flush.
    installedConsole->pubsync();
    std::cin.rdbuf(ownInputBuffer);
    std::cout.rdbuf(ownOutputBuffer);
    installedConsole = nullptr;
}
