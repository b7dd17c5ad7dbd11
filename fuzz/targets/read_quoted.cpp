// readQuoted over any bytes, read as a sequence of strings until the stream ends, and the same bytes
// written with forced quotes, which must read back unchanged.
#include <sstream>

#include "core/strings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::bytes(data, size);

    // Every successful read takes at least one byte, so there are never more reads than bytes.
    std::istringstream in(text);
    std::string str;
    for (std::size_t reads = 0;; reads++) {
        fuzz::check(reads <= text.size(), "every readQuoted takes at least one byte");
        std::string message;
        if (!fuzz::accepted([&] { readQuoted(in, str); }, message)) {
            fuzz::check(message == "Unterminated string", "the only rejection is an unterminated string");
            break;
        }
        if (in.fail()) {
            fuzz::check(str.empty(), "a read that fails at the end of input leaves the string empty");
            break;
        }
    }

    std::ostringstream written;
    writeQuoted(written, text, true);
    std::istringstream back(written.str());
    std::string decoded = "left over";
    fuzz::check(fuzz::accepted([&] { readQuoted(back, decoded); }), "a quoted string reads back");
    fuzz::check(decoded == text, "a quoted string reads back unchanged");
    fuzz::check(back.get() == std::char_traits<char>::eof(), "reading a quoted string takes all of it");
    return 0;
}
