// image-filter: a picture made pixel by pixel, and the same picture through three filters: gray, its
// negative, and mirrored left to right. The gray one is saved as the file gray.png.
//
// A GImage's pixels are colours, 0xRRGGBB as rgbColor makes them. getPixel and setPixel read and change one
// pixel; getPixels gives all of them as a Grid<int>, pixels[y][x] for the pixel at (x, y), and setPixels
// takes such a grid back. A picture from a file works the same: GImage photo("photo.png").
#include "kiv.h"

const int WIDTH = 200;
const int HEIGHT = 150;
const double GAP = 20;

// A sunset: the sky from orange at the bottom to dark blue at the top, a yellow sun, and green hills.
Grid<int> sunset() {
    Grid<int> pixels(HEIGHT, WIDTH);
    for (int y = 0; y < HEIGHT; y++) {
        for (int x = 0; x < WIDTH; x++) {
            int sky = 255 * y / HEIGHT;
            int color = rgbColor(sky, sky * 3 / 5, 120 - sky * 2 / 5);
            int dx = x - 130;
            int dy = y - 80;
            if (dx * dx + dy * dy < 25 * 25) {
                color = rgbColor(255, 230, 60);
            }
            if (y > 110 + (x - 70) * (x - 70) / 300) {
                color = rgbColor(30, 120 + y / 3, 40);
            }
            pixels[y][x] = color;
        }
    }
    return pixels;
}

// The gray of the same brightness as the colour.
int gray(int color) {
    int brightness = (getRed(color) * 30 + getGreen(color) * 59 + getBlue(color) * 11) / 100;
    return rgbColor(brightness, brightness, brightness);
}

// The picture with its left and right swapped.
Grid<int> mirrored(const Grid<int>& pixels) {
    Grid<int> turned(pixels.numRows(), pixels.numCols());
    for (int y = 0; y < pixels.numRows(); y++) {
        for (int x = 0; x < pixels.numCols(); x++) {
            turned[y][pixels.numCols() - 1 - x] = pixels[y][x];
        }
    }
    return turned;
}

// Adds the image at (x, y) with its name under it.
void show(GWindow& gw, GImage* image, const std::string& name, double x, double y) {
    gw.add(image, x, y);
    gw.add(new GLabel(name), x, y + HEIGHT + 15);
}

int programMain() {
    GWindow gw(2 * WIDTH + 3 * GAP, 2 * (HEIGHT + GAP + 15) + GAP);
    gw.setTitle("Image filter");
    Grid<int> picture = sunset();
    show(gw, new GImage(picture), "The picture", GAP, GAP);

    // Gray, one pixel at a time.
    GImage* grayImage = new GImage(picture);
    for (int y = 0; y < HEIGHT; y++) {
        for (int x = 0; x < WIDTH; x++) {
            grayImage->setPixel(x, y, gray(grayImage->getPixel(x, y)));
        }
    }
    show(gw, grayImage, "Gray, saved as gray.png", 2 * GAP + WIDTH, GAP);
    grayImage->save("gray.png");

    // The negative, all the pixels in a grid at once: each part of a colour turned around, 255 - part.
    Grid<int> negative = picture;
    for (int y = 0; y < HEIGHT; y++) {
        for (int x = 0; x < WIDTH; x++) {
            negative[y][x] = 0xFFFFFF - negative[y][x];
        }
    }
    GImage* negativeImage = new GImage(WIDTH, HEIGHT);
    negativeImage->setPixels(negative);
    show(gw, negativeImage, "The negative", GAP, 2 * GAP + HEIGHT + 15);

    show(gw, new GImage(mirrored(picture)), "Mirrored", 2 * GAP + WIDTH, 2 * GAP + HEIGHT + 15);
    return 0;
}
