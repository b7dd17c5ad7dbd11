// A program that prints a prompt, without a newline, and then fails with a library error.
#include <iostream>

#include "core/error.h"

int programMain() {
    std::cout << "Lines so far: 3\nNext line: ";
    error("getLine: Something went wrong");
}
