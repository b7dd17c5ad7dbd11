// The settings reader over any file: the input becomes $HOME/.kiv, HOME pointing at the scratch
// directory, and after loadSettings every key of a line with an "=" must give the value of its last such
// line, both split at the first "=" and taken exactly, unless the environment has a variable of that name.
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
    loadSettings();

    std::map<std::string, std::string> expected;
    std::istringstream lines(contents);
    std::string line;
    while (std::getline(lines, line)) {
        std::string::size_type equals = line.find('=');
        if (equals != std::string::npos) expected[line.substr(0, equals)] = line.substr(equals + 1);
    }
    for (const auto& [key, value] : expected) {
        if (key.find('\0') != std::string::npos || std::getenv(key.c_str()) != nullptr) continue;
        fuzz::check(getSetting(key) == value, "a key gives the value of its last line");
    }
    fuzz::check(getSetting("kiv.fuzz.absent") == (expected.count("kiv.fuzz.absent") ? expected["kiv.fuzz.absent"] : ""),
                "a key without a line gives the empty string");
    return 0;
}
