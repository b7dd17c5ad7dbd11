// hello: a first program. It says hello, asks for your name and answers.
//
// Every program on the library includes kiv.h and defines programMain instead of main: the library's own
// main sets up the console and then calls programMain. What programMain returns is the program's exit
// status, 0 for "all went well".
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    std::cout << "Hello, world!" << std::endl;
    std::string name = getLine("What is your name? ");
    std::cout << "Nice to meet you, " << name << "." << std::endl;
    return 0;
}
