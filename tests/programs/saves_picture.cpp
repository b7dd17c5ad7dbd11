// Draws a few shapes and a label on a coloured canvas, saves the window's picture in the file that
// KIV_TEST_PICTURE names, says "saved" on standard error, and then waits until its window is closed.
#include <cstdlib>
#include <iostream>

#include "kiv.h"

int programMain() {
    GWindow gw(300, 200);
    gw.setTitle("Saves its picture");
    gw.setBackground(rgbColor(230, 240, 255));
    GRect rect(20, 20, 120, 80);
    rect.setFilled(true);
    rect.setFillColor("ORANGE");
    gw.add(&rect);
    GOval oval(160, 60, 110, 110);
    oval.setFilled(true);
    oval.setFillColor("BLUE");
    gw.add(&oval);
    GLabel label("A picture of its own", 20, 150);
    gw.add(&label);
    gw.setColor("RED");
    gw.drawLine(10, 190, 290, 120);
    const char* file = std::getenv("KIV_TEST_PICTURE");
    gw.savePicture(file != nullptr ? file : "saves-picture.png");
    std::cerr << "saved" << std::endl;
    while (true) {
        waitForEvent(WINDOW_EVENT);
    }
}
