// word-ladder: asks for pairs of words and prints the shortest chain of dictionary words between them.
#include <iostream>
#include <string>

#include "collections/lexicon.h"
#include "core/error.h"
#include "core/input.h"
#include "ladder.h"
#include "platform/installation.h"

namespace {

// The working directory's copy (build/bin holds one) comes first; an installed word-ladder started anywhere
// else finds the copy installed beside kiv.jar.
const char* const dictionaryFile = "EnglishWords.dat";

}  // namespace

int programMain() {
    Lexicon dictionary(findDataFile(dictionaryFile));
    while (true) {
        std::string start = getLine("Enter the starting word (or nothing to quit): ");
        if (start.empty()) {
            break;
        }
        std::string end = getLine("Enter the ending word: ");
        std::cout << "Searching..." << std::endl;
        Vector<std::string> ladder;
        if (start.size() == end.size() && dictionary.contains(start) && dictionary.contains(end)) {
            ladder = findLadder(start, end, dictionary);
        }
        if (ladder.isEmpty()) {
            std::cout << "No word ladder could be found." << std::endl;
        } else {
            std::cout << "Ladder found: ";
            printLadder(ladder);
        }
        std::cout << std::endl;
    }
    std::cout << "Goodbye!" << std::endl;
    return 0;
}
