/*
 * Checks the exact text that the calls in namespace backend send and how their replies become
 * values or errors. A test opens a Transcript, scripted with expect and reply steps where a call
 * reads an answer, makes its calls, and compares the recorded lines with literal strings. Windows,
 * timers, sounds and shapes are real objects whose constructors send lines of their own, so the
 * expected counts include those lines and many comparisons start after them. Ids differ from run
 * to run and are therefore read from the recorded lines or taken from the object through q. The
 * closing tests hand texts straight to the reply parsers and need no transcript.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/compound.h"
#include "graphics/shapes.h"
#include "graphics/sound.h"
#include "graphics/timer.h"
#include "graphics/window.h"
#include "internal/graphics/protocol_values.h"
#include "internal/protocol/graphics_commands.h"
#include "internal/protocol/ids.h"
#include "internal/protocol/replies.h"
#include "support/error_of.h"
#include "support/transcript.h"

namespace {

using Lines = std::vector<std::string>;

TEST(Catalogue, WindowCommandsNameTheWindowAndItsTopCompound) {
    // Only calls that read an answer need a step here, so the script lists just the two screen
    // size questions. The fractional height shows that the size is read as a real and not cut to
    // an integer.
    Transcript transcript({"expect GWindow.getScreenWidth()", "reply 1920", "expect GWindow.getScreenHeight()",
                           "reply 1080.5"});
    // Making the window sends two lines, the one for its top compound before its own, because
    // GWindow.create names the compound as its last argument.
    GWindow gw(false);
    GRect rect(5, 5);
    backend::requestFocus(recordOf(gw));
    backend::clearWindow(recordOf(gw));
    backend::repaintWindow(recordOf(gw));
    backend::setWindowTitle(recordOf(gw), "Tab\there \"quoted\"");
    // This call has no line among those expected below: three creations and eleven backend calls
    // make the fourteen. If making the window visible began to send something here, the count
    // would fail first.
    gw.setVisible(true);
    EXPECT_EQ(backend::getScreenWidth(), 1920);
    EXPECT_EQ(backend::getScreenHeight(), 1080.5);
    backend::draw(recordOf(gw), &rect);
    backend::setRegionAlignment(recordOf(gw), "NORTH", "CENTER");
    backend::addToRegion(recordOf(gw), &rect, "SOUTH");
    backend::removeFromRegion(recordOf(gw), &rect, "SOUTH");
    backend::closeWindow(recordOf(gw));
    // The lines are taken while gw and rect are still alive, so nothing their destructors might
    // send can enter the count.
    Lines lines = transcript.lines();
    ASSERT_EQ(lines.size(), 14u);
    // The test has no other name for the compound and the window, so their ids come out of the
    // first two lines. The checks that follow then prove that later commands repeat the same ids.
    std::string compound = inQuotes(firstId(lines[0]));
    std::string w = inQuotes(firstId(lines[1]));
    EXPECT_EQ(lines[0], "GCompound.create(" + compound + ")");
    EXPECT_EQ(lines[1], "GWindow.create(" + w + ", 500, 300, " + compound + ")");
    EXPECT_EQ(lines[2], "GRect.create(" + q(&rect) + ", 5, 5)");
    // The title is the one text here that needs escaping: its tab travels as a backslash and a t,
    // and each double quote as a backslash and the octal digits 042, which keeps the command on
    // one line with its quoting intact.
    EXPECT_EQ(Lines(lines.begin() + 3, lines.end()),
              (Lines{"GWindow.requestFocus(" + w + ")", "GWindow.clear(" + w + ")", "GWindow.repaint(" + w + ")",
                     "GWindow.setTitle(" + w + ", \"Tab\\there \\042quoted\\042\")", "GWindow.getScreenWidth()",
                     "GWindow.getScreenHeight()", "GWindow.draw(" + w + ", " + q(&rect) + ")",
                     "GWindow.setRegionAlignment(" + w + ", \"NORTH\", \"CENTER\")",
                     "GWindow.addToRegion(" + w + ", " + q(&rect) + ", \"SOUTH\")",
                     "GWindow.removeFromRegion(" + w + ", " + q(&rect) + ", \"SOUTH\")", "GWindow.close(" + w + ")"}));
    EXPECT_EQ(transcript.errors(), "");
}

// deleteWindow must both send its line and take the id out of the window table, or a later lookup
// of that id would still find a window that is gone. The second half shows the opposite state, an
// entry present after creation.
TEST(Catalogue, TheWindowTableFollowsCreateAndDelete) {
    Transcript transcript;
    GWindow gw;
    backend::deleteWindow(recordOf(gw));
    Lines lines = transcript.lines();
    ASSERT_EQ(lines.size(), 3u);
    std::string id = firstId(lines[1]);
    EXPECT_EQ(lines[2], "GWindow.delete(\"" + id + "\")");
    // The id is looked up while gw still exists, so it is the delete call that removed the entry
    // and not the end of the C++ object.
    EXPECT_EQ(windowTable().get(id), nullptr);

    // A second transcript starts its own list, which is why the new window's line is again at
    // index 1, after its compound's.
    Transcript again;
    GWindow other;
    Lines created = again.lines();
    ASSERT_EQ(created.size(), 2u);
    EXPECT_NE(windowTable().get(firstId(created[1])), nullptr);
    // A GWindow built from the record in the table must equal the one that made it, which shows
    // that the table leads back to that window and not merely to some entry.
    EXPECT_EQ(GWindow(windowTable().get(firstId(created[1]))), other);
}

// pause waits for its reply and accepts exactly ok. Other text becomes the message of the error,
// so the script's last reply, ok with a carriage return after it, is raised instead of being
// trimmed and accepted.
TEST(Catalogue, PauseWaitsForOkAndRaisesAnyOtherReply) {
    Transcript transcript({"expect GTimer.pause(", "reply ok", "expect GTimer.pause(", "reply Interrupted",
                           "expect GTimer.pause(", "reply ok\\r"});
    pause(250);
    EXPECT_EQ(errorOf([] { pause(0.5); }), "Interrupted");
    EXPECT_EQ(errorOf([] { backend::pause(1e6); }), "ok\r");
    // Times are written with six significant digits in general notation, so a million goes out as
    // 1e+06. The two pauses that raised are listed too, because the command is sent before its
    // reply is judged.
    EXPECT_EQ(transcript.lines(), (Lines{"GTimer.pause(250)", "GTimer.pause(0.5)", "GTimer.pause(1e+06)"}));
}

// Copies of a timer share one record, so starting through the copy and stopping through the
// original must name the same id.
TEST(Catalogue, TimerCommandsNameTheSharedRecord) {
    Transcript transcript;
    std::string id;
    {
        // The inner block ends both handles before the lines are read, so that the delete command
        // is among them. Two thirds is written as 0.666667.
        GTimer timer(2.0 / 3);
        GTimer copy = timer;
        copy.start();
        timer.stop();
    }
    Lines lines = transcript.lines();
    // Four lines mean that copying sent no second create, and that the end of two handles sent one
    // delete, not two.
    ASSERT_EQ(lines.size(), 4u);
    std::string t = inQuotes(firstId(lines[0]));
    EXPECT_EQ(lines, (Lines{"GTimer.create(" + t + ", 0.666667)", "GTimer.startTimer(" + t + ")",
                            "GTimer.stopTimer(" + t + ")", "GTimer.deleteTimer(" + t + ")"}));
}

TEST(Catalogue, ASoundIsMadeWithItsFileNameRawPlayedAndDeletedByItsAddress) {
    Transcript transcript({"expect Sound.create(", "reply ok", "expect Sound.create(",
                           "reply createSound: Cannot open sound file missing.wav"});
    std::string id;
    {
        Sound beep("beep.wav");
        // The id is saved while beep exists, since it is made from the object's address and is
        // needed after the block has ended.
        id = q(&beep);
        EXPECT_EQ(beep.getFilename(), "beep.wav");
        // A sound whose file cannot be read is not made, and so is not deleted either.
        EXPECT_EQ(errorOf([] { Sound missing("missing.wav"); }), "createSound: Cannot open sound file missing.wav");
        beep.play();
        beep.play();
    }
    Lines lines = transcript.lines();
    // The five are two creates, two plays and one delete. The failed create still counts, as its
    // line was sent before the refusal came back.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Sound.create(" + id + ", \"beep.wav\")");
    // The address of the sound that failed is unknown out here, so only the start of its line and
    // the file name at its end are compared.
    EXPECT_EQ(lines[1].rfind("Sound.create(", 0), 0u);
    EXPECT_NE(lines[1].find(", \"missing.wav\")"), std::string::npos);
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end()),
              (Lines{"Sound.play(" + id + ")", "Sound.play(" + id + ")", "Sound.delete(" + id + ")"}));
}

// The first two lines are the creations of rect and compound, and the seventeen commands follow in
// call order. The order of arguments matters as much as the names, because the line carries no
// labels for them.
TEST(Catalogue, CommonObjectCommandsWriteTheirArgumentsInOrder) {
    Transcript transcript;
    GRect rect(1, 1);
    GCompound compound;
    const GObject* r = &rect;
    backend::addToCompound(&compound, r);
    backend::removeObject(r);
    backend::sendForward(r);
    backend::sendToFront(r);
    backend::sendBackward(r);
    backend::sendToBack(r);
    backend::setVisible(r, true);
    backend::setVisible(r, false);
    backend::setColor(r, "#FF0000");
    // An empty fill colour is still sent as a quoted empty argument. Leaving it out would change
    // the number of arguments.
    backend::setFillColor(r, "");
    backend::setFilled(r, true);
    backend::scale(r, 0.5, 2);
    backend::rotate(r, -45);
    backend::setLineWidth(r, 0.1);
    backend::setLocation(r, 100, -3);
    // Both ends of the number format are covered: a small value keeps its exponent, and 123456789
    // is rounded to 1.23457e+08, so digits beyond the sixth are lost on the way.
    backend::setSize(r, 1e-05, 123456789);
    // This goes last among the commands, but r still points to the living rect on the stack, so
    // taking its id afterwards is valid.
    backend::deleteObject(r);
    Lines lines = transcript.lines();
    ASSERT_EQ(lines.size(), 19u);
    std::string id = q(r);
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end()),
              (Lines{"GCompound.add(" + q(&compound) + ", " + id + ")", "GObject.remove(" + id + ")",
                     "GObject.sendForward(" + id + ")", "GObject.sendToFront(" + id + ")",
                     "GObject.sendBackward(" + id + ")", "GObject.sendToBack(" + id + ")",
                     "GObject.setVisible(" + id + ", true)", "GObject.setVisible(" + id + ", false)",
                     "GObject.setColor(" + id + ", \"#FF0000\")", "GObject.setFillColor(" + id + ", \"\")",
                     "GObject.setFilled(" + id + ", true)", "GObject.scale(" + id + ", 0.5, 2)",
                     "GObject.rotate(" + id + ", -45)", "GObject.setLineWidth(" + id + ", 0.1)",
                     "GObject.setLocation(" + id + ", 100, -3)", "GObject.setSize(" + id + ", 1e-05, 1.23457e+08)",
                     "GObject.delete(" + id + ")"}));
}

// One rectangle stands for every kind of shape. The calls take a plain GObject pointer and write
// its id, whatever the object's real class, so only the first line, rect's own creation, has to be
// skipped.
TEST(Catalogue, ShapeCreationAndKindSpecificCommands) {
    Transcript transcript;
    GRect rect(1, 1);
    const GObject* r = &rect;
    std::string id = q(r);
    backend::createGRect(r, 30, 40.5);
    backend::createGRoundRect(r, 30, 40, 10);
    // Both values of the raised flag are sent, since a flag written as a number or left out when
    // false would pass with only one of them.
    backend::createG3DRect(r, 30, 40, true);
    backend::createG3DRect(r, 30, 40, false);
    backend::setRaised(r, true);
    backend::createGOval(r, 7, 8);
    backend::createGArc(r, 100, 50, 0, -90);
    backend::setStartAngle(r, 45);
    backend::setSweepAngle(r, 360);
    backend::setFrameRectangle(r, 1, 2, 3, 4);
    backend::createGLine(r, 0, 0, 10, -10);
    backend::setStartPoint(r, 5, 5);
    backend::setEndPoint(r, 6, 6);
    backend::createGPolygon(r);
    backend::addVertex(r, -1.5, 2);
    backend::createGCompound(r);
    Lines lines = transcript.lines();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()),
              (Lines{"GRect.create(" + id + ", 30, 40.5)", "GRoundRect.create(" + id + ", 30, 40, 10)",
                     "G3DRect.create(" + id + ", 30, 40, true)", "G3DRect.create(" + id + ", 30, 40, false)",
                     "G3DRect.setRaised(" + id + ", true)", "GOval.create(" + id + ", 7, 8)",
                     "GArc.create(" + id + ", 100, 50, 0, -90)", "GArc.setStartAngle(" + id + ", 45)",
                     "GArc.setSweepAngle(" + id + ", 360)", "GArc.setFrameRectangle(" + id + ", 1, 2, 3, 4)",
                     "GLine.create(" + id + ", 0, 0, 10, -10)", "GLine.setStartPoint(" + id + ", 5, 5)",
                     "GLine.setEndPoint(" + id + ", 6, 6)", "GPolygon.create(" + id + ")",
                     "GPolygon.addVertex(" + id + ", -1.5, 2)", "GCompound.create(" + id + ")"}));
}

// Two ways of writing text stand side by side. createGLabel puts a real tab character on the line,
// whereas setLabel turns the same tab into two characters, doubles the backslash and writes the
// quotes in octal. Swapping one way for the other would change what goes over the channel.
TEST(Catalogue, ANewLabelsTextGoesRawWhileSetLabelEscapesIt) {
    Transcript transcript;
    GRect rect(1, 1);
    const GObject* r = &rect;
    backend::createGLabel(r, "a\tb");
    backend::setLabel(r, "a\tb \"c\" \\ d\n");
    backend::setFont(r, "Serif-BOLD-12");
    backend::setActionCommand(r, "say \"hi\"");
    Lines lines = transcript.lines();
    ASSERT_EQ(lines.size(), 5u);
    std::string id = q(r);
    EXPECT_EQ(lines[1], "GLabel.create(" + id + ", \"a\tb\")");
    EXPECT_EQ(lines[2], "GLabel.setLabel(" + id + ", \"a\\tb \\042c\\042 \\\\ d\\n\")");
    EXPECT_EQ(lines[3], "GLabel.setFont(" + id + ", \"Serif-BOLD-12\")");
    EXPECT_EQ(lines[4], "GInteractor.setActionCommand(" + id + ", \"say \\042hi\\042\")");
}

// A text sent raw has no escapes, so a quote, a backslash or a newline in it would alter the
// command's shape. Each of the three texts is tried with three calls, and the error must name the
// operation; createGImage calls itself GImage there.
TEST(Catalogue, RawTextsThatWouldBreakTheLineAreRefusedUnsent) {
    Transcript transcript;
    GRect rect(1, 1);
    GWindow gw(false);
    const GObject* r = &rect;
    for (const char* text : {"say \"hi\"", "back\\slash", "two\nlines"}) {
        EXPECT_NE(errorOf([&] { backend::setFont(r, text); }).find("setFont: "), std::string::npos);
        EXPECT_NE(errorOf([&] { backend::addToRegion(recordOf(gw), r, text); }).find("addToRegion: "),
                  std::string::npos);
        EXPECT_NE(errorOf([&] { backend::createGImage(r, text); }).find("GImage: "), std::string::npos);
    }
    // Rect sends one creation line and gw two. The nine refused calls must add none, which shows
    // that the text is checked before anything is written.
    EXPECT_EQ(transcript.lines().size(), 3u);
}

// Only the exact lower-case word true counts as true. True, 1 and an empty reply all give false
// without an error, so a malformed answer cannot be told from a real false by the caller.
TEST(Catalogue, BooleanRepliesAreTrueOnlyForTrue) {
    Transcript transcript({"expect GObject.contains(", "reply true", "expect GObject.contains(", "reply True",
                           "expect GObject.contains(", "reply 1", "expect GCheckBox.isSelected(", "reply true",
                           "expect GCheckBox.isSelected(", "reply "});
    GRect rect(1, 1);
    EXPECT_TRUE(backend::contains(&rect, 1.5, -2));
    EXPECT_FALSE(backend::contains(&rect, 0, 0));
    EXPECT_FALSE(backend::contains(&rect, 0, 0));
    EXPECT_TRUE(backend::isSelected(&rect));
    EXPECT_FALSE(backend::isSelected(&rect));
    Lines lines = transcript.lines();
    // One creation and five questions. Index 4 is therefore the first isSelected, after three
    // contains lines at 1 to 3.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "GObject.contains(" + q(&rect) + ", 1.5, -2)");
    EXPECT_EQ(lines[4], "GCheckBox.isSelected(" + q(&rect) + ")");
}

// A reply that lacks the GRectangle tag is taken as the back end's error text and raised as it
// stands. Once the tag is there, the reply is parsed, and a fault inside it raises the scanner's
// or the number conversion's message instead.
TEST(Catalogue, TaggedRectangleRepliesDecodeOrRaiseTheirText) {
    Transcript transcript({"expect GObject.getBounds(", "reply GRectangle(10, 20, 30.5, 40)",
                           "expect GObject.getBounds(", "reply GRectangle(-5, - 5, 1e3, 1)",
                           "expect GObject.getBounds(", "reply No such object", "expect GObject.getBounds(",
                           "reply GRectangle(1, 2, 3)", "expect GObject.getBounds(", "reply GRectangle(1, 2, 3, x)"});
    GRect rect(1, 1);
    EXPECT_EQ(rectangleOf(backend::getBounds(&rect)), GRectangle(10, 20, 30.5, 40));
    // A minus sign may stand apart from its number, so both forms of -5 in this reply give the
    // same value.
    EXPECT_EQ(rectangleOf(backend::getBounds(&rect)), GRectangle(-5, -5, 1000, 1));
    EXPECT_EQ(errorOf([&] { backend::getBounds(&rect); }), "No such object");
    // With three numbers the closing parenthesis turns up where the comma before the fourth should
    // be, hence this message.
    EXPECT_EQ(errorOf([&] { backend::getBounds(&rect); }), "Found \")\" when expecting \",\"");
    EXPECT_EQ(errorOf([&] { backend::getBounds(&rect); }), "stringToReal: Illegal floating-point format (x)");
    Lines lines = transcript.lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "GObject.getBounds(" + q(&rect) + ")");
}

// Both replies have the same form when all goes well, and differ on failure. createGImage raises
// an untagged reply word for word, while getGLabelSize parses at once, so its caller sees a
// complaint about the first word, Could, and loses the rest of the text.
TEST(Catalogue, ImageSizesAreTaggedButLabelSizesAreNot) {
    Transcript transcript({"expect GImage.create(", "reply GDimension(64, 48)", "expect GImage.create(",
                           "reply Could not load image", "expect GLabel.getGLabelSize(", "reply GDimension(40, 15)",
                           "expect GLabel.getGLabelSize(", "reply Could not measure", "expect GInteractor.getSize(",
                           "reply GDimension(80,20)"});
    GRect rect(1, 1);
    // Unlike the other create calls in these tests that take a shape, this one reads an answer,
    // the size of the image, and so needs a reply in the script.
    EXPECT_EQ(dimensionOf(backend::createGImage(&rect, "pic.png")), GDimension(64, 48));
    EXPECT_EQ(errorOf([&] { backend::createGImage(&rect, "none.png"); }), "Could not load image");
    EXPECT_EQ(dimensionOf(backend::getGLabelSize(&rect)), GDimension(40, 15));
    EXPECT_EQ(errorOf([&] { backend::getGLabelSize(&rect); }), "Found \"Could\" when expecting \"GDimension\"");
    // This reply has no blank after its comma, which the parser must accept.
    EXPECT_EQ(dimensionOf(backend::getSize(&rect)), GDimension(80, 20));
    Lines lines = transcript.lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "GImage.create(" + q(&rect) + ", \"pic.png\")");
    EXPECT_EQ(lines[3], "GLabel.getGLabelSize(" + q(&rect) + ")");
    EXPECT_EQ(lines[5], "GInteractor.getSize(" + q(&rect) + ")");
}

// Fonts and screen sizes are read as reals, slider values as integers. That is why 10.5 is a good
// ascent but 4.5 is refused as a value, and why an empty reply is an error and not zero.
TEST(Catalogue, NumberRepliesConvertOrRaiseTheConversionError) {
    Transcript transcript({"expect GLabel.getFontAscent(", "reply 10.5", "expect GLabel.getFontDescent(", "reply abc",
                           "expect GSlider.getValue(", "reply -42", "expect GSlider.getValue(", "reply 4.5",
                           "expect GWindow.getScreenWidth()", "reply "});
    GRect rect(1, 1);
    EXPECT_EQ(backend::getFontAscent(&rect), 10.5);
    EXPECT_EQ(errorOf([&] { backend::getFontDescent(&rect); }), "stringToReal: Illegal floating-point format (abc)");
    EXPECT_EQ(backend::getValue(&rect), -42);
    EXPECT_EQ(errorOf([&] { backend::getValue(&rect); }), "stringToInteger: Illegal integer format (4.5)");
    EXPECT_EQ(errorOf([&] { backend::getScreenWidth(); }), "stringToReal: Illegal floating-point format ()");
    EXPECT_EQ(transcript.errors(), "");
}

// Rectangles play the five interactors, as the calls need only an object to name. Their own
// creations fill the first five lines, and the twelve commands begin at index 5.
TEST(Catalogue, InteractorCommandsAndTheSourceTable) {
    Transcript transcript({"expect GTextField.getText(", "reply  typed, with \"quotes\" ",
                           "expect GChooser.getSelectedItem(", "reply "});
    GRect button(1, 1);
    GRect box(1, 1);
    GRect slider(1, 1);
    GRect field(1, 1);
    GRect chooser(1, 1);
    backend::createGButton(&button, "Go \"now\"");
    backend::createGCheckBox(&box, "Check");
    backend::setSelected(&box, false);
    backend::createGSlider(&slider, 0, 100, -50);
    backend::setValue(&slider, 7);
    backend::createGTextField(&field, 20);
    // A text reply comes back untouched, with its outer blanks and its plain quotes; trimming it
    // would change what the user typed.
    EXPECT_EQ(backend::getText(&field), " typed, with \"quotes\" ");
    backend::setText(&field, "new\ttext");
    backend::createGChooser(&chooser);
    backend::addItem(&chooser, "Red");
    backend::setSelectedItem(&chooser, "Red");
    EXPECT_EQ(backend::getSelectedItem(&chooser), "");
    Lines lines = transcript.lines();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(Lines(lines.begin() + 5, lines.end()),
              (Lines{"GButton.create(" + q(&button) + ", \"Go \\042now\\042\")",
                     "GCheckBox.create(" + q(&box) + ", \"Check\")", "GCheckBox.setSelected(" + q(&box) + ", false)",
                     "GSlider.create(" + q(&slider) + ", 0, 100, -50)", "GSlider.getValue(" + q(&slider) + ", 7)",
                     "GTextField.create(" + q(&field) + ", 20)", "GTextField.getText(" + q(&field) + ")",
                     "GTextField.setText(" + q(&field) + ", \"new\\ttext\")", "GChooser.create(" + q(&chooser) + ")",
                     "GChooser.addItem(" + q(&chooser) + ", \"Red\")",
                     "GChooser.setSelectedItem(" + q(&chooser) + ", \"Red\")",
                     "GChooser.getSelectedItem(" + q(&chooser) + ")"}));
    // After the create calls, each id must lead back to the very object that was passed in, so
    // that an id arriving as text can be turned into its object.
    for (const GObject* gobj : {&button, &box, &slider, &field, &chooser}) {
        EXPECT_EQ(sourceTable().get(idOf(gobj)), gobj);
    }
}

// Blanks before the tag and between tokens are skipped, and text after the closing parenthesis is
// ignored. The exponent form 2.5e-1 is read as a single number, 0.25, although it holds a minus
// sign.
TEST(ParseDimension, ReadsTheTaggedPairWithBlanksAndMinusSigns) {
    EXPECT_EQ(dimensionOf(parseDimension("GDimension(30.5, 40)")), GDimension(30.5, 40));
    EXPECT_EQ(dimensionOf(parseDimension("  GDimension ( -1 ,- 2 ) and more")), GDimension(-1, -2));
    EXPECT_EQ(dimensionOf(parseDimension("GDimension(1e3,2.5e-1)")), GDimension(1000, 0.25));
}

TEST(ParseRectangle, ReadsTheTaggedQuadruple) {
    EXPECT_EQ(rectangleOf(parseRectangle("GRectangle(10, 20, 30.5, 40)")), GRectangle(10, 20, 30.5, 40));
    EXPECT_EQ(rectangleOf(parseRectangle("GRectangle(-5, -5, 1, 1)")), GRectangle(-5, -5, 1, 1));
}

// The message tells how far the parser got. An empty pair of quotes after Found means the text
// ended too soon. In +1 the plus sign is taken as a whole token and fails as a number, since only
// a minus is accepted as a sign.
TEST(ParseDimension, MalformedTextsRaiseTheScannerOrConversionError) {
    struct Case {
        std::string text;
        std::string message;
    };
    for (const Case& c : {Case{"GRectangle(1, 2)", "Found \"GRectangle\" when expecting \"GDimension\""},
                          Case{"GDimension 1, 2)", "Found \"1\" when expecting \"(\""},
                          Case{"GDimension(1; 2)", "Found \";\" when expecting \",\""},
                          Case{"GDimension(1, 2", "Found \"\" when expecting \")\""},
                          Case{"GDimension(+1, 2)", "stringToReal: Illegal floating-point format (+)"},
                          Case{"GDimension(a, 2)", "stringToReal: Illegal floating-point format (a)"},
                          Case{"", "Found \"\" when expecting \"GDimension\""}}) {
        EXPECT_EQ(errorOf([&] { parseDimension(c.text); }), c.message) << c.text;
    }
    // The scanner reads 3, then meets 4 where it needs a comma, so a blank alone does not separate
    // two numbers.
    EXPECT_EQ(errorOf([] { parseRectangle("GRectangle(1, 2, 3 4)"); }), "Found \"4\" when expecting \",\"");
}

}  // namespace
