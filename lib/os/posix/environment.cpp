// The environment and the user accounts on POSIX systems.
#include "internal/os/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// Copies the path at once, because getpwuid and getpwnam return static storage that a later lookup
// may overwrite.
std::optional<std::string> homeOf(const passwd* account) {
    if (account == nullptr || account->pw_dir == nullptr) return std::nullopt;
    return std::string(account->pw_dir);
}

}  // namespace

namespace os {

// A variable set to nothing yields an empty string; only an unset one yields nullopt.
std::optional<std::string> environmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> homeFolder() {
    return environmentValue("HOME");
}

// Looks up the real user id, not the effective one, and does not consult HOME.
std::optional<std::string> accountHome() {
    return homeOf(getpwuid(getuid()));
}

std::optional<std::string> accountHome(const std::string& user) {
    return homeOf(getpwnam(user.c_str()));
}

}  // namespace os
