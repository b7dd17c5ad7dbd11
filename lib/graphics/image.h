#ifndef KIV_GRAPHICS_IMAGE_H
#define KIV_GRAPHICS_IMAGE_H

#include <string>

#include "collections/grid.h"
#include "graphics/objects.h"

/// \file
/// GImage, a picture from a file or made by the program, whose pixels a program can read and change.
/// \addtogroup graphics
/// @{

/// A picture from a file, or one the program makes, pixel by pixel.
///
/// \exampledraws{GImage}
///
/// Its size is its number of pixels across and down, as the picture was loaded or made. Its pixels are
/// colours, ints holding 0xRRGGBB as rgbColor makes them: getPixel and setPixel read and change one at a
/// time, getPixels and setPixels all of them at once as a Grid<int>, whose rows are the picture's rows from
/// the top and whose columns its columns from the left, so that pixels[y][x] is the pixel at (x, y). The
/// pixels a program sets show in every window the image is in, all together, as soon as the program next
/// talks to the back end (adds an object, shows a frame, waits for an event): setting all of a picture's
/// pixels one by one costs no more than setting them at once. A picture with transparent parts is taken as
/// it shows on white once its pixels are read or set.
///
///     Grid<int> pixels = photo.getPixels();
///     for (int y = 0; y < pixels.numRows(); y++) {
///         for (int x = 0; x < pixels.numCols(); x++) {
///             pixels[y][x] = 0xFFFFFF - pixels[y][x];   // the negative
///         }
///     }
///     photo.setPixels(pixels);
class GImage : public GObject {
public:
    /// The picture in the file (PNG, GIF, JPEG or BMP), with its top-left corner at (0, 0). A picture that
    /// cannot be loaded raises an error that says why. The file name may not hold a double quote, a
    /// backslash or a newline.
    explicit GImage(const std::string& filename);
    /// The picture in the file, with its top-left corner at (x, y).
    GImage(const std::string& filename, double x, double y);
    /// A new picture that many pixels across and down, every pixel the colour, white unless given. A picture
    /// is from 1 to 16384 pixels across and down, and 16,777,216 pixels in all at most (4096 by 4096); a size
    /// beyond that raises "GImage: a picture is from 1 to 16384 pixels across and down, and 16777216 pixels
    /// in all at most, not 0 by 10".
    GImage(int width, int height, int color = 0xFFFFFF);
    /// A new picture of the grid's pixels: as many pixels across as the grid has columns, as many down as it
    /// has rows. A grid of a size no picture has raises the error of the constructor above.
    explicit GImage(const Grid<int>& pixels);
    /// Takes the picture off the screen; pixels set and not yet shown are dropped.
    ~GImage() override;

    /// The colour of the pixel at (x, y), x from 0 to the width - 1 and y from 0 to the height - 1; a point
    /// outside raises "getPixel: (640, 0) is outside the picture of 640 by 480 pixels".
    int getPixel(int x, int y) const;
    /// Makes the pixel at (x, y) that colour (bits above a colour's 24 are left out); a point outside raises
    /// the error of getPixel, for setPixel.
    void setPixel(int x, int y, int color);
    /// Every pixel, as a grid of the picture's size: pixels[y][x] is the pixel at (x, y).
    Grid<int> getPixels() const;
    /// Makes every pixel the colour the grid holds for it. The grid must be the picture's size; another
    /// raises "setPixels: the grid is 100 by 50 pixels, and the picture 640 by 480" (make a new GImage of
    /// the grid for a picture of another size).
    void setPixels(const Grid<int>& pixels);
    /// Writes the picture, its pixels as they are now at the picture's own size, in a PNG file, which is
    /// replaced when it is there; a relative name is taken from the program's folder. Raises the back
    /// end's error text when the file cannot be written. The file name may not hold a double quote, a
    /// backslash or a newline.
    void save(const std::string& filename) const;

    GRectangle getBounds() const override;
    std::string getType() const override;
    /// GImage("filename"), or GImage(width, height) for a picture the program made.
    std::string toString() const override;

private:
    // The pixel of (x, y), or the operation's error for a point outside the picture.
    void checkPoint(const char* operation, int x, int y) const;
    // Takes the pixels from the back end the first time the program reads or sets one.
    void knowPixels() const;
    // Marks the rectangle from (left, top) to (right, bottom), inclusive, as set and not yet sent.
    void changed(int left, int top, int right, int bottom);
    // Sends the pixels set since the last sending, in one command; called before the program's next one.
    static void sendChanged(void* image);

    std::string filename;
    double width;
    double height;
    mutable Grid<int> pixels;
    mutable bool pixelsKnown;
    // The rectangle of the pixels set and not yet sent, corners inclusive; empty while right < left.
    int changedLeft;
    int changedTop;
    int changedRight;
    int changedBottom;
};

/// @}

#endif
