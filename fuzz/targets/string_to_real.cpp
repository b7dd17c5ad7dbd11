// stringToReal over any bytes: a finite value it accepts converts to a text that reads back within the
// six significant digits written, and a text it rejects gets the one message that names it.
#include <cmath>

#include "core/strings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::bytes(data, size);
    double value = 0;
    std::string message;
    bool ok = fuzz::accepted([&] { value = stringToReal(text); }, message);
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
