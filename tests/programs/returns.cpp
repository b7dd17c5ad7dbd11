// A program that prints its name and working directory and returns 3.
#include <iostream>

#include "core/files.h"
#include "internal/start/startup.h"

int programMain() {
    std::cout << programName() << "\n" << getCurrentDirectory() << "\n";
    return 3;
}
