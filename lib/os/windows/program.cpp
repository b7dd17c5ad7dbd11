// The running program as Windows records it. main's own arguments are in the system's code page, which cannot
// hold every name, so the first argument is read from the wide command line instead.
#include "internal/os/program.h"

#include <windows.h>

#include <algorithm>

#include "internal/os/windows/text.h"

namespace os {

std::string runningProgramPath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return "";
        // A name that fills the buffer has been cut short.
        if (length < buffer.size()) {
            std::string path = windows::utf8(buffer.data(), length);
            std::replace(path.begin(), path.end(), '\\', '/');
            return path;
        }
        if (buffer.size() >= 32768) return "";
        buffer.resize(buffer.size() * 2);
    }
}

// The C runtime reads the first argument without escapes: up to the next quote when it begins with one,
// else up to the first blank or tab.
std::string firstArgument() {
    const wchar_t* line = GetCommandLineW();
    if (line == nullptr) return "";
    const wchar_t* end = line;
    if (*line == L'"') {
        const wchar_t* start = ++line;
        while (*line != L'\0' && *line != L'"') line++;
        return windows::utf8(start, static_cast<std::size_t>(line - start));
    }
    while (*end != L'\0' && *end != L' ' && *end != L'\t') end++;
    return windows::utf8(line, static_cast<std::size_t>(end - line));
}

std::string mainArgument(const char* /*argv0*/) {
    return firstArgument();
}

}  // namespace os
