// Windows hands a program one command line, which the program cuts into arguments itself; the C runtime's
// rules are the ones every program follows (internal/os/windows/command_line.h).
#include "internal/os/windows/command_line.h"

#include "internal/os/windows/text.h"

namespace {

std::wstring quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
    std::wstring out = L"\"";
    for (std::wstring::size_type i = 0;; i++) {
        std::wstring::size_type backslashes = 0;
        while (i < argument.size() && argument[i] == L'\\') {
            i++;
            backslashes++;
        }
        if (i == argument.size()) {
            out.append(backslashes * 2, L'\\');
            break;
        }
        out.append(argument[i] == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        out += argument[i];
    }
    return out + L"\"";
}

}  // namespace

namespace os::windows {

std::wstring commandLine(const std::vector<std::string>& arguments) {
    std::wstring line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += L' ';
        line += quoted(wide(argument));
    }
    return line;
}

}  // namespace os::windows
