// The environment and the people's home folders on Windows. The environment is read through the
// wide-character API, so values are UTF-8 whatever the system's code page. A person's home is their profile
// folder (USERPROFILE), where Windows keeps each person's own files; HOME, which Windows itself does not set,
// wins where it is set, as it does on every other system, so that a shell that sets it is obeyed.
#include "internal/os/environment.h"

#include <windows.h>

#include "internal/os/file_system.h"
#include "internal/os/windows/text.h"

namespace {

using os::windows::utf8;
using os::windows::wide;

std::string parentOf(const std::string& folder) {
    std::string::size_type separator = folder.find_last_of("/\\");
    return separator == std::string::npos ? "" : folder.substr(0, separator);
}

std::string lastPartOf(const std::string& folder) {
    std::string::size_type separator = folder.find_last_of("/\\");
    return separator == std::string::npos ? folder : folder.substr(separator + 1);
}

}  // namespace

namespace os {

std::optional<std::string> environmentValue(const std::string& name) {
    std::wstring key = wide(name);
    std::wstring value(64, L'\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        DWORD length = GetEnvironmentVariableW(key.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::string();
        }
        // Too small a buffer gives the size needed, its terminating zero included.
        if (length < value.size()) return utf8(value.data(), length);
        value.resize(length);
    }
}

std::optional<std::string> homeFolder() {
    std::optional<std::string> home = environmentValue("HOME");
    if (home && !home->empty()) return home;
    return accountHome();
}

std::optional<std::string> accountHome() {
    std::optional<std::string> profile = environmentValue("USERPROFILE");
    if (profile && !profile->empty()) return profile;
    std::optional<std::string> drive = environmentValue("HOMEDRIVE");
    std::optional<std::string> path = environmentValue("HOMEPATH");
    if (drive && path && !path->empty()) return *drive + *path;
    return std::nullopt;
}

// Windows has no lookup of another person's home folder for a program without their rights; every
// profile folder sits beside the others, so another person's is the folder of that name there.
std::optional<std::string> accountHome(const std::string& user) {
    std::optional<std::string> mine = accountHome();
    if (!mine || user.empty()) return std::nullopt;
    if (CompareStringOrdinal(wide(user).c_str(), -1, wide(lastPartOf(*mine)).c_str(), -1, TRUE) == CSTR_EQUAL) {
        return mine;
    }
    std::string theirs = parentOf(*mine) + "\\" + user;
    if (user.find_first_of("/\\:") != std::string::npos || !isDirectory(theirs)) return std::nullopt;
    return theirs;
}

}  // namespace os
