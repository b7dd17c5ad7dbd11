/*
 * Asks for a name, greets its owner and returns 7.
 */
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    std::string name = getLine("Your name? ");
    std::cout << "hello, " << name << ", from " << lastPathComponent("/somewhere/kiv") << std::endl;
    return 7;
}
