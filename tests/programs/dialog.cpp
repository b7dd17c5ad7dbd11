// Asks for a file with the back end's dialog and prints the answer between brackets.
#include <iostream>

#include "internal/protocol/console_commands.h"

int programMain() {
    std::string name = backend::openFileDialog("Open \"data\"", "load", "/tmp/my files");
    std::cout << "[" << name << "]" << std::endl;
    return 0;
}
