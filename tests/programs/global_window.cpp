// A window and a shape made in static storage, before programMain, as a student might make them: the
// program waits for a click in the window, then says so.
#include <iostream>

#include "graphics/events.h"
#include "graphics/shapes.h"
#include "graphics/window.h"

GWindow window(300, 200);
GRect box(10, 10, 50, 50);

int programMain() {
    window.add(&box);
    waitForMouseClick();
    std::cout << "clicked" << std::endl;
    return 0;
}
