/*
 * Prints the last component of a path and returns 7.
 */
#include <iostream>

#include "kiv.h"

int programMain() {
    std::cout << "hello from " << lastPathComponent("/somewhere/kiv") << std::endl;
    return 7;
}
