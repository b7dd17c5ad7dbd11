#include "support/environment.h"

#include "internal/os/environment.h"

#if defined(_WIN32)
#include <windows.h>

#include "internal/os/windows/text.h"
#else
#include <cstdlib>
#endif

void setEnvironment(const std::string& name, const std::string& value) {
#if defined(_WIN32)
    SetEnvironmentVariableW(os::windows::wide(name).c_str(), os::windows::wide(value).c_str());
#else
    setenv(name.c_str(), value.c_str(), 1);
#endif
}

void unsetEnvironment(const std::string& name) {
#if defined(_WIN32)
    SetEnvironmentVariableW(os::windows::wide(name).c_str(), nullptr);
#else
    unsetenv(name.c_str());
#endif
}

ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value)
    : variable(name), saved(os::environmentValue(name)) {
    if (value) {
        setEnvironment(variable, *value);
    } else {
        unsetEnvironment(variable);
    }
}

ScopedEnv::~ScopedEnv() {
    if (saved) {
        setEnvironment(variable, *saved);
    } else {
        unsetEnvironment(variable);
    }
}
