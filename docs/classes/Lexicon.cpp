// Lexicon: a word list made for dictionaries, here the English dictionary EnglishWords.dat.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    Lexicon english("EnglishWords.dat");
    std::cout << "The dictionary holds " << english.size() << " words." << std::endl;

    for (std::string word : {"Dog", "dgo", "lexicon"}) {
        std::cout << word << (english.contains(word) ? " is a word" : " is no word") << std::endl;
    }
    // Whether any word begins so: a word game stops looking when none does.
    std::cout << std::boolalpha;  // true and false rather than 1 and 0
    std::cout << "Some word begins with \"xyl\": " << english.containsPrefix("xyl") << std::endl;
    std::cout << "Some word begins with \"xq\": " << english.containsPrefix("xq") << std::endl;
    return 0;
}
