// The settings reader over any file: the input becomes $HOME/.kiv, HOME pointing at the scratch
// directory, and after loadSettings every key of a line with an "=" must give the value of its last such
// line, both split at the first "=" and taken exactly, unless the environment has a variable of that name;
// a file larger than 64 KiB or with a line longer than 4096 bytes gives no settings and one line that says
// so. The entries for the back end are those of the keys KIV_ and then letters, digits and underscores.
#include <cstdlib>
#include <map>
#include <sstream>

#include "fuzz_support.h"
#include "internal/start/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string contents = fuzz::bytes(data, size);
    static const bool homeSet = setenv("HOME", fuzz::scratchDirectory().c_str(), 1) == 0;
    fuzz::check(homeSet, "HOME can be set");
    fuzz::writeScratchFile(".kiv", contents);
    std::string problem = loadSettings();

    std::map<std::string, std::string> expected;
    std::istringstream lines(contents);
    std::string line;
    bool lineTooLong = false;
    while (std::getline(lines, line)) {
        lineTooLong = lineTooLong || line.size() > 4096;
        std::string::size_type equals = line.find('=');
        if (equals != std::string::npos) expected[line.substr(0, equals)] = line.substr(equals + 1);
    }
    bool usable = contents.size() <= 64 * 1024 && !lineTooLong;
    fuzz::check(problem.empty() == usable, "only a file too large or with too long a line is not used", problem);
    fuzz::check(problem.find('\n') == std::string::npos, "what is wrong is said in one line", problem);
    if (!usable) expected.clear();
    for (const auto& [name, value] : backEndSettings()) {
        bool named = name.compare(0, 4, "KIV_") == 0 &&
                     name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") ==
                         std::string::npos;
        fuzz::check(named && expected.count(name) == 1 && expected[name] == value &&
                        std::getenv(name.c_str()) == nullptr,
                    "the back end gets the last value of a KIV_ key that the environment does not set", name);
    }
    for (const auto& [key, value] : expected) {
        if (key.find('\0') != std::string::npos || std::getenv(key.c_str()) != nullptr) continue;
        fuzz::check(getSetting(key) == value, "a key gives the value of its last line");
    }
    fuzz::check(getSetting("kiv.fuzz.absent") == (expected.count("kiv.fuzz.absent") ? expected["kiv.fuzz.absent"] : ""),
                "a key without a line gives the empty string");
    return 0;
}
