#ifndef KIV_INTERNAL_PROTOCOL_PIXEL_ENCODING_H
#define KIV_INTERNAL_PROTOCOL_PIXEL_ENCODING_H

#include <string>

#include "collections/grid.h"

// Pixels as they cross the pipe: each pixel three bytes, red, green and blue, row by row from the top left,
// written in base64 (A-Z, a-z, 0-9, + and /, with = padding), which a raw string carries unchanged: four
// characters a pixel, so that a picture of 640 by 480 goes in one line of 1.2 MB.

// The rectangle of the grid (whose rows are y and columns x) with its top left at (x, y), of that width and
// height, encoded. Bits above a colour's 24 are left out.
std::string encodePixels(const Grid<int>& pixels, int x, int y, int width, int height);

// The pixels the back end sent for an image, "GPixels(width, height, data)"; a reply that is not one
// raises its own text, and one whose data does not hold that many pixels, or holds anything but base64,
// raises "<operation>: the back end sent pixels that cannot be read".
Grid<int> parsePixels(const std::string& reply, const std::string& operation);

#endif
