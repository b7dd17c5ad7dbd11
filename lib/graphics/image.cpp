// Images. The back end loads a picture when the image is created and answers with its size, which the
// image keeps: its bounds need no further command until it is transformed. A picture that cannot be loaded
// raises the back end's reason, and the image is not made.
//
// The pixels live here as well as in the back end, once the program reads or sets one: a picture from a
// file is fetched whole the first time, and one the program makes is known from the start. Setting a pixel
// changes the copy here and widens the rectangle of pixels not yet sent, which goes to the back end as one
// command before the program's next one of any kind (internal/protocol/deferred.h), so a loop over every
// pixel costs one command, and nothing the program does next can show the picture without them.
#include "graphics/image.h"

#include <algorithm>
#include <string>

#include "core/error.h"
#include "internal/graphics/protocol_values.h"
#include "internal/protocol/deferred.h"
#include "internal/protocol/graphics_commands.h"

namespace {

const int LARGEST_SIDE = 16384;
const long long MOST_PIXELS = 4096LL * 4096LL;

void checkSize(const char* operation, int width, int height) {
    if (width < 1 || height < 1 || width > LARGEST_SIDE || height > LARGEST_SIDE ||
        static_cast<long long>(width) * height > MOST_PIXELS) {
        error(std::string(operation) +
              ": a picture is from 1 to 16384 pixels across and down, and 16777216 "
              "pixels in all at most, not " +
              std::to_string(width) + " by " + std::to_string(height));
    }
}

}  // namespace

GImage::GImage(const std::string& name)
    : filename(name), width(0), height(0), pixelsKnown(false), changedLeft(0), changedTop(0), changedRight(-1),
      changedBottom(-1) {
    GDimension size = dimensionOf(backend::createGImage(this, filename));
    width = size.getWidth();
    height = size.getHeight();
}

GImage::GImage(const std::string& name, double atX, double atY) : GImage(name) {
    setLocation(atX, atY);
}

GImage::GImage(int pixelsAcross, int pixelsDown, int fill)
    : width(pixelsAcross), height(pixelsDown), pixelsKnown(true), changedLeft(0), changedTop(0), changedRight(-1),
      changedBottom(-1) {
    checkSize("GImage", pixelsAcross, pixelsDown);
    fill &= 0xFFFFFF;
    pixels = Grid<int>(pixelsDown, pixelsAcross, fill);
    backend::createBlankImage(this, pixelsAcross, pixelsDown, fill);
}

GImage::GImage(const Grid<int>& grid) : GImage(grid.numCols(), grid.numRows()) {
    setPixels(grid);
}

GImage::~GImage() {
    backend::cancelDeferred(this);
}

void GImage::checkPoint(const char* operation, int pixelX, int pixelY) const {
    int across = static_cast<int>(width);
    int down = static_cast<int>(height);
    if (pixelX < 0 || pixelY < 0 || pixelX >= across || pixelY >= down) {
        error(std::string(operation) + ": (" + std::to_string(pixelX) + ", " + std::to_string(pixelY) +
              ") is outside the picture of " + std::to_string(across) + " by " + std::to_string(down) + " pixels");
    }
}

void GImage::knowPixels() const {
    if (!pixelsKnown) {
        pixels = backend::getImagePixels(this);
        pixelsKnown = true;
    }
}

int GImage::getPixel(int pixelX, int pixelY) const {
    checkPoint("getPixel", pixelX, pixelY);
    knowPixels();
    return pixels[pixelY][pixelX];
}

void GImage::setPixel(int pixelX, int pixelY, int rgb) {
    checkPoint("setPixel", pixelX, pixelY);
    knowPixels();
    pixels[pixelY][pixelX] = rgb & 0xFFFFFF;
    changed(pixelX, pixelY, pixelX, pixelY);
}

Grid<int> GImage::getPixels() const {
    knowPixels();
    return pixels;
}

void GImage::setPixels(const Grid<int>& grid) {
    int across = static_cast<int>(width);
    int down = static_cast<int>(height);
    if (grid.numCols() != across || grid.numRows() != down) {
        error("setPixels: the grid is " + std::to_string(grid.numCols()) + " by " + std::to_string(grid.numRows()) +
              " pixels, and the picture " + std::to_string(across) + " by " + std::to_string(down));
    }
    pixels = grid;
    for (int row = 0; row < down; row++) {
        for (int col = 0; col < across; col++) {
            pixels[row][col] &= 0xFFFFFF;
        }
    }
    pixelsKnown = true;
    changed(0, 0, across - 1, down - 1);
}

void GImage::changed(int left, int top, int right, int bottom) {
    if (changedRight < changedLeft) {
        changedLeft = left;
        changedTop = top;
        changedRight = right;
        changedBottom = bottom;
        backend::deferUntilNextCommand(this, &GImage::sendChanged);
        return;
    }
    changedLeft = std::min(changedLeft, left);
    changedTop = std::min(changedTop, top);
    changedRight = std::max(changedRight, right);
    changedBottom = std::max(changedBottom, bottom);
}

void GImage::sendChanged(void* owner) {
    GImage* image = static_cast<GImage*>(owner);
    int left = image->changedLeft;
    int top = image->changedTop;
    int right = image->changedRight;
    int bottom = image->changedBottom;
    image->changedRight = image->changedLeft - 1;
    backend::setImagePixels(image, image->pixels, left, top, right - left + 1, bottom - top + 1);
}

void GImage::save(const std::string& name) const {
    backend::saveImage(this, name);
}

GRectangle GImage::getBounds() const {
    if (transformed) {
        return rectangleOf(backend::getBounds(this));
    }
    return GRectangle(x, y, width, height);
}

std::string GImage::getType() const {
    return "GImage";
}

std::string GImage::toString() const {
    if (filename.empty()) {
        return "GImage(" + std::to_string(static_cast<int>(width)) + ", " + std::to_string(static_cast<int>(height)) +
               ")";
    }
    return "GImage(\"" + filename + "\")";
}
