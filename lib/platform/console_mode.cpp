// Console mode: the standard streams run through the back end's console window. ConsoleStreambuf keeps the
// input area and the output area apart, so standard input and standard output can share it without
// disturbing each other. The input area is the typed line itself, held whole: a line is the person's data,
// and cutting or refusing a long one would lose it.
#include "internal/platform/console_mode.h"

#include <cstdlib>
#include <iostream>

#include "internal/protocol/console_commands.h"

namespace {

ConsoleStreambuf* installedConsole = nullptr;
std::streambuf* ownInputBuffer = nullptr;
std::streambuf* ownOutputBuffer = nullptr;

}  // namespace

ConsoleStreambuf::ConsoleStreambuf() : output() {
    setg(nullptr, nullptr, nullptr);
    setp(output, output + outputSize);
}

int ConsoleStreambuf::sync() {
    return overflow(traits_type::eof());
}

ConsoleStreambuf::int_type ConsoleStreambuf::underflow() {
    input = backend::consoleGetLine();
    input += '\n';
    setg(&input[0], &input[0], &input[0] + input.size());
    return traits_type::to_int_type(input[0]);
}

ConsoleStreambuf::int_type ConsoleStreambuf::overflow(int_type c) {
    // A newline is never sent inside a print: the console ends its lines through println.
    std::string pending;
    for (const char* byte = pbase(); byte < pptr(); byte++) {
        if (*byte == '\n') {
            backend::consolePrint(pending);
            backend::consolePrintln();
            pending.clear();
        } else {
            pending += *byte;
        }
    }
    if (!pending.empty()) backend::consolePrint(pending);
    if (pptr() > pbase()) lineOpen = pptr()[-1] != '\n';
    setp(output, output + outputSize);
    if (traits_type::eq_int_type(c, traits_type::eof())) return 0;
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return 1;
}

void ConsoleStreambuf::deliverInCrash() {
    const char* pending = pbase();
    for (const char* byte = pbase(); byte < pptr(); byte++) {
        if (*byte == '\n') {
            backend::consolePrintInCrash(pending, static_cast<std::size_t>(byte - pending));
            backend::consolePrintlnInCrash();
            pending = byte + 1;
        }
    }
    if (pending < pptr()) backend::consolePrintInCrash(pending, static_cast<std::size_t>(pptr() - pending));
    setp(output, output + outputSize);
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
    backend::consolePrintError(errorLine);
}

bool showNoteInConsole(const std::string& line) {
    if (installedConsole == nullptr) return false;
    installedConsole->pubsync();
    if (installedConsole->inLine()) backend::consolePrintln();
    backend::consolePrint(line);
    backend::consolePrintln();
    return true;
}

void showInConsoleInCrash(const char* text, std::size_t size) {
    if (installedConsole == nullptr) return;
    installedConsole->deliverInCrash();
    const char* end = text + size;
    while (text < end) {
        const char* line = text;
        while (text < end && *text != '\n') text++;
        backend::consolePrintErrorInCrash(line, static_cast<std::size_t>(text - line));
        if (text < end) text++;
    }
}

void uninstallConsole() {
    if (installedConsole == nullptr) return;
    // Straight to the buffer: a stream in a failed state would not flush.
    installedConsole->pubsync();
    std::cin.rdbuf(ownInputBuffer);
    std::cout.rdbuf(ownOutputBuffer);
    installedConsole = nullptr;
}
