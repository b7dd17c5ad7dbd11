// Colours as programs name them and as the back end takes them. A colour is read from a name of the standard
// table, with case, blanks and underscores ignored, or from "#" and hex digits, and it always leaves here in
// one canonical form, "#RRGGBB" (or the empty text for none), the only form the back end is sent. Nothing
// here sends a command: the objects that take a colour send it with their own.
#include "graphics/color.h"

#include <cctype>
#include <sstream>

#include "collections/map.h"
#include "core/error.h"
#include "core/random.h"

namespace {

struct NamedColor {
    const char* name;
    int rgb;
};

const NamedColor STANDARD_COLORS[] = {
    {"black", 0x000000},   {"darkgray", 0x595959}, {"gray", 0x999999},  {"lightgray", 0xBFBFBF}, {"white", 0xFFFFFF},
    {"red", 0xFF0000},     {"yellow", 0xFFFF00},   {"green", 0x00FF00}, {"cyan", 0x00FFFF},      {"blue", 0x0000FF},
    {"magenta", 0xFF00FF}, {"orange", 0xFFC800},   {"pink", 0xFFAFAF},
};

// The standard colours by normalized name, filled on the first lookup. Made on first use, so that a window
// or object built during static initialisation, before this file's own objects exist, still finds it.
Map<std::string, int>& colorNames() {
    static Map<std::string, int> names;
    if (names.size() == 0) {
        for (const NamedColor& color : STANDARD_COLORS) {
            names.put(color.name, color.rgb);
        }
    }
    return names;
}

// The digits after "#" with an end marker appended: a hex number must be followed by nothing but the marker,
// so a stray character, a second number or an overflow all leave something else to read. The marker read
// must also be the last byte, or a typed "@" would pass for it.
bool readHexColor(const std::string& digits, int& rgb) {
    std::istringstream in(digits + "@");
    char marker = 0;
    in >> std::hex >> rgb >> marker;
    return !in.fail() && marker == '@' && in.peek() == std::char_traits<char>::eof();
}

}  // namespace

int parseColor(const std::string& text) {
    if (text.empty()) {
        return -1;
    }
    if (text[0] == '#') {
        int rgb = 0;
        if (!readHexColor(text.substr(1), rgb)) {
            error("setColor: Illegal color - " + text);
        }
        return rgb;
    }
    std::string name = normalizeColorName(text);
    Map<std::string, int>& names = colorNames();
    if (!names.containsKey(name)) {
        error("setColor: Undefined color - " + text);
    }
    return names[name];
}

std::string formatColor(int rgb) {
    if (rgb == -1) {
        return "";
    }
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4) {
        text += digits[(rgb >> shift) & 0xF];
    }
    return text;
}

std::string normalizeColorName(const std::string& name) {
    std::string result;
    for (char c : name) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (c != '_' && !std::isspace(byte)) {
            result += static_cast<char>(std::tolower(byte));
        }
    }
    return result;
}

namespace {

int colorPart(const char* part, int value) {
    if (value < 0 || value > 255) {
        error(std::string("rgbColor: ") + part + " must be from 0 to 255, not " + std::to_string(value));
    }
    return value;
}

}  // namespace

int rgbColor(int red, int green, int blue) {
    return colorPart("red", red) << 16 | colorPart("green", green) << 8 | colorPart("blue", blue);
}

int getRed(int color) {
    return (color >> 16) & 0xFF;
}

int getGreen(int color) {
    return (color >> 8) & 0xFF;
}

int getBlue(int color) {
    return color & 0xFF;
}

int randomColor() {
    return randomInteger(0, 0xFFFFFF);
}
