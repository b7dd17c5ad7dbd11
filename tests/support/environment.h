#ifndef KIV_TESTS_SUPPORT_ENVIRONMENT_H
#define KIV_TESTS_SUPPORT_ENVIRONMENT_H

#include <optional>
#include <string>

// The test process's own environment, changed in the same way on every system (the library reads it
// through internal/os/environment.h, which these changes reach).
void setEnvironment(const std::string& name, const std::string& value);
void unsetEnvironment(const std::string& name);

// Sets an environment variable (or removes it, for nullopt) and puts the old value back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string variable;
    std::optional<std::string> saved;
};

#endif
