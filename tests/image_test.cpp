// The pixels of GImage against a scripted back end: what a picture the program makes sends, how the pixels
// it sets wait for its next command and go in one, how a picture from a file's pixels are fetched once, and
// the errors of every operation.
#include "graphics/image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/window.h"
#include "support/error_of.h"
#include "support/transcript.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ImagePixels, APictureTheProgramMakesIsBlankAndThePixelsItSetsGoInOneCommandBeforeItsNext) {
    Transcript transcript;
    GImage image(3, 2, 0x102030);
    EXPECT_EQ(image.getBounds(), GRectangle(0, 0, 3, 2));
    EXPECT_EQ(image.toString(), "GImage(3, 2)");
    // Answered from the picture's own pixels; the transcript below shows no command for it.
    EXPECT_EQ(image.getPixel(2, 1), 0x102030);
    image.setPixel(1, 0, 0xFF0000);
    image.setPixel(2, 1, 0x7F00FF00);
    EXPECT_EQ(image.getPixel(1, 0), 0xFF0000);
    EXPECT_EQ(image.getPixel(2, 1), 0x00FF00) << "only the colour's 24 bits are kept";
    // A command about the picture first sends the waiting pixels, so the back end sees changes in
    // the order the program made them. The pixel set after this starts a new batch, which move()
    // sends.
    image.setLocation(5, 6);
    image.setPixel(0, 0, 0);
    image.move(1, 1);
    // The rectangle of what was set, row by row, each pixel its three bytes in base64: ff0000 is /wAA,
    // 102030 is ECAw, 00ff00 is AP8A and 000000 AAAA.
    std::string id = q(&image);
    // The two pixels set, (1, 0) and (2, 1), span a rectangle 2 wide and 2 high at (1, 0). The
    // other two pixels in it were not set and go along in the background colour, written 1056816
    // in decimal in createBlank.
    EXPECT_EQ(transcript.lines(),
              (Lines{"GImage.createBlank(" + id + ", 3, 2, 1056816)",
                     "GImage.setPixels(" + id + ", 1, 0, 2, 2, \"/wAAECAwECAwAP8A\")",
                     "GObject.setLocation(" + id + ", 5, 6)", "GImage.setPixels(" + id + ", 0, 0, 1, 1, \"AAAA\")",
                     "GObject.setLocation(" + id + ", 6, 7)"}));
    EXPECT_EQ(transcript.errors(), "");
}

TEST(ImagePixels, APictureOfAGridTakesItsSizeAndPixelsAndAGridOfAnotherSizeIsRefused) {
    Transcript transcript;
    // A grid counts rows first and a picture width first, so one row of two columns is a picture 2
    // wide and 1 high, and grid[0][1] is the pixel at x = 1, y = 0.
    Grid<int> grid(1, 2);
    grid[0][0] = 0xFFFFFF;
    grid[0][1] = 0x000001;
    GImage image(grid);
    EXPECT_EQ(image.getWidth(), 2);
    EXPECT_EQ(image.getHeight(), 1);
    EXPECT_EQ(image.getPixels(), grid);
    EXPECT_EQ(errorOf([&] { image.setPixels(Grid<int>(2, 2)); }),
              "setPixels: the grid is 2 by 2 pixels, and the picture 2 by 1");
    // Sends the grid's pixels, which wait like those set one at a time. The refused grid leaves no
    // trace in the transcript.
    image.setVisible(true);
    std::string id = q(&image);
    EXPECT_EQ(transcript.lines(), (Lines{"GImage.createBlank(" + id + ", 2, 1, 16777215)",
                                         "GImage.setPixels(" + id + ", 0, 0, 2, 1, \"////AAAB\")",
                                         "GObject.setVisible(" + id + ", true)"}));
}

TEST(ImagePixels, APictureFromAFileFetchesItsPixelsOnceTheFirstTimeOneIsReadOrSet) {
    // The script pairs expected commands with replies. The reply to create gives the picture's
    // size, and setPixels has no reply line because the program does not wait for one.
    Transcript transcript({"expect GImage.create(", "reply GDimension(2, 1)", "expect GImage.getPixels(",
                           "reply GPixels(2, 1, /wAAAP8A)", "expect GImage.setPixels(", "expect GImage.save(",
                           "reply ok"});
    GImage image("pic.png");
    EXPECT_EQ(image.getPixel(1, 0), 0x00FF00);
    EXPECT_EQ(image.getPixel(0, 0), 0xFF0000);
    Grid<int> pixels = image.getPixels();
    EXPECT_EQ(pixels.numRows(), 1);
    EXPECT_EQ(pixels.numCols(), 2);
    // Changes the copy fetched earlier, so no second fetch is needed. save() sends this one pixel
    // first, or the file would be written without it.
    image.setPixel(0, 0, 0x0000FF);
    image.save("blue.png");
    std::string id = q(&image);
    EXPECT_EQ(transcript.lines(),
              (Lines{"GImage.create(" + id + ", \"pic.png\")", "GImage.getPixels(" + id + ")",
                     "GImage.setPixels(" + id + ", 0, 0, 1, 1, \"AAD/\")", "GImage.save(" + id + ", \"blue.png\")"}));
}

TEST(ImagePixels, PointsOutsideSizesNoPictureHasAndPixelsThatCannotBeReadAreErrors) {
    // The three replies to getPixels fail in different ways: a character that base64 does not
    // have, data for one pixel where two are due, and an error message in place of pixels.
    Transcript transcript({"expect GImage.create(", "reply GDimension(2, 1)", "expect GImage.getPixels(",
                           "reply GPixels(2, 1, /wAA!P8A)", "expect GImage.getPixels(", "reply GPixels(2, 1, /wAA)",
                           "expect GImage.getPixels(", "reply no such image", "expect GImage.save(",
                           "reply save: Cannot write /no/x.png: no such folder"});
    GImage made(2, 1);
    // In a picture of 2 by 1 the valid points are (0, 0) and (1, 0), so these lie just past the
    // right edge, the bottom and the left edge.
    for (auto point : {std::make_pair(2, 0), std::make_pair(0, 1), std::make_pair(-1, 0)}) {
        std::string where = "(" + std::to_string(point.first) + ", " + std::to_string(point.second) + ")";
        EXPECT_EQ(errorOf([&] { made.getPixel(point.first, point.second); }),
                  "getPixel: " + where + " is outside the picture of 2 by 1 pixels");
        EXPECT_EQ(errorOf([&] { made.setPixel(point.first, point.second, 0); }),
                  "setPixel: " + where + " is outside the picture of 2 by 1 pixels");
    }
    const std::string sizes = "GImage: a picture is from 1 to 16384 pixels across and down, and 16777216 pixels in "
                              "all at most, not ";
    EXPECT_EQ(errorOf([] { GImage none(0, 10); }), sizes + "0 by 10");
    EXPECT_EQ(errorOf([] { GImage wide(16385, 1); }), sizes + "16385 by 1");
    // Each side is within its limit here, but 5000 * 5000 is 25000000 pixels, more than the
    // 16777216 allowed in all.
    EXPECT_EQ(errorOf([] { GImage large(5000, 5000); }), sizes + "5000 by 5000");
    // The braces matter: with parentheses the line would declare a function instead of making a
    // picture.
    EXPECT_EQ(errorOf([] { GImage empty{Grid<int>()}; }), sizes + "0 by 0");

    GImage loaded("pic.png");
    EXPECT_EQ(errorOf([&] { loaded.getPixel(0, 0); }), "getPixels: the back end sent pixels that cannot be read");
    // A failed fetch is not remembered as done, so each call asks the back end again and meets the
    // next reply in the script.
    EXPECT_EQ(errorOf([&] { loaded.getPixel(0, 0); }), "getPixels: the back end sent pixels that cannot be read");
    EXPECT_EQ(errorOf([&] { loaded.getPixel(0, 0); }), "no such image");
    EXPECT_EQ(errorOf([&] { made.save("/no/x.png"); }), "save: Cannot write /no/x.png: no such folder");
    // The name travels between double quotes in the command, where a quote inside it would end it
    // early.
    EXPECT_EQ(errorOf([&] { made.save("a\"b.png"); }),
              "save: A file name can't hold a double quote, a backslash or a newline; rename the file, or its "
              "folder, without them: a\"b.png");
    EXPECT_EQ(transcript.errors(), "");
}

TEST(ImagePixels, PixelsSetAndNotYetSentGoWithTheirPictureWhenItIsDestroyed) {
    Transcript transcript;
    std::string id;
    {
        GImage image(1, 1);
        // The name is taken while the picture exists, since the commands are checked after it is
        // gone.
        id = q(&image);
        image.setPixel(0, 0, 0x123456);
    }
    GWindow gw;
    Lines lines = transcript.lines();
    ASSERT_GE(lines.size(), 2u);
    // Only the first two lines are compared, as the window may add its own after them. No
    // setPixels stands between creation and deletion: the waiting pixel is dropped, because
    // nothing could show it any more.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 2),
              (Lines{"GImage.createBlank(" + id + ", 1, 1, 16777215)", "GObject.delete(" + id + ")"}));
}

}  // namespace
