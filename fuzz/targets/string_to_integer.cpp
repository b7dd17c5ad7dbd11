// stringToInteger over any bytes: a value it accepts converts back to a text it reads as the same value,
// and a text it rejects gets the one message that names it.
#include "core/strings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::bytes(data, size);
    int value = 0;
    std::string message;
    bool ok = fuzz::accepted([&] { value = stringToInteger(text); }, message);
    int parsed = 0;
    fuzz::check(detail::parseInteger(text, parsed) == ok, "parseInteger agrees with stringToInteger");
    if (ok) {
        fuzz::check(parsed == value, "parseInteger gives the same value");
        fuzz::check(text.find_first_of("0123456789") != std::string::npos, "an accepted integer has a digit");
        fuzz::check(stringToInteger(integerToString(value)) == value, "an integer's text reads back the same");
    } else {
        fuzz::check(message == "stringToInteger: Illegal integer format (" + text + ")",
                    "a rejected integer gets the message that names it");
    }
    return 0;
}
