// Opens a window and asks for the screen width; the back end may report meanwhile that its last window has
// closed, which must end the program at once with status 0.
#include <iostream>

#include "graphics/window.h"

int programMain() {
    GWindow gw;
    std::cout << "waiting" << std::endl;
    double width = getScreenWidth();
    std::cout << "width " << width << std::endl;
    return 3;
}
