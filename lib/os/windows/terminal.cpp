// The terminal and standard error on Windows. A console program writes its lines to standard error with a
// carriage return before each newline, as the C runtime does for std::cerr, so the reports written past the
// streams end their lines the same way.
#include "internal/os/terminal.h"

#include <windows.h>

#include "internal/os/process.h"

namespace os {

void writeToStandardError(const std::string& text) {
    std::string lines;
    for (char c : text) {
        if (c == '\n') lines += '\r';
        lines += c;
    }
    std::string ignored;
    writeAll(reinterpret_cast<PipeEnd>(GetStdHandle(STD_ERROR_HANDLE)), lines.data(), lines.size(), ignored);
}

// A console's handle is a character device whose console mode can be read; the NUL device is a character
// device too, and has none.
bool isTerminal(StandardStream stream) {
    DWORD which = stream == StandardStream::input    ? STD_INPUT_HANDLE
                  : stream == StandardStream::output ? STD_OUTPUT_HANDLE
                                                     : STD_ERROR_HANDLE;
    HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_CHAR &&
           GetConsoleMode(handle, &mode) != 0;
}

// The console's whole buffer filled with blanks in its attributes, and the cursor put at its top left.
void clearTerminal() {
    if (!isTerminal(StandardStream::output)) return;
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(out, &info)) return;
    DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    COORD home = {0, 0};
    DWORD written = 0;
    FillConsoleOutputCharacterA(out, ' ', cells, home, &written);
    FillConsoleOutputAttribute(out, info.wAttributes, cells, home, &written);
    SetConsoleCursorPosition(out, home);
}

// CONOUT$ is the console the program runs in, whatever its standard streams are joined to.
void openTerminal(std::ofstream& stream) {
    stream.open(L"CONOUT$", std::ios::out | std::ios::trunc);
}

// A write to a pipe whose reader has gone fails on Windows without ending the program, and the failure
// reaches the stream, which the end of main reports.
void endOnBrokenStandardOutput() {}

}  // namespace os
