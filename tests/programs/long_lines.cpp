// Reads a line with getLine, then a word and a number with >>, and prints how long the texts were.
#include <iostream>
#include <string>

#include "core/input.h"

int programMain() {
    std::string line = getLine("Line: ");
    std::string word;
    int number = 0;
    std::cout << "Word and number: ";
    if (!(std::cin >> word >> number)) {
        std::cout << "Input failed" << std::endl;
        return 4;
    }
    std::cout << line.size() << " " << word.size() << " " << number << std::endl;
    return 0;
}
