// Asks for a file with the back end's dialog and prints the answer between brackets.
#include <iostream>

#include "platform/platform.h"

int programMain() {
    std::string name = getPlatform()->openFileDialog("Open \"data\"", "load", "/tmp/my files");
    std::cout << "[" << name << "]" << std::endl;
    return 0;
}
