// stringToReal over any bytes: it accepts exactly the decimal numbers (an optional sign, digits with an
// optional point or a point and digits, an optional exponent) with blanks around them whose value does
// not overflow, with the value the C library reads; a finite value converts to a text that reads back
// within the six significant digits written; a text it rejects gets the one message that names it.
#include <cmath>
#include <cstdlib>

#include "core/strings.h"
#include "fuzz_support.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without blanks around it when it is a decimal number, or false.
bool decimalNumber(const std::string& text, std::string& number) {
    std::string::size_type begin = 0;
    std::string::size_type end = text.size();
    while (begin < end && detail::isSpace(text[begin])) begin++;
    while (end > begin && detail::isSpace(text[end - 1])) end--;
    number = text.substr(begin, end - begin);
    std::string::size_type i = 0;
    auto digits = [&] {
        std::string::size_type from = i;
        while (i < number.size() && isDigit(number[i])) i++;
        return i - from;
    };
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) i++;
    std::string::size_type mantissa = digits();
    if (i < number.size() && number[i] == '.') {
        i++;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        i++;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) i++;
        if (digits() == 0) return false;
    }
    return i == number.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::bytes(data, size);
    double value = 0;
    std::string message;
    bool ok = fuzz::accepted([&] { value = stringToReal(text); }, message);
    std::string number;
    if (decimalNumber(text, number)) {
        double expected = std::strtod(number.c_str(), nullptr);
        fuzz::check(ok == std::isfinite(expected), "a decimal number is accepted unless it overflows", text);
        if (ok) fuzz::check(value == expected, "an accepted number has the C library's value", text);
    } else {
        fuzz::check(!ok, "only decimal numbers are accepted", text);
    }
    double parsed = 0;
    fuzz::check(detail::parseReal(text, parsed) == ok, "parseReal agrees with stringToReal");
    if (ok) {
        fuzz::check(parsed == value || (std::isnan(parsed) && std::isnan(value)), "parseReal gives the same value");
        if (std::isfinite(value)) {
            double back = 0;
            fuzz::check(fuzz::accepted([&] { back = stringToReal(realToString(value)); }),
                        "a finite real's text reads back");
            fuzz::check(std::fabs(back - value) <= 1e-5 * std::fabs(value) + 1e-300,
                        "a finite real's text reads back within six significant digits");
        }
    } else {
        fuzz::check(message == "stringToReal: Illegal floating-point format (" + text + ")",
                    "a rejected real gets the message that names it");
    }
    return 0;
}
