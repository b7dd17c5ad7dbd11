// parseDimension and parseRectangle, as they read the back end's results, over the same text. A text
// that one accepts begins with that type's name, so the other rejects it.
#include "fuzz_support.h"
#include "internal/protocol/replies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::bytes(data, size);
    bool dimension = fuzz::accepted([&] { parseDimension(text); });
    bool rectangle = fuzz::accepted([&] { parseRectangle(text); });
    fuzz::check(!(dimension && rectangle), "no text is both a dimension and a rectangle");
    if (dimension) fuzz::check(text.find("GDimension") != std::string::npos, "a dimension is named");
    if (rectangle) fuzz::check(text.find("GRectangle") != std::string::npos, "a rectangle is named");
    return 0;
}
