// matchFilenamePattern over any pattern and name: byte 0 gives the pattern's length, the pattern follows
// and the rest is the name. A pattern without classes must agree with the C library's fnmatch (with
// backslash an ordinary byte, as it is here), and a name without wildcards matches itself.
#include <fnmatch.h>

#include "core/files.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::string rest = fuzz::bytes(data + 1, size - 1);
    std::string::size_type patternLength = std::min<std::string::size_type>(data[0], rest.size());
    std::string pattern = rest.substr(0, patternLength);
    std::string name = rest.substr(patternLength);

    bool matched = false;
    std::string message;
    if (!fuzz::accepted([&] { matched = matchFilenamePattern(name, pattern); }, message)) {
        fuzz::check(message == "matchFilenamePattern: missing ]", "the only rejection is an unclosed class");
        fuzz::check(pattern.find('[') != std::string::npos, "only a pattern with a class can be unclosed");
        return 0;
    }
    bool plain = pattern.find('\0') == std::string::npos && name.find('\0') == std::string::npos;
    if (plain && pattern.find('[') == std::string::npos) {
        bool expected = fnmatch(pattern.c_str(), name.c_str(), FNM_NOESCAPE) == 0;
        fuzz::check(matched == expected, "a pattern without classes matches as fnmatch does");
    }
    if (name.find_first_of("*?[") == std::string::npos) {
        fuzz::check(matchFilenamePattern(name, name), "a name without wildcards matches itself");
    }
    return 0;
}
