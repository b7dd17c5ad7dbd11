// showInputDialog: a line of text for the person to type, and an OK and a Cancel button.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    std::string name = showInputDialog("What is your name?", "Hello");
    std::cout << "Nice to meet you, " << name << "!" << std::endl;
    return 0;
}
