// stringToInteger over any bytes: it accepts exactly the texts that hold an optional sign and decimal
// digits with blanks around them and a value in the int range, an accepted value converts back to a text
// it reads as the same value, and a text it rejects gets the one message that names it.
#include <climits>
#include <cstdlib>

#include "core/strings.h"
#include "fuzz_support.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value the text should give by its plain reading, or false when it holds no int.
bool expectedInteger(const std::string& text, long long& value) {
    std::string::size_type begin = 0;
    std::string::size_type end = text.size();
    while (begin < end && detail::isSpace(text[begin])) begin++;
    while (end > begin && detail::isSpace(text[end - 1])) end--;
    std::string body = text.substr(begin, end - begin);
    std::string::size_type digits = !body.empty() && (body[0] == '+' || body[0] == '-') ? 1 : 0;
    if (digits == body.size()) return false;
    for (std::string::size_type i = digits; i < body.size(); i++) {
        if (!isDigit(body[i])) return false;
    }
    std::string::size_type first = body.find_first_not_of('0', digits);
    if (first != std::string::npos && body.size() - first > 12) return false;
    value = std::strtoll(body.c_str(), nullptr, 10);
    return value >= INT_MIN && value <= INT_MAX;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::bytes(data, size);
    int value = 0;
    std::string message;
    bool ok = fuzz::accepted([&] { value = stringToInteger(text); }, message);
    long long expected = 0;
    fuzz::check(ok == expectedInteger(text, expected), "exactly the texts holding an int are accepted", text);
    if (ok) fuzz::check(value == expected, "an accepted text gives its value", text);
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
