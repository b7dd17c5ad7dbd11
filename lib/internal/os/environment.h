#ifndef KIV_INTERNAL_OS_ENVIRONMENT_H
#define KIV_INTERNAL_OS_ENVIRONMENT_H

#include <optional>
#include <string>

// The environment the program runs in, and where people's home folders are. Texts are UTF-8 on every
// system.
namespace os {

// The environment variable's value, which may be empty; nothing when the variable is not set.
std::optional<std::string> environmentValue(const std::string& name);

// The person's home folder as the environment names it (HOME); nothing when it names none.
std::optional<std::string> homeFolder();

// The home folder the system's user accounts give the person running the program, or the named person;
// nothing when the account or its folder is unknown.
std::optional<std::string> accountHome();
std::optional<std::string> accountHome(const std::string& user);

}  // namespace os

#endif
