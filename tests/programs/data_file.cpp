// Prints where findDataFile finds the dictionary.
#include <iostream>

#include "platform/installation.h"

int programMain() {
    std::cout << findDataFile("EnglishWords.dat") << "\n";
    return 0;
}
