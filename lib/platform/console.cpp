// The console window's own operations, for programs.
#include "platform/console.h"

#include "internal/protocol/console_commands.h"

void clearConsole() {
    backend::clearConsole();
}

void setConsoleFont(const std::string& font) {
    backend::setConsoleFont(font);
}

void setConsoleSize(double width, double height) {
    backend::setConsoleSize(width, height);
}
