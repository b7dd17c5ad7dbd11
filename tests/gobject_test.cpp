/*
 * Tests shapes, labels, images, polygons and compounds together with the commands they send to the
 * back end. A Transcript records those commands and can be given a script of expected queries and
 * their replies, so a test sees both an object's own state and the traffic it causes. Plain
 * objects answer for their bounds and containment themselves; once rotated or scaled they ask the
 * back end. Labels ask for their metrics and images for their size. The order of declarations
 * matters: commands are checked only from the point where the Transcript exists, and the script
 * must follow the order of the queries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/strings.h"
#include "graphics/compound.h"
#include "graphics/image.h"
#include "graphics/label.h"
#include "graphics/line.h"
#include "graphics/polygon.h"
#include "graphics/shapes.h"
#include "internal/protocol/console_commands.h"
#include "internal/protocol/graphics_commands.h"
#include "support/error_of.h"
#include "support/transcript.h"

namespace {

constexpr double pi = 3.14159265358979323846;

using Lines = std::vector<std::string>;

// Compares the four fields with a tolerance, as bounds worked out with sines and cosines are
// seldom exact. A failure prints the whole rectangle, which helps to tell the calls apart, since
// the reported line is the one in here.
void expectBounds(const GRectangle& actual, double x, double y, double width, double height) {
    EXPECT_NEAR(actual.getX(), x, 1e-9) << actual;
    EXPECT_NEAR(actual.getY(), y, 1e-9) << actual;
    EXPECT_NEAR(actual.getWidth(), width, 1e-9) << actual;
    EXPECT_NEAR(actual.getHeight(), height, 1e-9) << actual;
}

TEST(GRect, ANewRectangleStartsPlainAtTheOrigin) {
    GRect rect(30, 40);
    EXPECT_EQ(rect.getLocation(), GPoint(0, 0));
    EXPECT_TRUE(rect.isVisible());
    EXPECT_FALSE(rect.isFilled());
    EXPECT_EQ(rect.getColor(), "");
    EXPECT_EQ(rect.getFillColor(), "");
    EXPECT_EQ(rect.getLineWidth(), 1.0);
    EXPECT_EQ(rect.getParent(), nullptr);
    EXPECT_EQ(rect.getBounds(), GRectangle(0, 0, 30, 40));
    EXPECT_EQ(rect.getSize(), GDimension(30, 40));
    EXPECT_EQ(rect.toString(), "GRect(0, 0, 30, 40)");
    EXPECT_EQ(rect.getType(), "GRect");
}

TEST(GRect, ContainmentIsHalfOpenAndMovesWithTheRectangle) {
    GRect rect(10, 20, 30, 40);
    EXPECT_TRUE(rect.contains(10, 20));
    EXPECT_TRUE(rect.contains(GPoint(39.9, 59.9)));
    EXPECT_FALSE(rect.contains(40, 20));
    EXPECT_FALSE(rect.contains(10, 60));
    rect.move(5, -5);
    // The edges are now at 15 + 30 = 45 and 15 + 40 = 55, so (44, 54) is just inside, and x = 14,
    // inside before the move, is outside.
    EXPECT_EQ(rect.getLocation(), GPoint(15, 15));
    EXPECT_TRUE(rect.contains(44, 54));
    EXPECT_FALSE(rect.contains(14, 54));
}

TEST(Shapes, TextFormsAndTypes) {
    GRect rect(10, 20, 30.5, 40);
    // Without a corner argument the corner is 10, as the text form below shows.
    GRoundRect round(50, 20);
    G3DRect flat(50, 20);
    G3DRect raised(1, 2, 3, 4, true);
    GOval oval(1e6, 0.5);
    GArc arc(5, 6, 100, 50, 45, -90);
    EXPECT_EQ(rect.toString(), "GRect(10, 20, 30.5, 40)");
    EXPECT_EQ(round.toString(), "GRoundRect(0, 0, 50, 20, 10)");
    EXPECT_EQ(GRoundRect(1, 2, 3, 4, 5).toString(), "GRoundRect(1, 2, 3, 4, 5)");
    // Three arguments are width, height and corner, so the location stays at the origin; a
    // position needs the five-argument form.
    EXPECT_EQ(GRoundRect(3, 4, 2.5).toString(), "GRoundRect(0, 0, 3, 4, 2.5)");
    EXPECT_EQ(flat.toString(), "G3DRect(0, 0, 50, 20, false)");
    EXPECT_EQ(raised.toString(), "G3DRect(1, 2, 3, 4, true)");
    // The exponent is in lower case here, unlike in the text of a GRectangle.
    EXPECT_EQ(oval.toString(), "GOval(0, 0, 1e+06, 0.5)");
    EXPECT_EQ(arc.toString(), "GArc(5, 6, 100, 50, 45, -90)");
    EXPECT_EQ(round.getType(), "GRoundRect");
    EXPECT_EQ(flat.getType(), "G3DRect");
    EXPECT_EQ(oval.getType(), "GOval");
    EXPECT_EQ(arc.getType(), "GArc");
    EXPECT_FALSE(flat.isRaised());
    EXPECT_TRUE(raised.isRaised());
}

TEST(Shapes, ConstructorsSendTheirCreateCommandThenTheLocation) {
    Transcript transcript;
    GRect rect(10, 20, 30, 40);
    GRoundRect round(50, 20);
    G3DRect sunk(1, 2, 3, 4);
    GOval oval(7, 8);
    GArc arc(1, 2, 100, 50, 0, 90);
    Lines lines = transcript.lines();
    // The create commands carry the size but no position, so a constructor given a position sends
    // setLocation as a second command. The round rectangle and the oval were given none and send
    // only one.
    EXPECT_EQ(lines,
              (Lines{"GRect.create(" + q(&rect) + ", 30, 40)", "GObject.setLocation(" + q(&rect) + ", 10, 20)",
                     "GRoundRect.create(" + q(&round) + ", 50, 20, 10)",
                     "G3DRect.create(" + q(&sunk) + ", 3, 4, false)", "GObject.setLocation(" + q(&sunk) + ", 1, 2)",
                     "GOval.create(" + q(&oval) + ", 7, 8)", "GArc.create(" + q(&arc) + ", 100, 50, 0, 90)",
                     "GObject.setLocation(" + q(&arc) + ", 1, 2)"}));
}

TEST(Shapes, MutatorsStoreTheirValueAndThenSendIt) {
    Transcript transcript;
    std::string id;
    {
        GRect rect(5, 5);
        // The id is taken while the rectangle lives, because it is needed after the block, where
        // the delete command has been sent too.
        id = q(&rect);
        rect.setFilled(true);
        rect.setFilled(false);
        EXPECT_FALSE(rect.isFilled());
        // Colours are stored and sent in one form, # and six upper-case hex digits, whether given
        // as a name, as text or as a number. A number is padded on the left, so 0x123 becomes
        // #000123.
        rect.setFillColor("red");
        EXPECT_EQ(rect.getFillColor(), "#FF0000");
        rect.setFillColor("");
        EXPECT_EQ(rect.getFillColor(), "");
        rect.setFillColor(0x00FF00);
        rect.setColor("#abcdef");
        EXPECT_EQ(rect.getColor(), "#ABCDEF");
        rect.setColor(0x123);
        rect.setLineWidth(2.5);
        EXPECT_EQ(rect.getLineWidth(), 2.5);
        rect.setVisible(false);
        EXPECT_FALSE(rect.isVisible());
        // setBounds is sent as two commands, the location first and then the size.
        rect.setBounds(GRectangle(1, 2, 3, 4));
        EXPECT_EQ(rect.getBounds(), GRectangle(1, 2, 3, 4));
        rect.setSize(GDimension(6, 7));
        rect.setLocation(GPoint(8, 9));
    }
    EXPECT_EQ(transcript.lines(),
              (Lines{"GRect.create(" + id + ", 5, 5)", "GObject.setFilled(" + id + ", true)",
                     "GObject.setFilled(" + id + ", false)", "GObject.setFillColor(" + id + ", \"#FF0000\")",
                     "GObject.setFillColor(" + id + ", \"\")", "GObject.setFillColor(" + id + ", \"#00FF00\")",
                     "GObject.setColor(" + id + ", \"#ABCDEF\")", "GObject.setColor(" + id + ", \"#000123\")",
                     "GObject.setLineWidth(" + id + ", 2.5)", "GObject.setVisible(" + id + ", false)",
                     "GObject.setLocation(" + id + ", 1, 2)", "GObject.setSize(" + id + ", 3, 4)",
                     "GObject.setSize(" + id + ", 6, 7)", "GObject.setLocation(" + id + ", 8, 9)",
                     "GObject.delete(" + id + ")"}));
}

TEST(Shapes, ABadColourChangesNothingAndSendsNothing) {
    Transcript transcript;
    GOval oval(5, 5);
    oval.setColor("blue");
    // The colour is checked before anything is stored, so after the error the earlier blue is
    // still in place. A bad fill colour is reported under setColor as well.
    EXPECT_EQ(errorOf([&] { oval.setColor("purple"); }), "setColor: Undefined color - purple");
    EXPECT_EQ(errorOf([&] { oval.setFillColor("#12 34"); }), "setColor: Illegal color - #12 34");
    EXPECT_EQ(oval.getColor(), "#0000FF");
    EXPECT_EQ(oval.getFillColor(), "");
    // The two lines are the create command and the one valid colour.
    EXPECT_EQ(transcript.lines().size(), 2u);
}

TEST(Shapes, TransformedObjectsAskTheBackEndAndRefuseNewSizes) {
    // The steps are used in order: bounds and containment of the rectangle, then the same for the
    // oval. The replies differ from what the objects would work out themselves, so a local answer
    // would be noticed.
    Transcript transcript({"expect GObject.getBounds(", "reply GRectangle(-5, -5, 50, 50)", "expect GObject.contains(",
                           "reply true", "expect GObject.getBounds(", "reply GRectangle(0, 0, 1, 2)",
                           "expect GObject.contains(", "reply false"});
    GRect rect(10, 20, 30, 40);
    GOval oval(10, 10);
    rect.rotate(45);
    EXPECT_EQ(rect.getBounds(), GRectangle(-5, -5, 50, 50));
    // The point lies outside the untransformed frame, which starts at (10, 20), so true can only
    // be the reply.
    EXPECT_TRUE(rect.contains(-1, -1));
    oval.scale(2);
    // getSize has no query of its own; it takes the width and height from the getBounds reply.
    EXPECT_EQ(oval.getSize(), GDimension(1, 2));
    // (5, 5) is the centre of the untransformed oval, so a local test would have said true.
    EXPECT_FALSE(oval.contains(5, 5));
    EXPECT_EQ(errorOf([&] { oval.setSize(5, 5); }), "setSize: Object has been transformed");
    EXPECT_EQ(errorOf([&] { rect.setBounds(1, 2, 3, 4); }), "setSize: Object has been transformed");
    Lines lines = transcript.lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[3], "GObject.rotate(" + q(&rect) + ", 45)");
    EXPECT_EQ(lines[4], "GObject.getBounds(" + q(&rect) + ")");
    EXPECT_EQ(lines[5], "GObject.contains(" + q(&rect) + ", -1, -1)");
    EXPECT_EQ(lines[6], "GObject.scale(" + q(&oval) + ", 2, 2)");
    EXPECT_EQ(lines[8], "GObject.contains(" + q(&oval) + ", 5, 5)");
    // setBounds has moved the rectangle before the size is refused.
    EXPECT_EQ(lines[9], "GObject.setLocation(" + q(&rect) + ", 1, 2)");
}

TEST(Shapes, EveryKindOfObjectAsksTheBackEndOnceTransformed) {
    // These objects are made before the transcript, so their create commands are not in it and the
    // lines begin with the first scale.
    GRoundRect round(10, 10);
    G3DRect raised(10, 10, true);
    GArc arc(10, 10, 0, 90);
    GLine line(0, 0, 10, 10);
    GPolygon polygon;
    polygon.addVertex(0, 0);
    GCompound compound;
    std::vector<GObject*> objects = {&round, &raised, &arc, &line, &polygon, &compound};
    Lines steps;
    for (std::size_t i = 0; i < objects.size(); i++) {
        // The index serves as x in the reply, so an answer handed to the wrong object shows up in
        // its bounds.
        steps = steps + Lines{"expect GObject.getBounds(", "reply GRectangle(" + std::to_string(i) + ", 0, 1, 1)",
                              "expect GObject.contains(", "reply true"};
    }
    Transcript transcript(steps);
    for (std::size_t i = 0; i < objects.size(); i++) {
        GObject* gobj = objects[i];
        gobj->scale(1.5, 0.5);
        EXPECT_EQ(gobj->getBounds(), GRectangle(static_cast<double>(i), 0, 1, 1)) << gobj->getType();
        EXPECT_TRUE(gobj->contains(-100, -100)) << gobj->getType();
    }
    Lines lines = transcript.lines();
    // Each object causes three lines, scale, getBounds and contains, so those of object i begin at
    // 3 * i.
    ASSERT_EQ(lines.size(), 3 * objects.size());
    for (std::size_t i = 0; i < objects.size(); i++) {
        EXPECT_EQ(lines[3 * i + 1], "GObject.getBounds(" + q(objects[i]) + ")");
        EXPECT_EQ(lines[3 * i + 2], "GObject.contains(" + q(objects[i]) + ", -100, -100)");
    }
}

TEST(Shapes, RoundAndRaisedRectanglesHaveTheBoundsOfTheirFrame) {
    GRoundRect round(5, 6, 50, 20, 4);
    G3DRect raised(1, 2, 3, 4, true);
    EXPECT_EQ(round.getBounds(), GRectangle(5, 6, 50, 20));
    // The corner of the frame counts as inside although it is rounded off when drawn; containment
    // looks at the frame alone.
    EXPECT_TRUE(round.contains(5, 6));
    EXPECT_FALSE(round.contains(55, 6));
    EXPECT_EQ(raised.getBounds(), GRectangle(1, 2, 3, 4));
    raised.setRaised(false);
    EXPECT_FALSE(raised.isRaised());
    round.setSize(1, 1);
    // Resizing leaves the corner at 4, even though it is now larger than the sides.
    EXPECT_EQ(round.toString(), "GRoundRect(5, 6, 1, 1, 4)");
}

TEST(GOval, ContainsItsInsideAndRimButNotTheCorners) {
    GOval oval(0, 0, 100, 50);
    // A point is inside when the squares of its distances from the centre, each divided by its
    // radius, add up to at most 1. (100, 25) gives exactly 1 and is in; (99, 1) gives 0.98² +
    // 0.96², about 1.88, and is out.
    EXPECT_TRUE(oval.contains(50, 25));
    EXPECT_TRUE(oval.contains(100, 25));
    EXPECT_TRUE(oval.contains(50, 0));
    EXPECT_FALSE(oval.contains(99, 1));
    EXPECT_FALSE(oval.contains(100.5, 25));
    // A side of zero means a radius of zero, by which the formula cannot divide. Such an oval
    // contains nothing, not even its centre.
    EXPECT_FALSE(GOval(0, 50).contains(0, 25));
    EXPECT_FALSE(GOval(50, 0).contains(25, 0));
}

TEST(GArc, BoundsReachTheExtremesTheArcPassesAndTheCentreWhenFilled) {
    GArc quarter(0, 0, 100, 100, 0, 90);
    // The centre is (50, 50) and the arc runs from (100, 50) up to (50, 0). Filling adds the
    // centre, which is already a corner of this box, so the bounds stay the same.
    expectBounds(quarter.getBounds(), 50, 0, 50, 50);
    quarter.setFilled(true);
    expectBounds(quarter.getBounds(), 50, 0, 50, 50);
    GArc half(0, 0, 100, 100, 0, 180);
    // The sweep passes 90 degrees, so the box reaches the top at y = 0; the two end points alone
    // would give it no height.
    expectBounds(half.getBounds(), 0, 0, 100, 50);
    // From 30 to 60 degrees the arc passes none of the four extremes, so the ends alone set the
    // box: the 30 degree end gives the right and bottom sides, the 60 degree end the left and top
    // ones.
    GArc small(0, 0, 100, 100, 30, 30);
    GRectangle arcOnly = small.getBounds();
    expectBounds(arcOnly, 50 + 50 * std::cos(pi / 3), 50 - 50 * std::sin(pi / 3),
                 50 * (std::cos(pi / 6) - std::cos(pi / 3)), 50 * (std::sin(pi / 3) - std::sin(pi / 6)));
    small.setFilled(true);
    // The centre of the filled slice pulls the left side to x = 50 and the bottom to y = 50, while
    // the top and the right side stay where they were.
    expectBounds(small.getBounds(), 50, arcOnly.getY(), arcOnly.getX() + arcOnly.getWidth() - 50, 50 - arcOnly.getY());
    GArc clockwise(10, 10, 100, 60, 0, -90);
    // A negative sweep runs clockwise, which is downwards on the screen from angle 0. With centre
    // (60, 40) and radii 50 and 30 the box spans x from 60 to 110 and y from 40 to 70.
    expectBounds(clockwise.getBounds(), 60, 40, 50, 30);
    // A full turn reaches the four extremes wherever it starts, so 123 leaves no trace in the
    // bounds.
    GArc full(0, 0, 40, 20, 123, 360);
    expectBounds(full.getBounds(), 0, 0, 40, 20);
}

TEST(GArc, AnglesAreNormalizedAndMayWrapPastZero) {
    struct Case {
        double start;
        double sweep;
        double angle;
        bool inside;
    };
    // Tested through contains() on the outline point at that angle, so the angles stay clear of the ends,
    // where rounding in the point's own angle would decide.
    for (Case c :
         {Case{350, 20, 355, true}, Case{350, 20, 0, true}, Case{350, 20, 9.9, true}, Case{350, 20, 20, false},
          Case{350, 20, 340, false}, Case{0, -90, 300, true}, Case{0, -90, 80, false}, Case{-90, 45, 280, true},
          Case{450, 30, 100, true}, Case{450, 30, 130, false}, Case{10, 400, 5, true}, Case{0, -360, 181, true}}) {
        GArc arc(0, 0, 200, 200, c.start, c.sweep);
        double t = c.angle * pi / 180;
        // The centre and the radii are 100; the sine is subtracted because screen y grows
        // downwards.
        EXPECT_EQ(arc.contains(100 + 100 * std::cos(t), 100 - 100 * std::sin(t)), c.inside)
            << "start " << c.start << " sweep " << c.sweep << " angle " << c.angle;
    }
}

TEST(GArc, UnfilledArcsAreHitNearTheOutlineAndFilledOnesInsideTheSlice) {
    GArc arc(0, 0, 100, 100, 0, 90);
    EXPECT_TRUE(arc.contains(100, 50));
    // An unfilled arc has some tolerance around its outline, so one pixel outside still hits.
    EXPECT_TRUE(arc.contains(101, 50));
    EXPECT_FALSE(arc.contains(50, 50));
    // (70, 30) is in the slice at 45 degrees, but only about 28 from the centre, far from the
    // outline at 50. It counts once the arc is filled.
    EXPECT_FALSE(arc.contains(70, 30));
    // This point is on the ellipse, but at 180 degrees, which the sweep does not reach.
    EXPECT_FALSE(arc.contains(0, 50));
    arc.setFilled(true);
    EXPECT_TRUE(arc.contains(70, 30));
    EXPECT_FALSE(arc.contains(30, 30));
    // Filled arcs are tested against the ellipse itself, without the tolerance that let this point
    // in above.
    EXPECT_FALSE(arc.contains(101, 50));
    EXPECT_FALSE(GArc(0, 100, 0, 360).contains(0, 50));
}

TEST(GArc, StartAndEndPointsLieOnTheFramedEllipse) {
    GArc arc(0, 0, 100, 50, 90, 90);
    // Angle 90 is the top of the ellipse, (50, 0), and 90 more leads to the left end, (0, 25).
    EXPECT_NEAR(arc.getStartPoint().getX(), 50, 1e-9);
    EXPECT_NEAR(arc.getStartPoint().getY(), 0, 1e-9);
    EXPECT_NEAR(arc.getEndPoint().getX(), 0, 1e-9);
    EXPECT_NEAR(arc.getEndPoint().getY(), 25, 1e-9);
    arc.setStartAngle(0);
    // Changing the start angle leaves the sweep alone. At angle 0 the sine and cosine are exact,
    // so no tolerance is needed.
    EXPECT_EQ(arc.getStartPoint(), GPoint(100, 25));
    arc.setFrameRectangle(GRectangle(10, 10, 20, 20));
    EXPECT_EQ(arc.getLocation(), GPoint(10, 10));
    EXPECT_EQ(arc.getFrameRectangle(), GRectangle(10, 10, 20, 20));
    // The new frame has its centre at (20, 20) and radii of 10; the angles are kept, so the start
    // is 10 to the right of the centre.
    EXPECT_EQ(arc.getStartPoint(), GPoint(30, 20));
    arc.setSweepAngle(-45);
    EXPECT_EQ(arc.getSweepAngle(), -45);
    EXPECT_EQ(arc.getStartAngle(), 0);
}

TEST(GLine, BoundsTextAndEndPoints) {
    GLine line(10, 10, 0, 0);
    // The line runs backwards, yet its bounds start at the smaller coordinates and have a positive
    // size. The text form keeps the direction.
    EXPECT_EQ(line.getBounds(), GRectangle(0, 0, 10, 10));
    EXPECT_EQ(line.toString(), "GLine(10, 10, 0, 0)");
    EXPECT_EQ(line.getType(), "GLine");
    GLine diagonal(0, 0, 10, 10);
    diagonal.setStartPoint(5, 5);
    EXPECT_EQ(diagonal.getStartPoint(), GPoint(5, 5));
    // Moving the start leaves the other end where it is on the screen, unlike setLocation below,
    // which shifts the whole line.
    EXPECT_EQ(diagonal.getEndPoint(), GPoint(10, 10));
    diagonal.setEndPoint(-1, 7);
    EXPECT_EQ(diagonal.getStartPoint(), GPoint(5, 5));
    EXPECT_EQ(diagonal.getEndPoint(), GPoint(-1, 7));
    diagonal.setLocation(0, 0);
    // The location went from (5, 5) to (0, 0), so the end moves by the same step: (-1 - 5, 7 - 5)
    // is (-6, 2).
    EXPECT_EQ(diagonal.getEndPoint(), GPoint(-6, 2));
    EXPECT_EQ(diagonal.toString(), "GLine(0, 0, -6, 2)");
}

TEST(GLine, PointsWithinOneAndAHalfPixelsAreOnTheLine) {
    GLine line(0, 0, 100, 0);
    EXPECT_TRUE(line.contains(50, 1));
    EXPECT_FALSE(line.contains(50, 2));
    EXPECT_TRUE(line.contains(-1, 0));
    // The tolerance reaches past the ends too: 1.4 beyond the end is a hit and 1.6 is not.
    EXPECT_TRUE(line.contains(101.4, 0));
    EXPECT_FALSE(line.contains(101.6, 0));
    GLine slanted(0, 0, 30, 40);
    EXPECT_TRUE(slanted.contains(15, 20));
    // The offset from the middle, (0.8, -0.6), is at right angles to the line and has length 1.
    // The next point is 2.8 away.
    EXPECT_TRUE(slanted.contains(15.8, 19.4));
    EXPECT_FALSE(slanted.contains(17, 18));
    // A line without length has no direction to project onto, so the distance to its single point
    // decides: about 1.41 for (6, 6) and 2.12 for (6.5, 6.5).
    GLine dot(5, 5, 5, 5);
    EXPECT_TRUE(dot.contains(6, 6));
    EXPECT_FALSE(dot.contains(6.5, 6.5));
}

TEST(GLine, TheConstructorSendsTheFourCoordinatesAndNoLocation) {
    Transcript transcript;
    GLine line(1, 2, 3, 4);
    line.setStartPoint(0, 0);
    line.setEndPoint(9, 9);
    // Moving the start has a command of its own; a setLocation would tell the back end to shift
    // the other end too.
    EXPECT_EQ(transcript.lines(),
              (Lines{"GLine.create(" + q(&line) + ", 1, 2, 3, 4)", "GLine.setStartPoint(" + q(&line) + ", 0, 0)",
                     "GLine.setEndPoint(" + q(&line) + ", 9, 9)"}));
}

// The replies a new label waits for: its size, then the font's ascent and descent.
Lines labelReplies(const std::string& size, const std::string& ascent, const std::string& descent) {
    return {"expect GLabel.getGLabelSize(",  "reply " + size,   "expect GLabel.getFontAscent(", "reply " + ascent,
            "expect GLabel.getFontDescent(", "reply " + descent};
}

TEST(GLabel, ANewLabelTakesTheDefaultFontAndAsksForItsMetrics) {
    // The replies come in three groups: the constructor asks for size, ascent and descent,
    // setLabel for the size alone, as the font is unchanged, and setFont for the three again.
    Transcript transcript(labelReplies("GDimension(40, 15)", "10", "3") +
                          Lines{"expect GLabel.getGLabelSize(", "reply GDimension(60, 15)"} +
                          labelReplies("GDimension(80, 20)", "14", "4"));
    GLabel label("Hello", 0, 20);
    EXPECT_EQ(label.getFont(), "Dialog-13");
    // The y of a label is its baseline, so the top of the bounds is y less the ascent: 20 - 10 =
    // 10.
    EXPECT_EQ(label.getBounds(), GRectangle(0, 10, 40, 15));
    EXPECT_EQ(label.getFontAscent(), 10);
    EXPECT_EQ(label.getFontDescent(), 3);
    EXPECT_EQ(label.toString(), "GLabel(\"Hello\")");
    EXPECT_EQ(label.getType(), "GLabel");
    EXPECT_TRUE(label.contains(39, 11));
    EXPECT_FALSE(label.contains(39, 26));
    label.setLabel("Hello \"you\"");
    EXPECT_EQ(label.getLabel(), "Hello \"you\"");
    // The text form shows the quotes as they are; only the command sent to the back end writes
    // them as \042.
    EXPECT_EQ(label.toString(), "GLabel(\"Hello \"you\"\")");
    EXPECT_EQ(label.getBounds(), GRectangle(0, 10, 60, 15));
    label.setFont("Serif-20");
    // The baseline is still 20, so the larger ascent of 14 moves the top up to 6.
    EXPECT_EQ(label.getBounds(), GRectangle(0, 6, 80, 20));
    EXPECT_EQ(label.getFontDescent(), 4);
    std::string id = q(&label);
    EXPECT_EQ(transcript.lines(),
              (Lines{"GLabel.create(" + id + ", \"Hello\")", "GLabel.setFont(" + id + ", \"Dialog-13\")",
                     "GLabel.getGLabelSize(" + id + ")", "GLabel.getFontAscent(" + id + ")",
                     "GLabel.getFontDescent(" + id + ")", "GObject.setLocation(" + id + ", 0, 20)",
                     "GLabel.setLabel(" + id + ", \"Hello \\042you\\042\")", "GLabel.getGLabelSize(" + id + ")",
                     "GLabel.setFont(" + id + ", \"Serif-20\")", "GLabel.getGLabelSize(" + id + ")",
                     "GLabel.getFontAscent(" + id + ")", "GLabel.getFontDescent(" + id + ")"}));
}

TEST(GLabel, ATextWithQuotesBackslashesOrNewlinesArrivesWholeAndTheLabelMeasuresAsAnyOther) {
    for (const std::string& text : {std::string("say \"hi\""), std::string("C:\\dir"), std::string("two\nlines")}) {
        // A transcript for each text keeps the lines apart, and as it is declared before the
        // label, it is still there when the label is destroyed.
        Transcript transcript(labelReplies("GDimension(40, 15)", "10", "3"));
        GLabel label(text, 0, 20);
        EXPECT_EQ(label.getLabel(), text);
        EXPECT_EQ(label.getBounds(), GRectangle(0, 10, 40, 15));
        std::string id = q(&label);
        std::ostringstream escaped;
        writeQuoted(escaped, text, true);
        // A text that needs escaping is not put into the create command, as a plain one is. The
        // label is created empty and setLabel brings the text, and this has to come before
        // getGLabelSize, or the empty label would be measured.
        EXPECT_EQ(transcript.lines(),
                  (Lines{"GLabel.create(" + id + ", \"\")", "GLabel.setLabel(" + id + ", " + escaped.str() + ")",
                         "GLabel.setFont(" + id + ", \"Dialog-13\")", "GLabel.getGLabelSize(" + id + ")",
                         "GLabel.getFontAscent(" + id + ")", "GLabel.getFontDescent(" + id + ")",
                         "GObject.setLocation(" + id + ", 0, 20)"}))
            << text;
        EXPECT_EQ(transcript.errors(), "");
    }
}

TEST(GraphicsTexts, AFileNameOrFontTheChannelCannotCarrySaysWhatToDoAndSendsNothing) {
    // These replies are for the label made next, which only setFont needs; the cases themselves
    // must not get as far as a query.
    Transcript transcript(labelReplies("GDimension(10, 15)", "10", "3"));
    GLabel label("x");
    const std::string cannot = " can't hold a double quote, a backslash or a newline; ";
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    for (const Case& c :
         {Case{[] { GImage image("my \"best\".png"); },
               "GImage: A file name" + cannot + "rename the file, or its folder, without them: my \"best\".png"},
          Case{[&] { label.setFont("Serif\\12"); },
               "setFont: A font" + cannot + "name one as family-style-size, such as Serif-bold-20: Serif\\12"},
          Case{[] { backend::openFileDialog("Open", "load", "C:\\data"); },
               "openFileDialog: A starting folder" + cannot +
                   "give one without them, or \"\" for the current folder: C:\\data"},
          Case{[] { backend::createSound(nullptr, "two\nlines.wav"); },
               "Sound: A file name" + cannot + "rename the file, or its folder, without them: two\nlines.wav"}}) {
        // The message ends with the text that was refused, so the user can see which name or font
        // is meant.
        EXPECT_EQ(errorOf(c.call), c.message);
    }
    for (const std::string& line : transcript.lines()) {
        // The label's own commands are expected, and a delete may occur: when the GImage
        // constructor throws, its finished base part is destroyed. A create command for an image
        // or a sound, or one for the dialog, would fail here.
        EXPECT_TRUE(line.rfind("GLabel.", 0) == 0 || line.rfind("GObject.delete(", 0) == 0) << line;
    }
}

TEST(GImage, TakesItsSizeFromTheBackEndOrRaisesItsError) {
    // A reply that is not a size is taken as the back end's error and becomes the message raised
    // by the constructor.
    Transcript transcript({"expect GImage.create(", "reply GDimension(64, 48)", "expect GImage.create(",
                           "reply Cannot open missing.png"});
    GImage image("pic.png", 5, 6);
    EXPECT_EQ(image.getBounds(), GRectangle(5, 6, 64, 48));
    EXPECT_EQ(image.toString(), "GImage(\"pic.png\")");
    EXPECT_EQ(image.getType(), "GImage");
    // The right and bottom edges are at 5 + 64 = 69 and 6 + 48 = 54, so this point is just inside.
    EXPECT_TRUE(image.contains(68.5, 53));
    EXPECT_EQ(errorOf([] { GImage missing("missing.png"); }), "Cannot open missing.png");
    Lines lines = transcript.lines();
    // Only a minimum is required, since the failed image may add a line when it is cleaned up. It
    // is an ASSERT because the lines are indexed next.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "GImage.create(" + q(&image) + ", \"pic.png\")");
    EXPECT_EQ(lines[1], "GObject.setLocation(" + q(&image) + ", 5, 6)");
}

TEST(GPolygon, ContainmentFollowsTheEvenOddRule) {
    GPolygon square;
    // Without vertices the bounds are all zero, not the inverted rectangle that an empty compound
    // gives.
    EXPECT_EQ(square.getBounds(), GRectangle(0, 0, 0, 0));
    square.addVertex(0, 0);
    // A single vertex encloses nothing, so even the vertex itself is not contained.
    EXPECT_FALSE(square.contains(0, 0));
    square.addVertex(10, 0);
    square.addVertex(10, 10);
    square.addVertex(0, 10);
    EXPECT_EQ(square.toString(), "GPolygon(4 vertices)");
    EXPECT_EQ(square.getType(), "GPolygon");
    EXPECT_TRUE(square.contains(5, 5));
    EXPECT_FALSE(square.contains(15, 5));
    EXPECT_FALSE(square.contains(5, -1));
    EXPECT_EQ(square.getBounds(), GRectangle(0, 0, 10, 10));
    // Repeating the first vertex closes the outline by hand. The edge this adds has no length and
    // must not count as a crossing, or inside and outside would change places.
    square.addVertex(0, 0);
    EXPECT_TRUE(square.contains(5, 5));
    EXPECT_FALSE(square.contains(15, 5));
    EXPECT_EQ(square.getVertices().size(), 5);

    // A star drawn in one stroke has an empty centre under the even-odd rule.
    GPolygon star;
    // Steps of 144 degrees visit every second point of a pentagon, so the outline goes round the
    // centre twice, an even number, and the centre is outside. The tip at (0, -80) is enclosed
    // once.
    for (int i = 0; i < 5; i++) {
        double t = (90 + i * 144) * pi / 180;
        star.addVertex(100 * std::cos(t), -100 * std::sin(t));
    }
    EXPECT_FALSE(star.contains(0, 0));
    EXPECT_TRUE(star.contains(0, -80));
}

TEST(GPolygon, EdgesStartFromTheLastVertexOrFromTheOrigin) {
    GPolygon polygon;
    // On an empty polygon the edge is measured from the origin, but the origin does not become a
    // vertex; hence four vertices in the end and not five.
    polygon.addEdge(3, 4);
    polygon.addVertex(5, 5);
    polygon.addEdge(10, 0);
    polygon.addEdgeAtAngle(10, 90);
    Vector<GPoint> vertices = polygon.getVertices();
    ASSERT_EQ(vertices.size(), 4);
    EXPECT_EQ(vertices[0], GPoint(3, 4));
    EXPECT_EQ(vertices[2], GPoint(15, 5));
    EXPECT_NEAR(vertices[3].getX(), 15, 1e-9);
    // The angle of 90 points up the screen, so y goes from 5 to 5 - 10 = -5.
    EXPECT_NEAR(vertices[3].getY(), -5, 1e-9);
}

TEST(GPolygon, AMovedPolygonIsFoundWhereItIsDrawn) {
    GPolygon diamond;
    diamond.addVertex(0, -10);
    diamond.addVertex(10, 0);
    diamond.addVertex(0, 10);
    diamond.addVertex(-10, 0);
    diamond.setLocation(100, 50);
    // The vertices are relative to the location: the leftmost, -10, lands at 90 and the topmost,
    // -10, at 40.
    EXPECT_EQ(diamond.getBounds(), GRectangle(90, 40, 20, 20));
    EXPECT_TRUE(diamond.contains(100, 50));
    EXPECT_FALSE(diamond.contains(0, 0));
}

TEST(GPolygon, CommandsForVerticesAndFill) {
    Transcript transcript;
    GPolygon polygon;
    // An edge has no command of its own; the vertex it leads to is what gets sent.
    polygon.addEdge(1, 2);
    polygon.setFilled(true);
    polygon.setFillColor("CYAN");
    EXPECT_TRUE(polygon.isFilled());
    EXPECT_EQ(polygon.getFillColor(), "#00FFFF");
    EXPECT_EQ(errorOf([&] { polygon.setFillColor("#zz"); }), "setColor: Illegal color - #zz");
    std::string id = q(&polygon);
    EXPECT_EQ(transcript.lines(),
              (Lines{"GPolygon.create(" + id + ")", "GPolygon.addVertex(" + id + ", 1, 2)",
                     "GObject.setFilled(" + id + ", true)", "GObject.setFillColor(" + id + ", \"#00FFFF\")"}));
}

// Holds a compound with three overlapping or separate rectangles for the stacking, bounds and
// removal tests. The compound is declared first and so destroyed last, which means the rectangles
// leave it while it still exists. A Transcript made inside a test starts after SetUp, so the
// commands that built the group are not among its lines.
class CompoundOfThree : public ::testing::Test {
protected:
    GCompound compound;
    GRect p{0, 0, 10, 10};
    // The underscore keeps this member from hiding the function q, which the tests of this fixture
    // call.
    GRect q_{5, 5, 10, 10};
    GRect r{20, 0, 10, 30};

    void SetUp() override {
        // Elements are added from back to front: index 0 is the rearmost and the last index the
        // one in front.
        compound.add(&p);
        compound.add(&q_);
        compound.add(&r);
    }

    // Lists the elements through the public index, so the tests compare the order of the pointers
    // themselves.
    std::vector<GObject*> order() const {
        std::vector<GObject*> elements;
        for (int i = 0; i < compound.elementCount(); i++) {
            elements.push_back(compound.elementAt(i));
        }
        return elements;
    }
};

TEST_F(CompoundOfThree, StackingMovesReorderAndSendOnlyRealMoves) {
    Transcript transcript;
    r.sendToBack();
    EXPECT_EQ(order(), (std::vector<GObject*>{&r, &p, &q_}));
    // q_ is already in front, so nothing moves and nothing is sent; the same holds for
    // r.sendBackward() at the back and for q_.sendBackward() further down.
    q_.sendForward();
    EXPECT_EQ(order(), (std::vector<GObject*>{&r, &p, &q_}));
    r.sendBackward();
    p.sendToFront();
    EXPECT_EQ(order(), (std::vector<GObject*>{&r, &q_, &p}));
    r.sendForward();
    EXPECT_EQ(order(), (std::vector<GObject*>{&q_, &r, &p}));
    q_.sendBackward();
    // p passes r, the element just behind it, which turns q_, r, p into q_, p, r.
    p.sendBackward();
    EXPECT_EQ(order(), (std::vector<GObject*>{&q_, &p, &r}));
    GRect outside(1, 1);
    // An object without a parent has no stacking order to change, and a compound ignores an object
    // it does not hold. Only the create command of this rectangle is recorded.
    outside.sendToFront();
    compound.sendToBack(&outside);
    EXPECT_EQ(transcript.lines(), (Lines{"GObject.sendToBack(" + q(&r) + ")", "GObject.sendToFront(" + q(&p) + ")",
                                         "GObject.sendForward(" + q(&r) + ")", "GObject.sendBackward(" + q(&p) + ")",
                                         "GRect.create(" + q(&outside) + ", 1, 1)"}));
}

TEST_F(CompoundOfThree, BoundsReachEveryElementsFarSidesAndContainmentAsksEveryElement) {
    EXPECT_EQ(compound.getBounds(), GRectangle(0, 0, 30, 30));
    EXPECT_TRUE(compound.contains(14, 14));
    EXPECT_TRUE(compound.contains(25, 25));
    // (17, 5) is within the bounds but in the gap between q_, which ends at 15, and r, which
    // starts at 20. Containment therefore cannot be answered from the bounds.
    EXPECT_FALSE(compound.contains(17, 5));
    EXPECT_EQ(compound.toString(), "GCompound(...)");
    EXPECT_EQ(compound.getType(), "GCompound");
    compound.setLocation(100, 200);
    EXPECT_EQ(compound.getBounds(), GRectangle(100, 200, 30, 30));
    // The elements keep coordinates relative to the compound, so (114, 214) is tested as (14, 14),
    // which lies in q_.
    EXPECT_TRUE(compound.contains(114, 214));
    EXPECT_FALSE(compound.contains(14, 14));
}

TEST(GCompound, OneElementGivesThatElementsBoundsAndNoneGivesTheEmptyMarker) {
    GCompound compound;
    // The search starts with the smallest side at 1e20 and the largest at -1e20; with no element
    // to narrow them the size is -1e20 - 1e20 = -2e20. Callers can recognise the case by the
    // negative size.
    EXPECT_EQ(compound.getBounds(), GRectangle(1e20, 1e20, -2e20, -2e20));
    EXPECT_FALSE(compound.contains(0, 0));
    GOval oval(3, 4, 20, 10);
    compound.add(&oval);
    EXPECT_EQ(compound.getBounds(), GRectangle(3, 4, 20, 10));
    compound.remove(&oval);
}

TEST_F(CompoundOfThree, RemovingTakesElementsOutAndClearsTheirParent) {
    Transcript transcript;
    EXPECT_EQ(p.getParent(), &compound);
    GRect stranger(1, 1);
    // Removing an object the compound does not hold is no error, and no command is sent for it.
    compound.remove(&stranger);
    EXPECT_EQ(compound.elementCount(), 3);
    EXPECT_EQ(compound.indexOf(&stranger), -1);
    EXPECT_EQ(compound.indexOf(&r), 2);
    compound.remove(&q_);
    EXPECT_EQ(q_.getParent(), nullptr);
    EXPECT_EQ(order(), (std::vector<GObject*>{&p, &r}));
    // With q_ gone only the indexes 0 and 1 are left. The two calls report a bad index with
    // different messages.
    EXPECT_EQ(errorOf([&] { compound.removeAt(2); }), "Selection index out of range");
    EXPECT_EQ(errorOf([&] { compound.elementAt(-1); }), "get: index out of range");
    compound.removeAll();
    EXPECT_EQ(compound.elementCount(), 0);
    EXPECT_EQ(p.getParent(), nullptr);
    EXPECT_EQ(r.getParent(), nullptr);
    // removeAll sends one remove for each element still held, from the back to the front.
    EXPECT_EQ(transcript.lines(), (Lines{"GRect.create(" + q(&stranger) + ", 1, 1)", "GObject.remove(" + q(&q_) + ")",
                                         "GObject.remove(" + q(&p) + ")", "GObject.remove(" + q(&r) + ")"}));
}

TEST(GCompound, AddingSendsTheCompoundAndTheObjectAndMovesItFirstWhenAsked) {
    Transcript transcript;
    GCompound compound;
    GRect rect(1, 1);
    compound.add(&rect, 7, 8);
    EXPECT_EQ(rect.getParent(), &compound);
    // The location is sent before the add, so the object is already in its place when it joins the
    // compound.
    EXPECT_EQ(transcript.lines(),
              (Lines{"GCompound.create(" + q(&compound) + ")", "GRect.create(" + q(&rect) + ", 1, 1)",
                     "GObject.setLocation(" + q(&rect) + ", 7, 8)",
                     "GCompound.add(" + q(&compound) + ", " + q(&rect) + ")"}));
    compound.remove(&rect);
}

TEST(GCompound, AddRefusesANullPointerItselfAHolderOfItAndNestingDeeperThanTheBackEndDraws) {
    Transcript transcript;
    GCompound outer;
    GCompound inner;
    outer.add(&inner);
    EXPECT_EQ(errorOf([&] { outer.add(nullptr); }), "add: The object is a null pointer");
    EXPECT_EQ(errorOf([&] { outer.add(&outer); }), "add: A compound cannot hold itself, nor a compound that holds it");
    // The outer compound holds the inner one, so this add would close a circle, and drawing or
    // searching the elements would never end.
    EXPECT_EQ(errorOf([&] { inner.add(&outer); }), "add: A compound cannot hold itself, nor a compound that holds it");
    // A chain of 1000 compounds is the deepest the back end draws; one more level is refused unsent.
    std::vector<std::unique_ptr<GCompound>> chain;
    chain.push_back(std::make_unique<GCompound>());
    for (int level = 2; level <= 1000; level++) {
        chain.push_back(std::make_unique<GCompound>());
        // The new compound goes into the one before it, so the chain grows by a level each time.
        // The pointers stay valid when the vector grows, because it moves the owners and not the
        // compounds.
        chain[chain.size() - 2]->add(chain.back().get());
    }
    GCompound oneTooMany;
    EXPECT_EQ(errorOf([&] { chain.back()->add(&oneTooMany); }), "add: Compounds can be nested at most 1000 deep");
    EXPECT_EQ(transcript.lines().back(), "GCompound.create(" + q(&oneTooMany) + ")") << "refused unsent";
    // The chain is taken apart link by link from the deepest level, so the compounds are no longer
    // nested when they are destroyed.
    for (std::size_t i = chain.size() - 1; i > 0; i--) chain[i - 1]->remove(chain[i].get());
    outer.remove(&inner);
}

TEST(GCompound, AnObjectDestroyedInsideLeavesItAndADestroyedCompoundLetsGo) {
    GCompound compound;
    {
        GRect temporary(1, 1);
        compound.add(&temporary);
    }
    // The rectangle took itself out when it was destroyed; otherwise the compound would be left
    // with a pointer to an object that is gone.
    EXPECT_EQ(compound.elementCount(), 0);
    GRect survivor(1, 1);
    {
        GCompound inner;
        inner.add(&survivor);
    }
    EXPECT_EQ(survivor.getParent(), nullptr);
    // If the destroyed compound had not cleared the parent, this call would follow a dangling
    // pointer.
    survivor.sendToFront();
}

}  // namespace
