// Writes without a newline and then shuts the graphics down, which must end the program with status 0.
#include <iostream>

#include "graphics/window.h"

int programMain() {
    GWindow gw;
    std::cout << "bye";
    exitGraphics();
    std::cout << "still running" << std::endl;
    return 3;
}
