// The programs of examples/: the console ones on the terminal with typed answers, the graphics ones against
// the stand-in back end, with the events a person would cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/keys.h"
#include "support/fake_backend.h"
#include "support/process.h"

namespace {

using Lines = std::vector<std::string>;

// The replies to a new label's measuring: its size, then its font's ascent and descent.
const Lines labelMeasured = {"expect GLabel.getGLabelSize(",  "reply GDimension(60, 16)",
                             "expect GLabel.getFontAscent(",  "reply 12",
                             "expect GLabel.getFontDescent(", "reply 4"};

// Joins the list end to end the given number of times; nought times gives an empty list. Each
// round of labelMeasured is three requests with their replies, so a program that has 11 measurings
// answered needs a script of 66 lines, in the order of its requests.
Lines repeated(const Lines& steps, int times) {
    Lines all;
    for (int i = 0; i < times; i++) {
        all = all + steps;
    }
    return all;
}

// Steps that answer the next wait for an event with the event lines.
Lines answerWait(const Lines& events) {
    // The events go between the request and its reply, so several events can arrive during a
    // single wait. The empty reply then ends the request; without it the steps would leave the
    // wait open, as lastWindowClosed does.
    Lines steps = {"expect GEvent.waitForEvent("};
    for (const std::string& event : events) {
        steps.push_back("send event:" + event);
    }
    steps.push_back("reply ");
    return steps;
}

// A key event of an unknown window for a key that types no character.
std::string keyEvent(const std::string& type, int time, int keyCode) {
    // The 65535 stands where a typing key has its character: the A key in KeySpriteExample has 97
    // there. The window is always "0x1", so the keyEvent("keyPressed", 1, code) line reads
    // keyPressed("0x1", 1, 0, 65535, code).
    return type + "(\"0x1\", " + std::to_string(time) + ", 0, 65535, " + std::to_string(keyCode) + ")";
}

// No reply follows the event, so this must be the last part of a script: the program has to end on
// the event itself, its wait unanswered.
const Lines lastWindowClosed = {"expect GEvent.waitForEvent(", "send event:lastWindowClosed"};

// Steps that let a frame loop take the events given (none, for a frame without any) and then end its frame,
// which took that many milliseconds.
Lines frame(const Lines& events, const std::string& milliseconds = "20") {
    // With no events this gives four lines: a request for the next event, its empty reply, the
    // request for the next frame and its reply. One event makes seven lines, for the reason given
    // below.
    Lines steps = {"expect GEvent.getNextEvent("};
    for (const std::string& event : events) {
        steps.push_back("send event:" + event);
    }
    steps.push_back("reply ");
    // A loop that was given events asks once more before it moves on, and the empty reply to that
    // second request tells it that there are none left. A frame without events has had its empty
    // reply already, so a second pair here would put the script out of step with the program.
    if (!events.empty()) {
        steps = steps + Lines{"expect GEvent.getNextEvent(", "reply "};
    }
    return steps + Lines{"expect GWindow.nextFrame(", "reply " + milliseconds};
}

// The lines that begin with the prefix.
Lines linesOf(const Lines& lines, const std::string& prefix) {
    Lines found;
    // Searching backwards from position 0 can match only at the very start, so a prefix that turns
    // up later in a line does not count. The lines found keep their order, which the tests rely on
    // when they take the first one or compare a sequence of places.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return found;
}

// Callers end the prefix with the opening bracket, so that the whole command name has to match and
// not just its beginning.
int countOf(const Lines& lines, const std::string& prefix) {
    return static_cast<int>(linesOf(lines, prefix).size());
}

// A console example's whole dialogue on the terminal.
struct Dialogue {
    // The binary's name as binPath takes it; it also becomes part of the test's name, once its
    // hyphens are removed.
    const char* program;
    // Everything on standard input, newlines included. An empty string means that the input ends
    // before the first line.
    std::string typed;
    // Standard output to the last character. Typed text is not echoed into it, so what follows a
    // prompt stands on the same line: "What is your name? Nice to meet you, Ada."
    std::string expected;
};

// The test's output names a dialogue by its program.
void PrintTo(const Dialogue& dialogue, std::ostream* os) {
    *os << dialogue.program;
}

class ConsoleExample : public testing::TestWithParam<Dialogue> {};

TEST_P(ConsoleExample, AnswersTheTypedLinesWithItsExpectedOutput) {
    const Dialogue& dialogue = GetParam();
    ProcessResult result = runProcess(binPath(dialogue.program), {}, terminalMode(dialogue.typed));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, dialogue.expected);
}

// The rows cover refused and unusual input as well as plain runs. "eight" is asked for again, and
// "  paris " and 3.14159 both count as right. In word-count, capitals and punctuation make no
// difference, so The, the, The and the add up to "the 4", and input that ends at once acts like
// the empty line.
INSTANTIATE_TEST_SUITE_P(
    Examples, ConsoleExample,
    testing::Values(
        Dialogue{"hello", "Ada\n", "Hello, world!\nWhat is your name? Nice to meet you, Ada.\n"},
        Dialogue{"quiz", "eight\n8\n  paris \n3.14159\n",
                 "How many legs does a spider have? Illegal integer format. Try again.\n"
                 "How many legs does a spider have? Right!\n"
                 "What is the capital of France? Right!\n"
                 "What is pi, to two decimal places? Right!\n"
                 "You scored 3 out of 3.\n"},
        Dialogue{"quiz", "6\nLyon\n3\n",
                 "How many legs does a spider have? No: a spider has 8 legs.\n"
                 "What is the capital of France? No: it is Paris.\n"
                 "What is pi, to two decimal places? No: pi is about 3.14.\n"
                 "You scored 0 out of 3.\n"},
        Dialogue{"word-count", "The cat saw the dog.\nThe dog, the cat!\n\n",
                 "Type some lines, then an empty line to finish.\n> > > 4 different words:\n"
                 "cat 2\ndog 2\nsaw 1\nthe 4\n"},
        Dialogue{"word-count", "", "Type some lines, then an empty line to finish.\n> 0 different words:\n"},
        // Ada books two seats and asks for a taken one; Alan asks for one that does not exist.
        Dialogue{"seating", "Ada\n0\n0\nAda\n0\n0\nAlan\n9\n9\nAda\n3\n5\n\n",
                 "Your name (empty to finish): Seats booked by Ada so far: 0\nRow: Seat: "
                 "Your name (empty to finish): Seats booked by Ada so far: 1\nRow: Seat: That seat is taken.\n"
                 "Your name (empty to finish): Seats booked by Alan so far: 0\nRow: Seat: "
                 "There is no seat 9 in row 9.\n"
                 "Your name (empty to finish): Seats booked by Ada so far: 1\nRow: Seat: "
                 "Your name (empty to finish): row 0: A.....\nrow 1: ......\nrow 2: ......\nrow 3: .....A\n"
                 "Seats booked: {\"Ada\":2}\n"}),
    [](const testing::TestParamInfo<Dialogue>& param) {
        // The index keeps the names apart where a program has more than one dialogue, as quiz and
        // word-count have. GoogleTest takes only letters, digits and underscores in these names,
        // so the hyphen must go: word-count at index 3 becomes wordcount3.
        std::string name = param.param.program + std::to_string(param.index);
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
        return name;
    });

TEST(FileReaderExample, AsksAgainUntilAFileOpensAndPrintsItsLinesNumberedWithTheLongest) {
    TempDir dir;
    std::string poem = dir.write("poem.txt", "Roses are red,\nviolets are blue,\nsugar is sweet.\n");
    // The directory is new and holds only the poem, so this name cannot open.
    std::string missing = dir.path() + "/no-such-file.txt";
    ProcessResult result = runProcess(binPath("file-reader"), {}, terminalMode(missing + "\n" + poem + "\n"));
    EXPECT_EQ(result.status, 0) << result.err;
    // The lines have 14, 17 and 15 characters, so the longest is in the middle, and a program that
    // merely reported the first or the last line would fail.
    EXPECT_EQ(result.out, "Which file shall I read? Unable to open that file.  Try again.\n"
                          "Which file shall I read? 1: Roses are red,\n2: violets are blue,\n3: sugar is sweet.\n" +
                              poem + " has 3 lines.\nThe longest is line 2.\n");
}

TEST(ShapesExample, AddsOneShapeOfEveryKindToItsWindowAndEnds) {
    // The script answers eleven measurings while the count below expects ten labels, so the two
    // numbers are not the same thing. A change to the example's labels may need both adjusted.
    FakeBackEnd backEnd(repeated(labelMeasured, 11));
    ProcessResult result = runProcess(binPath("shapes"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    Lines lines = backEnd.commands();
    for (const char* shape :
         {"GRect", "GRoundRect", "G3DRect", "GOval", "GArc", "GLine", "GPolygon", "GLabel", "GCompound"}) {
        // A lower bound is enough here, since a kind may be made more than once; the labels alone
        // number ten.
        EXPECT_GE(countOf(lines, std::string(shape) + ".create("), 1) << shape;
    }
    EXPECT_EQ(countOf(lines, "GLabel.create("), 10);
}

TEST(ColourNamesExample, PaintsASquareOfEveryNamedColourAndOfFiveMixedOnesAndEnds) {
    FakeBackEnd backEnd(repeated(labelMeasured, 18));
    ProcessResult result = runProcess(binPath("colour-names"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    Lines fills = linesOf(backEnd.commands(), "GObject.setFillColor(");
    Lines colors;
    for (const std::string& line : fills) {
        // The last ten characters are the quoted colour and the closing bracket, as in "#FF0000"),
        // which leaves out the object's identifier, since that is of no interest here.
        colors.push_back(line.substr(line.size() - 10));
    }
    // Thirteen named colours come first, then the five mixed ones. From one mixed colour to the
    // next red falls by 60 (255, 195, 135, 75, 15) and blue rises by 60 (0 to 240), while green
    // stays at 40. The order of painting is part of the check.
    EXPECT_EQ(colors,
              (Lines{"\"#000000\")", "\"#595959\")", "\"#999999\")", "\"#BFBFBF\")", "\"#FFFFFF\")", "\"#FF0000\")",
                     "\"#FFFF00\")", "\"#00FF00\")", "\"#00FFFF\")", "\"#0000FF\")", "\"#FF00FF\")", "\"#FFC800\")",
                     "\"#FFAFAF\")", "\"#FF2800\")", "\"#C3283C\")", "\"#872878\")", "\"#4B28B4\")", "\"#0F28F0\")"}));
    EXPECT_EQ(countOf(backEnd.commands(), "GLabel.create("), 18);
}

TEST(GuessingGameExample, AsksHowHardThenForGuessesInDialogsAndEndsWhenADialogIsClosed) {
    // No whole number is ever guessed, so the test does not depend on the number the program
    // thinks of. "ten" brings up the message and the same question again, and the empty reply to
    // that question is the closed dialog.
    FakeBackEnd backEnd({"expect GDialog.showOptions(", "reply 1", "expect GDialog.showInput(", "reply ten",
                         "expect GDialog.showMessage(", "reply ok", "expect GDialog.showInput(", "reply "});
    ProcessResult result = runProcess(binPath("guessing-game"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    // The whole list is compared, so any further command would fail the test. The doubled
    // backslashes stand for single ones in the command: a line break between the options is sent
    // as \n and a quotation mark as \042.
    EXPECT_EQ(
        backEnd.commands(),
        (Lines{
            "GDialog.showOptions(\"Guessing game\", \"How hard shall it be?\", \"Easy\\nHard\")",
            "GDialog.showInput(\"Guessing game\", \"I am thinking of a number from 1 to 100. Your guess?\", \"\")",
            "GDialog.showMessage(\"Guessing game\", \"\\042ten\\042 is not a whole number.\")",
            "GDialog.showInput(\"Guessing game\", \"I am thinking of a number from 1 to 100. Your guess?\", \"\")"}));
}

// The pixels a GImage.setPixels line carries, 0xRRGGBB each, row by row.
std::vector<int> pixelsOf(const std::string& line) {
    // These are the 64 digits of Base64 in order of value, so a digit's position is its six bits.
    // The data must hold nothing else; padding is not handled, and whole pixels of three bytes
    // never need it.
    const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // The pixel data is the last quoted argument: this cuts the line at its closing quote, and the
    // next step keeps what follows the opening one.
    std::string data = line.substr(0, line.rfind('"'));
    data = data.substr(data.rfind('"') + 1);
    std::vector<int> pixels;
    // Four digits of six bits make one pixel of 24. For "/wAA" the digits are 63, 48, 0 and 0,
    // which gives 0xFF0000, pure red. A shorter group at the end would be left out.
    for (std::size_t at = 0; at + 4 <= data.size(); at += 4) {
        int rgb = 0;
        for (std::size_t i = 0; i < 4; i++) {
            rgb = rgb << 6 | static_cast<int>(digits.find(data[at + i]));
        }
        pixels.push_back(rgb);
    }
    return pixels;
}

TEST(ImageFilterExample, ShowsThePictureGrayNegativeAndMirroredAndSavesTheGrayOne) {
    // The request to save stands between the second and the third label's measuring, so the script
    // also fixes when the gray picture is saved. The reply "ok" reports success.
    FakeBackEnd backEnd(repeated(labelMeasured, 2) + Lines{"expect GImage.save(", "reply ok"} +
                        repeated(labelMeasured, 2));
    ProcessResult result = runProcess(binPath("image-filter"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    Lines lines = backEnd.commands();
    EXPECT_EQ(countOf(lines, "GImage.createBlank("), 4);
    // Each picture's pixels went in one command, the gray one's set pixel by pixel before it was saved.
    Lines sets = linesOf(lines, "GImage.setPixels(");
    // This stops the test at once when it fails, because the lines below index into the list. The
    // pictures follow the order in the test's name: the picture itself, gray, negative, mirrored.
    ASSERT_EQ(sets.size(), 4u);
    std::vector<int> picture = pixelsOf(sets[0]);
    std::vector<int> gray = pixelsOf(sets[1]);
    std::vector<int> negative = pixelsOf(sets[2]);
    // The size is fixed at 200 by 150, or 30000 pixels. The two checks after it keep the loop's
    // index within all three lists.
    ASSERT_EQ(picture.size(), 200u * 150u);
    ASSERT_EQ(gray.size(), picture.size());
    ASSERT_EQ(negative.size(), picture.size());
    for (std::size_t i = 0; i < picture.size(); i++) {
        // A pixel is gray when its red, green and blue bytes are equal; red and green are each
        // compared with blue.
        EXPECT_TRUE((gray[i] >> 16) == (gray[i] & 0xFF) && ((gray[i] >> 8) & 0xFF) == (gray[i] & 0xFF)) << i;
        // No byte is greater than 0xFF, so the subtraction never borrows from its neighbour and
        // inverts each colour by itself: 0x123456 becomes 0xEDCBA9.
        EXPECT_EQ(negative[i], 0xFFFFFF - picture[i]) << i;
    }
    // "GImage.setPixels(" is 17 characters long, so this is the first argument, the identifier of
    // the gray image. It ties the saved file to the picture whose pixels were checked above.
    std::string grayId = sets[1].substr(17, sets[1].find(',') - 17);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "GImage.save(" + grayId + ", \"gray.png\")"), lines.end());
}

TEST(TreeExample, PaintsABranchForEveryForkAndALeafAtEveryTipAndEnds) {
    // No script is needed, as the tree has no labels to measure and waits for no event.
    FakeBackEnd backEnd;
    ProcessResult result = runProcess(binPath("tree"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    Lines lines = backEnd.commands();
    // Eight levels of forks: 1 + 2 + ... + 128 branches, and 256 leaves.
    EXPECT_EQ(countOf(lines, "GLine.create("), 255);
    // Each of the 128 branches of the last level carries two leaves.
    EXPECT_EQ(countOf(lines, "GOval.create("), 256);
    // Every branch and every leaf is drawn on the window once, 511 commands in all, and nothing
    // else is.
    EXPECT_EQ(countOf(lines, "GWindow.draw("), 255 + 256);
}

TEST(BouncingBallExample, MovesTheBallUnderGravityOnEveryFrameAndThrowsItUpAtAClick) {
    // Three frames run, with the click in the third, and the request for a fourth frame's event is
    // met by the closing of the last window.
    FakeBackEnd backEnd(labelMeasured + frame({}) + frame({}) + frame({"mouseClicked(\"0x1\", 3, 0, 5, 5)"}) +
                        Lines{"expect GEvent.getNextEvent(", "send event:lastWindowClosed"});
    ProcessResult result = runProcess(binPath("bouncing-ball"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    Lines lines = backEnd.commands();
    // "GOval.create(" has 13 characters, and the identifier runs from there to the first comma.
    // at() makes the test fail with an exception, not read past the end, if no oval was made.
    std::string ball = linesOf(lines, "GOval.create(").at(0).substr(13);
    ball = ball.substr(0, ball.find(','));
    // The places with the identifier cut off. Across, the ball gains 3 each frame; down, it gains
    // 0.5 and then 1. In the third frame the click is taken before the ball moves, so it rises by
    // 14.5, from 41.5 to 27.
    Lines placed;
    for (const std::string& line : linesOf(lines, "GObject.setLocation(" + ball)) {
        placed.push_back(line.substr(line.find(',') + 2));
    }
    // From (20, 40), falling faster at every frame, then thrown up by the click.
    EXPECT_EQ(placed, (Lines{"20, 40)", "23, 40.5)", "26, 41.5)", "29, 27)"}));
    // The text from the first comma on is the frame's length in milliseconds: 1000 / 20 is fifty.
    EXPECT_EQ(linesOf(lines, "GWindow.nextFrame(").at(0).substr(linesOf(lines, "GWindow.nextFrame(").at(0).find(", ")),
              ", 20)")
        << "fifty frames a second";
}

TEST(CatchTheStarsExample, MovesTheStarsAndTheBasketByTheTimeEachFrameTookAndTheBasketAfterTheMouse) {
    // Each frame asks where the mouse is and which arrow keys are held before it moves anything.
    auto frameAsking = [](const std::string& mouse, const std::string& left, const std::string& right,
                          const std::string& took) {
        // The script is strictly ordered: mouse, left arrow (37), right arrow (39), the label's
        // new size, then the end of the frame. The time in the last reply is what the next frame
        // moves by, not this one.
        Lines steps = {"expect GWindow.getMouseLocation(", "reply " + mouse};
        steps = steps +
                Lines{"expect GEvent.isKeyDown(37)", "reply " + left, "expect GEvent.isKeyDown(39)", "reply " + right};
        return steps + Lines{"expect GLabel.getGLabelSize(", "reply GDimension(90, 16)", "expect GWindow.nextFrame(",
                             "reply " + took};
    };
    // The mouse is asked for once before the first frame, which gives the program a place to
    // compare with. The last frame's 500 ms are never used, because the window closes at the first
    // request of the frame after it.
    FakeBackEnd backEnd(labelMeasured + Lines{"expect GWindow.getMouseLocation(", "reply GPoint(0, 0)"} +
                        frameAsking("GPoint(0, 0)", "false", "false", "16.5") +
                        frameAsking("GPoint(300, 10)", "false", "false", "100") +
                        frameAsking("GPoint(300, 10)", "false", "true", "500") +
                        Lines{"expect GWindow.getMouseLocation(", "send event:lastWindowClosed"});
    ProcessResult result = runProcess(binPath("catch-the-stars"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    Lines lines = backEnd.commands();
    std::string basket = linesOf(lines, "GRect.create(").at(0).substr(13);
    basket = basket.substr(0, basket.find(','));
    Lines moved;
    for (const std::string& line : linesOf(lines, "GObject.setLocation(" + basket)) {
        // The places show when the basket moves. Nothing is sent in the first frame, where the
        // mouse has not moved. At 300 the left edge goes to 260, half the basket's width of 80 to
        // the left. In the third frame the mouse still rests at 300 and does not hold the basket
        // back from the arrow key.
        moved.push_back(line.substr(line.find(',') + 2));
    }
    // Made at the bottom left, it follows the mouse to 300 (its middle under it), and then the right arrow,
    // held through the 100 ms of the frame before, moves it 40 pixels.
    EXPECT_EQ(moved, (Lines{"0, 328)", "260, 328)", "300, 328)"}));
    EXPECT_EQ(countOf(lines, "GWindow.nextFrame("), 3);
    EXPECT_EQ(countOf(lines, "GOval.create("), 6);
    // A star falls by its speed times the time the frame before took: nothing in the first frame, then
    // 16.5 ms' worth, then 100 ms' worth.
    std::string star = linesOf(lines, "GOval.create(").at(0).substr(13);
    star = star.substr(0, star.find(','));
    std::vector<double> heights;
    for (const std::string& line : linesOf(lines, "GObject.setLocation(" + star)) {
        // The height follows the last comma, and stod stops by itself at the closing bracket.
        heights.push_back(std::stod(line.substr(line.rfind(", ") + 2)));
    }
    ASSERT_EQ(heights.size(), 4u) << "placed, then moved in each of the three frames";
    EXPECT_EQ(heights[1], heights[0]);
    // Besides showing that the star falls, this means that the division below is not by zero.
    EXPECT_GT(heights[2], heights[1]);
    // The two falls are compared as a ratio, 100 / 16.5 or about 6.06, so the test needs to know
    // neither the star's speed nor where it started.
    EXPECT_NEAR((heights[3] - heights[2]) / (heights[2] - heights[1]), 100 / 16.5, 0.01);
}

TEST(GameOfLifeExample, PaintsEachGenerationOnATickAndChangesTheCellThatIsClicked) {
    // One tick, one click and the closing of the window, each given to a wait of its own, so that
    // the program paints between them.
    FakeBackEnd backEnd(answerWait({"timerTicked(\"0x1\", 1)"}) +
                        answerWait({"mouseClicked(\"0x1\", 2, 0, 590, 440)"}) +
                        answerWait({"windowClosed(\"0x1\", 3)"}));
    ProcessResult result = runProcess(binPath("game-of-life"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    // The cells painted after each clearing of the window: the glider and the R-pentomino (5 cells each),
    // the next generation (the glider's 5 and the pentomino's 6), then that and the clicked corner cell.
    std::vector<int> painted;
    for (const std::string& line : backEnd.commands()) {
        // Each clearing starts a new count. Draws before the first clearing belong to no
        // generation, and the check for an empty list keeps back() from being called when there is
        // nothing to count into.
        if (line.rfind("GWindow.clear(", 0) == 0) painted.push_back(0);
        if (line.rfind("GWindow.draw(", 0) == 0 && !painted.empty()) painted.back()++;
    }
    EXPECT_EQ(painted, (std::vector<int>{10, 11, 12}));
    Lines corner;
    for (const std::string& line : linesOf(backEnd.commands(), "GObject.setLocation(")) {
        // Cells are 15 pixels wide and are painted one pixel in: the click at (590, 440) falls in
        // column 590 / 15 = 39 and row 440 / 15 = 29, whose place is (39 * 15 + 1, 29 * 15 + 1),
        // or (586, 436).
        if (line.find(", 586, 436)") != std::string::npos) corner.push_back(line);
    }
    EXPECT_EQ(corner.size(), 1u) << "the clicked cell, row 29 and column 39, is painted once";
    EXPECT_EQ(countOf(backEnd.commands(), "GTimer.startTimer("), 1);
}

TEST(ClickToDrawExample, PaintsADotWhereTheMouseIsPressedAndAlongADragButNotWhereItOnlyMoves) {
    // All four events arrive during one wait. The move and the release are far from the press, at
    // (200, 200), so a dot wrongly painted for either would show up as an extra place.
    FakeBackEnd backEnd(answerWait({"mousePressed(\"0x1\", 1, 0, 100, 50)", "mouseDragged(\"0x1\", 2, 0, 104, 52)",
                                    "mouseMoved(\"0x1\", 3, 0, 200, 200)", "mouseReleased(\"0x1\", 4, 0, 200, 200)"}) +
                        lastWindowClosed);
    ProcessResult result = runProcess(binPath("click-to-draw"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    Lines lines = backEnd.commands();
    EXPECT_EQ(countOf(lines, "GOval.create("), 2);
    Lines placed;
    for (const std::string& line : linesOf(lines, "GObject.setLocation(")) {
        placed.push_back(line.substr(line.find(',') + 2));
    }
    // Each dot is placed 5 pixels left of and above the mouse, so that its middle is under it:
    // (100, 50) gives (95, 45).
    EXPECT_EQ(placed, (Lines{"95, 45)", "99, 47)"}));
    EXPECT_EQ(countOf(lines, "GWindow.draw("), 2);
}

TEST(KeySpriteExample, MovesTheRobotTenPixelsForEachArrowKeyPressedAndIgnoresOtherKeys) {
    // Right, up, then the A key, each pressed and let go.
    FakeBackEnd backEnd(labelMeasured +
                        answerWait({keyEvent("keyPressed", 1, RIGHT_ARROW_KEY),
                                    keyEvent("keyReleased", 2, RIGHT_ARROW_KEY),
                                    keyEvent("keyPressed", 3, UP_ARROW_KEY), "keyTyped(\"0x1\", 4, 0, 97, 0)",
                                    "keyPressed(\"0x1\", 5, 0, 97, 65)"}) +
                        lastWindowClosed);
    ProcessResult result = runProcess(binPath("key-sprite"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    Lines lines = backEnd.commands();
    // The window's own compound comes first, then the robot.
    std::string robot = linesOf(lines, "GCompound.create(").at(1).substr(17);
    // The identifier is this command's only argument, so just the closing bracket is left to take
    // off.
    robot = robot.substr(0, robot.size() - 1);
    // Another key may place the robot where it is, which changes nothing.
    Lines placed = linesOf(lines, "GObject.setLocation(" + robot);
    // Only neighbouring repeats are dropped, so a robot that moved away and came back would still
    // show every place.
    placed.erase(std::unique(placed.begin(), placed.end()), placed.end());
    // Heights grow downwards on the window, so the up arrow takes 10 from the second number, 130
    // to 120.
    EXPECT_EQ(placed,
              (Lines{"GObject.setLocation(" + robot + ", 180, 130)", "GObject.setLocation(" + robot + ", 190, 130)",
                     "GObject.setLocation(" + robot + ", 190, 120)"}));
}

TEST(ClockExample, StartsATimerOfOneSecondAndMovesTheThreeHandsOnEveryTick) {
    // Two ticks and the closing make three waits, the number checked below.
    FakeBackEnd backEnd(answerWait({"timerTicked(\"0x1\", 1)"}) + answerWait({"timerTicked(\"0x1\", 2)"}) +
                        lastWindowClosed);
    ProcessResult result = runProcess(binPath("clock"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(backEnd.errors(), "");
    Lines lines = backEnd.commands();
    EXPECT_EQ(countOf(lines, "GTimer.create("), 1);
    // The timer's interval is in milliseconds, so 1000 is the one second of the test's name.
    EXPECT_NE(linesOf(lines, "GTimer.create(").at(0).find(", 1000)"), std::string::npos);
    EXPECT_EQ(countOf(lines, "GTimer.startTimer("), 1);
    EXPECT_EQ(countOf(lines, "GEvent.waitForEvent(64)"), 3);
    // Three hands are set when the clock is first shown and again at each of the two ticks. Only
    // the number of moves is checked, not where the hands point.
    EXPECT_EQ(countOf(lines, "GLine.setEndPoint("), 3 + 3 + 3);
}

}  // namespace
