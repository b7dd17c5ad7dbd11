// The console window's own operations, for programs.
#include "platform/console.h"

#include <cstdio>
#include <iostream>

#include "internal/os/terminal.h"
#include "internal/protocol/console_commands.h"
#include "internal/start/startup.h"

// A console on the program's own streams has no window to size or set in a font, and starts no back end for
// them; clearing it clears the terminal, when standard output is one.

void clearConsole() {
    if (consoleOnOwnStreams()) {
        std::cout.flush();
        std::fflush(stdout);
        os::clearTerminal();
    } else {
        backend::clearConsole();
    }
}

void setConsoleFont(const std::string& font) {
    if (!consoleOnOwnStreams()) backend::setConsoleFont(font);
}

void setConsoleSize(double width, double height) {
    if (!consoleOnOwnStreams()) backend::setConsoleSize(width, height);
}
