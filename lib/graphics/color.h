#ifndef KIV_GRAPHICS_COLOR_H
#define KIV_GRAPHICS_COLOR_H

#include <string>

/// \file
/// Colours as names, as texts of hex digits and as numbers. Colours are ints holding 0xRRGGBB; -1 means no
/// colour and goes with the empty colour text. The canonical colour text, which getColor returns, is "#"
/// followed by six upper-case hex digits: red is 0xFF0000, or "#FF0000".
///
/// The thirteen names, each on a square of its colour, and a row of colours mixed with rgbColor, as the
/// \ref colour-names/main.cpp "colour-names" example draws them:
///
/// \image html colour-names.png "The colour names"
/// \addtogroup graphics
/// @{

/// The value of a colour name (one of the thirteen standard names, in any case, with blanks and underscores
/// ignored) or of a "#" followed by hex digits; -1 for the empty text. Raises "setColor: Illegal color - " or
/// "setColor: Undefined color - " followed by the text.
int parseColor(const std::string& text);

/// The canonical text of a colour value; the empty text for -1. Bits above the 24 colour bits are ignored.
std::string formatColor(int rgb);

/// The name without whitespace and underscores, in lower case: "Dark_Gray" becomes "darkgray".
std::string normalizeColorName(const std::string& name);

/// The colour of that much red, green and blue, each from 0 (none) to 255 (full): rgbColor(255, 200, 0) is
/// orange, 0xFFC800. A part outside 0 to 255 raises "rgbColor: red must be from 0 to 255, not 300" (or green,
/// or blue).
///
///     square.setFillColor(rgbColor(red, green, blue));
int rgbColor(int red, int green, int blue);

/// How much red the colour holds, from 0 to 255: getRed(0xFFC800) is 255. Bits above the 24 colour bits
/// are ignored.
int getRed(int color);
/// How much green the colour holds, from 0 to 255: getGreen(0xFFC800) is 200.
int getGreen(int color);
/// How much blue the colour holds, from 0 to 255: getBlue(0xFFC800) is 0.
int getBlue(int color);

/// A colour drawn at random, every one of the 16,777,216 equally likely, from the generator of randomInteger
/// (so seedRandom makes the same colours come again).
int randomColor();

/// @}

#endif
