// bench-pixels: a picture of 640 by 480 pixels in a window of its size, every pixel changed and the picture
// shown as a frame, BENCH_CHANGES times (30 unless set) after 5 that warm the back end up, for the
// benchmarks. It writes on standard error "changes 30 seconds 1.2" and ends.
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "kiv.h"

int programMain() {
    const int width = 640;
    const int height = 480;
    GWindow gw(width, height);
    gw.setTitle("Pixels");
    gw.setFrameRate(1000);
    GImage picture(width, height);
    gw.add(&picture);
    const char* setting = std::getenv("BENCH_CHANGES");
    int timed = setting == nullptr ? 30 : std::atoi(setting);
    Grid<int> pixels(height, width);
    std::chrono::steady_clock::time_point start;
    for (int change = -5; change < timed; change++) {
        if (change == 0) {
            start = std::chrono::steady_clock::now();
        }
        // A pattern that moves with every change, so that no pixel stays as it was.
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                pixels[y][x] = rgbColor((x + change * 7) & 0xFF, (y + change * 3) & 0xFF, (x ^ y ^ change) & 0xFF);
            }
        }
        picture.setPixels(pixels);
        gw.nextFrame();
    }
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cerr << "changes " << timed << " seconds " << took.count() << std::endl;
    gw.remove(&picture);
    gw.close();
    return 0;
}
