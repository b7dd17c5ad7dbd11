#ifndef KIV_GRAPHICS_COLOR_H
#define KIV_GRAPHICS_COLOR_H

#include <string>

/// \file
/// Colours as names, as texts of hex digits and as numbers. Colours are ints holding 0xRRGGBB; -1 means no
/// colour and goes with the empty colour text. The canonical colour text, which windows and objects store
/// and every colour command carries, is "#" followed by six upper-case hex digits: red is 0xFF0000, or
/// "#FF0000".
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

/// @}

#endif
