// The lexicon loader on plain word lists: the input is loaded from a file (an input that begins with
// "DAWG" is left to the graph target), and every line must then be in the lexicon as read, carriage
// return included.
#include <sstream>

#include "collections/lexicon.h"
#include "fuzz_support.h"
#include "lexicon_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string contents = fuzz::bytes(data, size);
    if (contents.compare(0, 4, "DAWG") == 0) return 0;
    fuzz::check(loadAndCheckLexicon(contents), "a word list always loads");

    Lexicon lexicon(fuzz::writeScratchFile("words", contents));
    std::istringstream lines(contents);
    std::string line;
    int count = 0;
    while (std::getline(lines, line) && count++ < 2000) {
        fuzz::check(lexicon.contains(line), "every line of a word list is a word");
    }
    return 0;
}
