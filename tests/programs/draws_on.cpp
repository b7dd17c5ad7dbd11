// Draws a line into its window every 20 ms, 250 times, while a person may close the window; says "drawing"
// first and "done" at the end, unless QUIET is set, when it prints nothing and so has no console window.
#include <cstdlib>
#include <iostream>

#include "kiv.h"

int programMain() {
    bool quiet = std::getenv("QUIET") != nullptr;
    GWindow window(300, 200);
    window.setTitle("Sketch");
    if (!quiet) std::cout << "drawing" << std::endl;
    std::cerr << "started" << std::endl;
    for (int i = 0; i < 250; i++) {
        window.setColor(i % 2 == 0 ? "BLUE" : "RED");
        window.drawLine(i, 0, 300 - i, 200);
        GRect* mark = new GRect(i, 100, 2, 2);
        window.add(mark);
        pause(20);
    }
    if (!quiet) std::cout << "done" << std::endl;
    return 0;
}
