// The lexicon loader on binary word-graph files: the input, with "DAWG" put in front unless it begins
// with it, is loaded from a file and what was loaded is checked.
#include "fuzz_support.h"
#include "lexicon_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string contents = fuzz::bytes(data, size);
    if (contents.compare(0, 4, "DAWG") != 0) contents.insert(0, "DAWG");
    loadAndCheckLexicon(contents);
    return 0;
}
