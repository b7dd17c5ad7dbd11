// A hangman's secret, shown and then cleared away before the other player looks.
#include <iostream>

#include "kiv.h"

int programMain() {
    std::cout << "The secret word is: apple" << std::endl;
    clearConsole();
    std::cout << "Guess the word" << std::endl;
    return 0;
}
