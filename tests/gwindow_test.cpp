/*
 * Checks the window class by comparing the text commands it sends to the back end with the exact
 * lines expected, and its getters with the state kept on the program's side. A Transcript,
 * declared before the window so that it also sees the creation, records the lines and can be given
 * a script of expected commands and replies. Ids differ from run to run, so tests read them back
 * from the creation lines before building their expectations. The last test runs a separate
 * program against a fake back end instead.
 */
#include "graphics/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "graphics/compound.h"
#include "graphics/shapes.h"
#include "internal/protocol/ids.h"
#include "support/error_of.h"
#include "support/fake_backend.h"
#include "support/process.h"
#include "support/transcript.h"

namespace {

using Lines = std::vector<std::string>;

// The window's id and its top compound's id, as its creation sent them.
struct WindowIds {
    std::string window;
    std::string compound;
};

// Finds the first line that starts with the window's creation and takes both ids from it. The
// window's id keeps its quotes, so it can be pasted straight into an expected line.
WindowIds idsOf(const Lines& lines) {
    for (const std::string& line : lines) {
        if (line.rfind("GWindow.create(", 0) == 0) {
            // The compound is the last argument: the text after the final comma and space, less
            // the closing bracket. A line ending in "500, 300, X)" gives X, in whatever form the
            // line wrote it.
            std::string compound = line.substr(line.rfind(", ") + 2);
            return {inQuotes(firstId(line)), compound.substr(0, compound.size() - 1)};
        }
    }
    // Without a creation line both ids are empty, and the expected lines built from them won't
    // match.
    return {};
}

// The lines from that index on, leaving out the creations a test does not look at.
Lines after(const Lines& lines, std::size_t first) {
    // The index must not exceed the number of lines, or the iterator would pass the end. Tests
    // often pass 2, because a new window sends two lines: its compound's creation, then its own.
    return Lines(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
}

TEST(GWindow, ADefaultWindowIsVisibleBlackAndUntitledAndSendsOnlyItsCreation) {
    Transcript transcript;
    GWindow gw;
    EXPECT_EQ(gw.getWidth(), 500);
    EXPECT_EQ(gw.getHeight(), 300);
    EXPECT_TRUE(gw.isVisible());
    EXPECT_EQ(gw.getColor(), "#000000");
    EXPECT_EQ(gw.getTitle(), "");
    Lines lines = transcript.lines();
    WindowIds ids = idsOf(lines);
    // The compound comes first because the window's creation names it. The colour, title and
    // visibility are defaults and send no lines of their own.
    EXPECT_EQ(lines, (Lines{"GCompound.create(" + ids.compound + ")",
                            "GWindow.create(" + ids.window + ", 500, 300, " + ids.compound + ")"}));
}

TEST(GWindow, ConstructorsTakeSizeAndVisibility) {
    GWindow hidden(false);
    EXPECT_FALSE(hidden.isVisible());
    EXPECT_EQ(hidden.getWidth(), 500);
    GWindow sized(640.5, 480);
    EXPECT_TRUE(sized.isVisible());
    EXPECT_EQ(sized.getWidth(), 640.5);
    EXPECT_EQ(sized.getHeight(), 480);
    GWindow both(10, 20, false);
    EXPECT_FALSE(both.isVisible());
    EXPECT_EQ(both.getHeight(), 20);
    both.setVisible(true);
    EXPECT_TRUE(both.isVisible());
}

TEST(GWindow, ASizeOutsideWhatAPictureHoldsIsRefusedBeforeAnythingIsSent) {
    Transcript transcript;
    // The limit on the area is separate from the one on each side: 4096 by 4096 passes the second,
    // but its 16777216 pixels are twice what the first allows.
    const std::string limits =
        "GWindow: a window is from 1 to 8192 pixels across and down, and 8388608 pixels in all at most, not ";
    // No size, a size below a pixel, too wide, too many pixels in all, and no number.
    const std::vector<std::pair<double, double>> refused = {
        {0, 0}, {-100, 50}, {0.5, 300}, {8193, 100}, {100000, 100000}, {4096, 4096}, {NAN, 300}, {300, INFINITY},
    };
    for (const std::pair<double, double>& size : refused) {
        std::ostringstream text;
        // A stream writes the numbers as the message is expected to, including the text for NAN
        // and INFINITY, so these need no spelling out here.
        text << size.first << " by " << size.second;
        EXPECT_EQ(errorOf([&] { GWindow gw(size.first, size.second); }), limits + text.str());
    }
    // Compared before the valid windows below are made, since those do send their creations.
    EXPECT_EQ(transcript.lines(), Lines{});
    GWindow smallest(1, 1);
    // 8192 by 1024 and 4096 by 2048 both come to exactly 8388608 pixels, so the limit itself is
    // allowed.
    GWindow widest(8192, 1024);
    EXPECT_EQ(widest.getWidth(), 8192);
    GWindow largest(4096, 2048);
}

TEST(GWindow, HandlesOfOneWindowAreEqualAndOfTwoAreNot) {
    GWindow first(false);
    GWindow copy = first;
    GWindow second(false);
    EXPECT_TRUE(first == copy);
    EXPECT_FALSE(first != copy);
    EXPECT_TRUE(first != second);
    // The title is set through one handle and read through the other, which shows that a copied
    // GWindow refers to the same window rather than duplicating it.
    copy.setTitle("shared");
    EXPECT_EQ(first.getTitle(), "shared");
}

TEST(GWindow, ColoursAreStoredCanonicallyAndABadOneChangesNothing) {
    GWindow gw(false);
    gw.setColor("RED");
    EXPECT_EQ(gw.getColor(), "#FF0000");
    gw.setColor("#ff0000");
    EXPECT_EQ(gw.getColor(), "#FF0000");
    EXPECT_EQ(errorOf([&] { gw.setColor("purple"); }), "setColor: Undefined color - purple");
    EXPECT_EQ(errorOf([&] { gw.setColor("#12 34"); }), "setColor: Illegal color - #12 34");
    EXPECT_EQ(gw.getColor(), "#FF0000");
    // A colour given as a number is padded to six digits: 0x00ff80 must keep its leading zeros and
    // become #00FF80.
    gw.setColor(0x00ff80);
    EXPECT_EQ(gw.getColor(), "#00FF80");
    gw.setColor("");
    EXPECT_EQ(gw.getColor(), "");
}

TEST(GWindow, TheBackgroundIsWhiteUntilSetAndEachSettingIsSentCanonically) {
    Transcript transcript;
    GWindow gw;
    EXPECT_EQ(gw.getBackground(), "#FFFFFF");
    gw.setBackground("Light Gray");
    EXPECT_EQ(gw.getBackground(), "#BFBFBF");
    gw.setBackground(0x102030);
    EXPECT_EQ(gw.getBackground(), "#102030");
    EXPECT_EQ(errorOf([&] { gw.setBackground("purple"); }), "setColor: Undefined color - purple");
    EXPECT_EQ(gw.getBackground(), "#102030");
    gw.setBackground("");
    EXPECT_EQ(gw.getBackground(), "#FFFFFF");
    Lines lines = transcript.lines();
    std::string id = idsOf(lines).window;
    // Four settings give three lines, as the refused "purple" sends nothing. A name or a number
    // reaches the back end already turned into its # form.
    EXPECT_EQ(after(lines, 2),
              (Lines{"GWindow.setBackground(" + id + ", \"#BFBFBF\")", "GWindow.setBackground(" + id + ", \"#102030\")",
                     "GWindow.setBackground(" + id + ", \"#FFFFFF\")"}));
}

TEST(GWindow, DrawingPaintsWithATemporaryObjectInTheWindowColour) {
    Transcript transcript;
    GWindow gw;
    // Setting the window's colour sends nothing by itself; it shows up below as a setColor on each
    // temporary object.
    gw.setColor("blue");
    gw.drawRect(1, 2, 3, 4);
    gw.fillOval(GRectangle(5, 6, 7, 8));
    gw.drawLine(GPoint(0, 0), GPoint(10, 20));
    Lines lines = transcript.lines();
    WindowIds ids = idsOf(lines);
    // Two creations, then 5 lines for the rectangle, 6 for the oval, which also sends setFilled,
    // and 4 for the line, which has its ends in its creation and needs no setLocation. The shapes
    // thus start at 2, 7 and 13, and the assertion stops the test before a shorter list is
    // indexed.
    ASSERT_EQ(lines.size(), 17u);
    // The temporary objects are gone when the call returns, so their ids can only be read from
    // their creation lines.
    std::string rect = inQuotes(firstId(lines[2]));
    std::string oval = inQuotes(firstId(lines[7]));
    std::string line = inQuotes(firstId(lines[13]));
    EXPECT_EQ(after(lines, 2),
              (Lines{"GRect.create(" + rect + ", 3, 4)", "GObject.setLocation(" + rect + ", 1, 2)",
                     "GObject.setColor(" + rect + ", \"#0000FF\")", "GWindow.draw(" + ids.window + ", " + rect + ")",
                     "GObject.delete(" + rect + ")", "GOval.create(" + oval + ", 7, 8)",
                     "GObject.setLocation(" + oval + ", 5, 6)", "GObject.setColor(" + oval + ", \"#0000FF\")",
                     "GObject.setFilled(" + oval + ", true)", "GWindow.draw(" + ids.window + ", " + oval + ")",
                     "GObject.delete(" + oval + ")", "GLine.create(" + line + ", 0, 0, 10, 20)",
                     "GObject.setColor(" + line + ", \"#0000FF\")", "GWindow.draw(" + ids.window + ", " + line + ")",
                     "GObject.delete(" + line + ")"}));
}

TEST(GWindow, FillRectAndDrawOvalUseTheirOwnShapes) {
    Transcript transcript;
    GWindow gw(false);
    gw.fillRect(GRectangle(1, 1, 2, 2));
    gw.drawOval(0, 0, 9, 9);
    Lines lines = transcript.lines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[2].substr(0, 12), "GRect.create");
    EXPECT_EQ(lines[5].substr(0, 17), "GObject.setFilled");
    EXPECT_EQ(lines[8].substr(0, 12), "GOval.create");
    EXPECT_EQ(lines[11].substr(0, 12), "GWindow.draw");
}

TEST(GWindow, ARayEndsAtItsLengthAndAngleWithYGrowingDownwards) {
    GWindow gw(false);
    // Angles are in degrees, counted anticlockwise. At 90 the end is 10 above the start, so y is
    // -10; the cosine of 90 degrees is not exactly 0 in floating point, hence the tolerance for x.
    GPoint up = gw.drawRay(0, 0, 10, 90);
    EXPECT_NEAR(up.getX(), 0, 1e-12);
    EXPECT_EQ(up.getY(), -10);
    GPoint right = gw.drawRay(GPoint(5, 5), 2, 0);
    EXPECT_EQ(right, GPoint(7, 5));
}

TEST(GWindow, AddAndRemoveGoThroughTheTopCompound) {
    Transcript transcript;
    GWindow gw;
    GRect rect(10, 10);
    gw.add(&rect);
    gw.remove(&rect);
    // Adding at a position sends setLocation before the add, so the object is already in place
    // when it joins the compound.
    gw.add(&rect, 5, 6);
    gw.remove(&rect);
    GOval oval(1, 1);
    // Drawing at a position moves the object itself, so the second draw, given no position, sends
    // only its draw line. Unlike add, neither makes the window's compound its parent.
    gw.draw(&oval, 7, 8);
    gw.draw(oval);
    Lines lines = transcript.lines();
    WindowIds ids = idsOf(lines);
    EXPECT_EQ(after(lines, 2),
              (Lines{"GRect.create(" + q(&rect) + ", 10, 10)", "GCompound.add(" + ids.compound + ", " + q(&rect) + ")",
                     "GObject.remove(" + q(&rect) + ")", "GObject.setLocation(" + q(&rect) + ", 5, 6)",
                     "GCompound.add(" + ids.compound + ", " + q(&rect) + ")", "GObject.remove(" + q(&rect) + ")",
                     "GOval.create(" + q(&oval) + ", 1, 1)", "GObject.setLocation(" + q(&oval) + ", 7, 8)",
                     "GWindow.draw(" + ids.window + ", " + q(&oval) + ")",
                     "GWindow.draw(" + ids.window + ", " + q(&oval) + ")"}));
    EXPECT_EQ(rect.getParent(), nullptr);
    EXPECT_EQ(oval.getParent(), nullptr);
}

TEST(GWindow, GetObjectAtFindsTheTopmostObjectUnderThePoint) {
    GWindow gw(false);
    GRect back(0, 0, 50, 50);
    // The oval is centred on (50, 50) with a radius of 25. The point (40, 40) is about 14 away and
    // hits it; (27, 27) is about 33 away, inside the bounding box but outside the curve, so the
    // rectangle behind is found.
    GOval front(25, 25, 50, 50);
    gw.add(&back);
    gw.add(&front);
    EXPECT_EQ(gw.getObjectAt(40, 40), &front);
    EXPECT_EQ(gw.getObjectAt(10, 10), &back);
    EXPECT_EQ(gw.getObjectAt(200, 200), nullptr);
    // The oval's corner lies outside the oval itself.
    EXPECT_EQ(gw.getObjectAt(27, 27), &back);
    // The shapes are declared after the window and destroyed before it, so they are taken out
    // while everything still exists.
    gw.clear();
}

TEST(GWindow, ClearTakesEveryObjectOutBeforeClearingTheWindow) {
    Transcript transcript;
    GWindow gw;
    GRect a(1, 1);
    GRect b(1, 1);
    gw.add(&a);
    gw.add(&b);
    gw.clear();
    EXPECT_EQ(gw.getObjectAt(0, 0), nullptr);
    EXPECT_EQ(a.getParent(), nullptr);
    Lines lines = transcript.lines();
    WindowIds ids = idsOf(lines);
    // Two lines for the window, two for creating the rectangles and two for adding them come
    // before the three of clear. The removals go out in the order of adding, ahead of the window's
    // own clear.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(after(lines, 6), (Lines{"GObject.remove(" + q(&a) + ")", "GObject.remove(" + q(&b) + ")",
                                      "GWindow.clear(" + ids.window + ")"}));
}

TEST(GWindow, TitleFocusRepaintRegionsAndClose) {
    Transcript transcript;
    GWindow gw;
    GRect rect(1, 1);
    gw.setTitle("My \"game\"\n");
    EXPECT_EQ(gw.getTitle(), "My \"game\"\n");
    gw.requestFocus();
    gw.repaint();
    // Sends no line, as the expected list below shows by going from repaint straight to
    // addToRegion.
    gw.setVisible(false);
    gw.addToRegion(&rect, "EAST");
    gw.removeFromRegion(&rect, "EAST");
    gw.setRegionAlignment("EAST", "RIGHT");
    EXPECT_NE(errorOf([&] { gw.addToRegion(&rect, "EA\"ST"); }).find("addToRegion: "), std::string::npos);
    gw.close();
    Lines lines = transcript.lines();
    WindowIds ids = idsOf(lines);
    const std::string& w = ids.window;
    // Skips three lines, the third being the rectangle's creation. In the title a double quote
    // travels as the octal escape \042 and the newline as \n, which keeps the command on one line.
    // Closing sends both a close and a delete.
    EXPECT_EQ(after(lines, 3),
              (Lines{"GWindow.setTitle(" + w + ", \"My \\042game\\042\\n\")", "GWindow.requestFocus(" + w + ")",
                     "GWindow.repaint(" + w + ")", "GWindow.addToRegion(" + w + ", " + q(&rect) + ", \"EAST\")",
                     "GWindow.removeFromRegion(" + w + ", " + q(&rect) + ", \"EAST\")",
                     "GWindow.setRegionAlignment(" + w + ", \"EAST\", \"RIGHT\")", "GWindow.close(" + w + ")",
                     "GWindow.delete(" + w + ")"}));
    // The table is keyed by the bare id, so the quotes around it are cut off first.
    EXPECT_EQ(windowTable().get(w.substr(1, w.size() - 2)), nullptr);
    // The handle still answers from the record after the window has gone from the back end.
    EXPECT_EQ(gw.getTitle(), "My \"game\"\n");
}

TEST(GWindow, SavingItsPictureNamesTheFileRawAndRaisesTheBackEndsReason) {
    // Each expect names the start of a command and the reply after it is what the program gets
    // back. Two saves are scripted, one accepted and one answered with a reason, which becomes the
    // error's message. The third call has no entry because it must not reach the back end.
    Transcript transcript({"expect GWindow.savePicture(", "reply ok", "expect GWindow.savePicture(",
                           "reply savePicture: Cannot write /no/x.png: no such folder"});
    GWindow gw;
    gw.savePicture("drawing one.png");
    EXPECT_EQ(errorOf([&] { gw.savePicture("/no/x.png"); }), "savePicture: Cannot write /no/x.png: no such folder");
    // A name the raw form cannot carry is refused before anything is sent.
    EXPECT_EQ(errorOf([&] { gw.savePicture("say \"cheese\".png"); }),
              "savePicture: A file name can't hold a double quote, a backslash or a newline; rename the file, or "
              "its folder, without them: say \"cheese\".png");
    Lines lines = transcript.lines();
    std::string id = idsOf(lines).window;
    EXPECT_EQ(after(lines, 2), (Lines{"GWindow.savePicture(" + id + ", \"drawing one.png\")",
                                      "GWindow.savePicture(" + id + ", \"/no/x.png\")"}));
    EXPECT_EQ(transcript.errors(), "");
}

TEST(GWindow, EachFrameIsShownAtTheRateSetAndTellsHowLongTheLastTook) {
    // The frame time comes from these replies, not from a clock here, so it can be compared
    // exactly. The last reply is no number and has to raise an error.
    Transcript transcript({"expect GWindow.nextFrame(", "reply 16.7", "expect GWindow.nextFrame(", "reply 20.25",
                           "expect GWindow.nextFrame(", "reply not a number"});
    GWindow gw;
    EXPECT_EQ(gw.getFrameRate(), 60);
    EXPECT_EQ(gw.getFrameTime(), 0);
    gw.nextFrame();
    EXPECT_EQ(gw.getFrameTime(), 16.7);
    gw.setFrameRate(50);
    EXPECT_EQ(gw.getFrameRate(), 50);
    gw.nextFrame();
    EXPECT_EQ(gw.getFrameTime(), 20.25);
    EXPECT_NE(errorOf([&] { gw.nextFrame(); }), "(no error)");
    // The values lie just outside both limits or well below them. NaN is among them because every
    // ordered comparison with it is false, so testing only for too small or too large would let it
    // through.
    for (double rate : {0.0, 0.09, -5.0, 1000.5, std::nan("")}) {
        std::string shown = errorOf([&] { gw.setFrameRate(rate); });
        EXPECT_EQ(shown.rfind("setFrameRate: a rate is from 0.1 to 1000 frames a second, not ", 0), 0u) << shown;
    }
    EXPECT_EQ(errorOf([&] { gw.setFrameRate(0); }), "setFrameRate: a rate is from 0.1 to 1000 frames a second, not 0");
    EXPECT_EQ(gw.getFrameRate(), 50);
    gw.setFrameRate(1000);
    Lines lines = transcript.lines();
    std::string id = idsOf(lines).window;
    // Each command carries the frame's length in milliseconds, 1000 divided by the rate: 16.6667
    // for 60 and 20 for 50. Setting a rate sends nothing, so the final 1000 leaves no trace here.
    EXPECT_EQ(after(lines, 2), (Lines{"GWindow.nextFrame(" + id + ", 16.6667)", "GWindow.nextFrame(" + id + ", 20)",
                                      "GWindow.nextFrame(" + id + ", 20)"}));
    EXPECT_EQ(transcript.errors(), "");
}

TEST(GWindow, AnyObjectMayStandInARegionNamedInAnyCaseAndAnyOtherNameOrANullPointerIsRefusedUnsent) {
    Transcript transcript;
    GWindow gw;
    GRect rect(1, 1);
    GOval oval(1, 1);
    gw.addToRegion(&rect, "north");
    gw.addToRegion(&oval, "Center");
    gw.removeFromRegion(&rect, "NORTH");
    // The message repeats the region's name as the caller wrote it, so that a slip such as "NORHT"
    // can be seen.
    EXPECT_EQ(errorOf([&] { gw.addToRegion(&rect, "TOP"); }),
              "addToRegion: There is no region \"TOP\": the regions are NORTH, SOUTH, EAST, WEST and CENTER");
    EXPECT_EQ(errorOf([&] { gw.removeFromRegion(&rect, "NORHT"); }),
              "removeFromRegion: There is no region \"NORHT\": the regions are NORTH, SOUTH, EAST, WEST and CENTER");
    EXPECT_EQ(errorOf([&] { gw.addToRegion(nullptr, "SOUTH"); }), "addToRegion: The object is a null pointer");
    Lines lines = transcript.lines();
    const std::string& w = idsOf(lines).window;
    // The last three lines are the accepted calls, so the refused ones after them sent nothing.
    // Names are matched in any case but sent as given: "north" stays in lower case.
    EXPECT_EQ(after(lines, lines.size() - 3),
              (Lines{"GWindow.addToRegion(" + w + ", " + q(&rect) + ", \"north\")",
                     "GWindow.addToRegion(" + w + ", " + q(&oval) + ", \"Center\")",
                     "GWindow.removeFromRegion(" + w + ", " + q(&rect) + ", \"NORTH\")"}));
}

TEST(GWindow, ScreenQueriesAndPauseAreFreeFunctions) {
    // The script lists the height before the width, in the order of the calls below.
    Transcript transcript({"expect GWindow.getScreenHeight()", "reply 768", "expect GWindow.getScreenWidth()",
                           "reply 1366", "expect GTimer.pause(", "reply ok"});
    EXPECT_EQ(getScreenHeight(), 768);
    EXPECT_EQ(getScreenWidth(), 1366);
    pause(33.3);
    EXPECT_EQ(transcript.lines(),
              (Lines{"GWindow.getScreenHeight()", "GWindow.getScreenWidth()", "GTimer.pause(33.3)"}));
}

// Without a display, which Windows, whose desktop is always there, never is.
#if !defined(_WIN32)
TEST(GWindow, WindowsObjectsAndTimersInStaticStorageLiveAndDieCleanly) {
    for (const char* noConsole : {"t", ""}) {
        // A new back end for each run keeps the commands of one setting out of the other's list.
        FakeBackEnd backEnd;
        ProcessResult result =
            runProcess(binPath("test-static_graphics"), {}, backEnd.options({{"NOCONSOLE", noConsole}}));
        EXPECT_EQ(result.status, 0) << noConsole;
        EXPECT_EQ(result.err, "") << noConsole;
        Lines lines = backEnd.commands();
        // Stops here if nothing was sent, because front() on an empty vector is undefined.
        ASSERT_FALSE(lines.empty()) << noConsole;
        // Built before main, which started the back end for them, and destroyed after the program's end, whose
        // windows keep showing them: nothing is sent for the deletions.
        EXPECT_EQ(lines.front().rfind("GCompound.create(", 0), 0u) << noConsole;
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("GObject.delete(", 0) == 0;
        })) << noConsole;
        // The first character tells the two settings apart: the printed line is expected on
        // standard output with "t" and nothing at all with the empty setting.
        EXPECT_EQ(result.out, *noConsole != '\0' ? "#FF0000 1 1\n" : "") << noConsole;
    }
}
#endif

}  // namespace
