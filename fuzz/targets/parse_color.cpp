// parseColor over any text: an accepted colour's canonical text reads back as its 24 colour bits, and a
// rejected one gets one of the two messages that name it.
#include "fuzz_support.h"
#include "graphics/color.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::bytes(data, size);
    int rgb = 0;
    std::string message;
    if (fuzz::accepted([&] { rgb = parseColor(text); }, message)) {
        fuzz::check(rgb != -1 || text.empty() || text[0] == '#', "only the empty text or a number is no colour");
        std::string canonical = formatColor(rgb);
        fuzz::check(parseColor(canonical) == (rgb == -1 ? -1 : rgb & 0xFFFFFF),
                    "a colour's canonical text reads back as its 24 colour bits", text);
        fuzz::check(formatColor(parseColor(canonical)) == canonical, "a canonical text is its own canonical form");
    } else {
        fuzz::check(message == "setColor: Illegal color - " + text || message == "setColor: Undefined color - " + text,
                    "a rejected colour gets a message that names it");
    }
    normalizeColorName(text);
    return 0;
}
