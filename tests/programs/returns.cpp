// A program that prints its name and working directory and returns 3.
#include <unistd.h>

#include <iostream>

#include "internal/start/startup.h"

int programMain() {
    char cwd[4096];
    std::cout << programName() << "\n" << (getcwd(cwd, sizeof cwd) ? cwd : "?") << "\n";
    return 3;
}
