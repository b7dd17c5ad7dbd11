// A picture of 64 by 32 pixels set one by one (each pixel's red is its x times 4, its green its y times 8,
// its blue 200), shown at (100, 60) in its window and saved in the file that KIV_TEST_PICTURE names. The
// program says "saved" on standard error and then waits until its window is closed.
#include <cstdlib>
#include <iostream>

#include "kiv.h"

int programMain() {
    GWindow gw(300, 200);
    gw.setTitle("Sets pixels");
    GImage picture(64, 32);
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 64; x++) {
            picture.setPixel(x, y, rgbColor(x * 4, y * 8, 200));
        }
    }
    gw.add(&picture, 100, 60);
    const char* file = std::getenv("KIV_TEST_PICTURE");
    picture.save(file != nullptr ? file : "sets-pixels.png");
    std::cerr << "saved" << std::endl;
    while (true) {
        waitForEvent(WINDOW_EVENT);
    }
}
