// Lexicon::iterator: walks a lexicon's words in alphabetical order, as a range-for or foreach loop
// does.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    Lexicon words;
    for (std::string word : {"pear", "Apple", "fig", "apple"}) {
        words.add(word);  // words are kept in lower case, each once
    }

    for (Lexicon::iterator it = words.begin(); it != words.end(); ++it) {
        std::cout << *it << " has " << (*it).length() << " letters" << std::endl;
    }
    return 0;
}
