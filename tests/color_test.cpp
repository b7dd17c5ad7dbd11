/*
 * Checks the conversions between colour texts, colour numbers and their red, green and blue parts.
 * A colour is an int with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, and -1 stands
 * for no colour. parseColor and formatColor go between text and number, rgbColor and the three
 * getters between parts and number. Random colours are replayed from a seed.
 */
#include "graphics/color.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error.h"
#include "core/random.h"
#include "support/error_of.h"

namespace {

// Returns a visible marker when parsing succeeds, so a text that is wrongly accepted shows up as a
// mismatch.
std::string parseError(const std::string& text) {
    try {
        parseColor(text);
    } catch (const ErrorException& ex) {
        return ex.getMessage();
    }
    return "(no error)";
}

TEST(Color, NamesIgnoreCaseBlanksAndUnderscores) {
    for (const char* name : {"RED", "red", "Red", " r_e d ", "\tred\n"}) {
        EXPECT_EQ(formatColor(parseColor(name)), "#FF0000") << name;
    }
    for (const char* name : {"DARK_GRAY", "Dark Gray", "darkGray"}) {
        EXPECT_EQ(parseColor(name), 0x595959) << name;
    }
}

TEST(Color, EveryStandardNameHasItsValue) {
    struct Entry {
        const char* name;
        int value;
    };
    for (Entry entry :
         {Entry{"black", 0x000000}, Entry{"darkgray", 0x595959}, Entry{"gray", 0x999999}, Entry{"lightgray", 0xBFBFBF},
          Entry{"white", 0xFFFFFF}, Entry{"red", 0xFF0000}, Entry{"yellow", 0xFFFF00}, Entry{"green", 0x00FF00},
          Entry{"cyan", 0x00FFFF}, Entry{"blue", 0x0000FF}, Entry{"magenta", 0xFF00FF}, Entry{"orange", 0xFFC800},
          Entry{"pink", 0xFFAFAF}}) {
        EXPECT_EQ(parseColor(entry.name), entry.value) << entry.name;
    }
}

// The number of digits is free and the value is taken as it is. #abc therefore means 0x000ABC, not
// a doubled #AABBCC, and twelve digits are fine while leading zeros keep the value small.
TEST(Color, NumberSignFormsReadHexDigitsInEitherCase) {
    EXPECT_EQ(parseColor("#ff8000"), 0xFF8000);
    EXPECT_EQ(parseColor("#FF8000"), 0xFF8000);
    EXPECT_EQ(parseColor("#abc"), 0xABC);
    EXPECT_EQ(formatColor(parseColor("#abc")), "#000ABC");
    EXPECT_EQ(parseColor("#0000000000ff"), 0xFF);
}

// Blanks are not dropped after a number sign, as they are in names. #100000000 has only hex digits
// but is 2 to the power 32, too large for 32 bits.
TEST(Color, MalformedNumberSignFormsAreIllegal) {
    for (const char* text : {"#", "#xyz", "#12 34", "#ff00zz", "#100000000", "#-", "#ff@", "#ff@@"}) {
        EXPECT_EQ(parseError(text), std::string("setColor: Illegal color - ") + text) << text;
    }
}

// Without the number sign, ff0000 is looked up as a name. The message repeats the text as given,
// not in its normalized form.
TEST(Color, UnknownNamesAreUndefinedAndNamedAsGiven) {
    EXPECT_EQ(parseError("purple"), "setColor: Undefined color - purple");
    EXPECT_EQ(parseError("Dark Purple"), "setColor: Undefined color - Dark Purple");
    EXPECT_EQ(parseError("ff0000"), "setColor: Undefined color - ff0000");
}

TEST(Color, TheEmptyTextIsNoColour) {
    EXPECT_EQ(parseColor(""), -1);
    EXPECT_EQ(formatColor(-1), "");
}

// The top byte is cut off, but -1 is singled out before that; otherwise it would come out as
// #FFFFFF.
TEST(Color, FormattingGivesSixUpperCaseDigitsAndIgnoresTheTopByte) {
    EXPECT_EQ(formatColor(0xFFC800), "#FFC800");
    EXPECT_EQ(formatColor(0x00FF00), "#00FF00");
    EXPECT_EQ(formatColor(0), "#000000");
    EXPECT_EQ(formatColor(0x7F123456), "#123456");
    EXPECT_EQ(formatColor(static_cast<int>(0xFF0000FFu)), "#0000FF");
}

TEST(Color, NormalizingDropsWhitespaceAndUnderscoresAndLowersCase) {
    EXPECT_EQ(normalizeColorName(" Light_Gray\t\v\f\r\n"), "lightgray");
    EXPECT_EQ(normalizeColorName(""), "");
    EXPECT_EQ(normalizeColorName("A-B"), "a-b");
}

// Orange shows the packing: 255, 200 and 0 are FF, C8 and 00 in hex, giving 0xFFC800.
TEST(Color, RedGreenAndBlueMakeAColourAndComeBackOutOfIt) {
    struct Case {
        int red, green, blue, color;
    };
    for (Case c : {Case{255, 200, 0, 0xFFC800}, Case{0, 0, 0, 0x000000}, Case{255, 255, 255, 0xFFFFFF},
                   Case{1, 2, 3, 0x010203}, Case{0x12, 0x34, 0x56, 0x123456}}) {
        EXPECT_EQ(rgbColor(c.red, c.green, c.blue), c.color);
        EXPECT_EQ(getRed(c.color), c.red);
        EXPECT_EQ(getGreen(c.color), c.green);
        EXPECT_EQ(getBlue(c.color), c.blue);
    }
    // Like formatColor, the parts ignore the bits above the colour's.
    EXPECT_EQ(getRed(0x7F123456), 0x12);
    EXPECT_EQ(getBlue(-1), 255);
}

// 256 and -1 lie just outside the range. They are refused, not clipped, since extra bits would
// spill into a neighbouring part.
TEST(Color, APartOutsideZeroTo255IsRefusedByName) {
    EXPECT_EQ(errorOf([] { rgbColor(256, 0, 0); }), "rgbColor: red must be from 0 to 255, not 256");
    EXPECT_EQ(errorOf([] { rgbColor(0, -1, 0); }), "rgbColor: green must be from 0 to 255, not -1");
    EXPECT_EQ(errorOf([] { rgbColor(0, 0, 1000); }), "rgbColor: blue must be from 0 to 255, not 1000");
}

TEST(Color, RandomColoursAreColoursAndRepeatAfterTheSameSeed) {
    seedRandom(7);
    std::vector<int> first;
    bool differ = false;
    for (int i = 0; i < 100; i++) {
        int color = randomColor();
        EXPECT_GE(color, 0);
        EXPECT_LE(color, 0xFFFFFF);
        // Guards against a generator stuck on one value, which would pass the range and replay
        // checks. The empty test comes first because back() needs an element.
        differ = differ || (!first.empty() && color != first.back());
        first.push_back(color);
    }
    EXPECT_TRUE(differ);
    seedRandom(7);
    for (int color : first) {
        EXPECT_EQ(randomColor(), color);
    }
}

}  // namespace
