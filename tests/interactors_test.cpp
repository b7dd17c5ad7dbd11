/*
 * Checks what the interactor classes send to the back end and how they read its answers, with a
 * scripted transcript in the back end's place. A script pairs the start of an expected command
 * with the lines to answer it, which may include events ahead of the reply. The calls under test
 * then run, and the commands sent are compared as exact text, in order. Where the transcript is
 * made matters: commands sent before it, such as the creation of a control declared above it, are
 * not among its lines. Ids differ between objects, so expected lines are built from the live
 * objects.
 */
#include "graphics/interactors.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/events.h"
#include "graphics/shapes.h"
#include "graphics/window.h"
#include "internal/protocol/event_queue.h"
#include "internal/protocol/ids.h"
#include "support/error_of.h"
#include "support/transcript.h"

namespace {

using Lines = std::vector<std::string>;

// The line the back end sends when a person uses the interactor.
std::string fired(const GObject& gobj, const std::string& command, double time) {
    // The command goes in as it stands, without escaping, so callers pass plain words. Whole times
    // print without a decimal point: a time of 1 ends the line with ", 1)".
    std::ostringstream line;
    line << "send event:actionPerformed(" << q(&gobj) << ", \"" << command << "\", " << time << ")";
    return line.str();
}

TEST(Interactors, EachConstructorSendsItsCreateCommandAndTheDestructorDeletesIt) {
    Transcript transcript;
    // Declared outside the block because the delete commands are sent at its closing brace, and
    // the comparison has to come after them.
    Lines expected;
    {
        // A quote travels as the octal escape \042 and a tab as \t. The backwards slider shows
        // that its limits and value are sent as given: 10, -10 and 99 are neither swapped nor
        // clamped. The constructors without arguments send their defaults, 0 to 100 at 50 for a
        // slider and 10 for a text field.
        GButton button("Go \"now\"");
        GCheckBox box("Tick\tme");
        GSlider slider(0, 255, 128);
        GSlider plain;
        GSlider backwards(10, -10, 99);
        GTextField field(20);
        GTextField narrow;
        GChooser chooser;
        expected = {"GButton.create(" + q(&button) + ", \"Go \\042now\\042\")",
                    "GCheckBox.create(" + q(&box) + ", \"Tick\\tme\")",
                    "GSlider.create(" + q(&slider) + ", 0, 255, 128)",
                    "GSlider.create(" + q(&plain) + ", 0, 100, 50)",
                    "GSlider.create(" + q(&backwards) + ", 10, -10, 99)",
                    "GTextField.create(" + q(&field) + ", 20)",
                    "GTextField.create(" + q(&narrow) + ", 10)",
                    "GChooser.create(" + q(&chooser) + ")"};
        const GObject* made[] = {&button, &box, &slider, &plain, &backwards, &field, &narrow, &chooser};
        for (const GObject* gobj : made) {
            EXPECT_EQ(sourceTable().get(idOf(gobj)), gobj) << "action events find it";
        }
        // Destroyed in the reverse order of their making.
        for (auto gobj = std::rbegin(made); gobj != std::rend(made); ++gobj) {
            // The id has to be taken here, while the object still exists; after the block its
            // pointer would dangle.
            expected.push_back("GObject.delete(" + q(*gobj) + ")");
        }
    }
    EXPECT_EQ(transcript.lines(), expected);
    EXPECT_EQ(transcript.errors(), "");
}

TEST(Interactors, ATextFieldIsFromOneToAThousandCharactersWide) {
    Transcript transcript;
    // 0 and 1001 lie just outside the two ends of the range; the others are far outside it.
    for (int width : {0, -3, 1001, 2000000000}) {
        EXPECT_EQ(errorOf([&] { GTextField field(width); }),
                  "GTextField: a text field is from 1 to 1000 characters wide, not " + std::to_string(width));
    }
    // With a start position of 0, rfind can match only at the beginning of the line, so npos means
    // that the line is no create command. The width is thus checked before anything is sent, and a
    // refused field leaves nothing behind in the back end.
    for (const std::string& line : transcript.lines()) {
        EXPECT_EQ(line.rfind("GTextField.create(", 0), std::string::npos) << "refused unsent";
    }
    // The upper limit itself is allowed: an error thrown here would fail the test.
    GTextField widest(1000);
}

TEST(Interactors, TypesTextFormsAndStartingActionCommandsFollowTheKind) {
    GButton button("Random");
    GCheckBox box("Filled");
    GSlider slider(-5, 255, 0);
    GTextField field(12);
    GChooser chooser;
    struct Case {
        // A reference, so that the calls below reach the overrides of the actual control. The
        // controls are declared before the loop and outlive the cases.
        const GInteractor& interactor;
        std::string type;
        std::string text;
        std::string actionCommand;
    };
    // A button and a check box start with their label as action command, the other three with an
    // empty one. The slider's text gives its limits, -5 and 255, but not its value 0.
    for (const Case& c :
         {Case{button, "GButton", "GButton(\"Random\")", "Random"},
          Case{box, "GCheckBox", "GCheckBox(\"Filled\")", "Filled"}, Case{slider, "GSlider", "GSlider(-5, 255)", ""},
          Case{field, "GTextField", "GTextField(12)", ""}, Case{chooser, "GChooser", "GChooser()", ""}}) {
        EXPECT_EQ(c.interactor.getType(), c.type);
        EXPECT_EQ(c.interactor.toString(), c.text);
        EXPECT_EQ(c.interactor.getActionCommand(), c.actionCommand) << c.type;
        EXPECT_EQ(c.interactor.getLocation(), GPoint(0, 0));
        EXPECT_TRUE(c.interactor.isVisible());
    }
}

TEST(Interactors, TheActionCommandIsStoredAndSentEscaped) {
    GButton button("OK");
    Transcript transcript;
    // The getter gives back the raw text while the command carries it escaped. An empty command is
    // sent as well, not skipped, so the back end also learns that it was cleared.
    button.setActionCommand("say \"hi\"\tnow");
    EXPECT_EQ(button.getActionCommand(), "say \"hi\"\tnow");
    button.setActionCommand("");
    EXPECT_EQ(button.getActionCommand(), "");
    EXPECT_EQ(transcript.lines(), (Lines{"GInteractor.setActionCommand(" + q(&button) + ", \"say \\042hi\\042\\tnow\")",
                                         "GInteractor.setActionCommand(" + q(&button) + ", \"\")"}));
}

TEST(Interactors, BoundsAreTheLocationWithTheSizeTheBackEndGivesEachTimeItIsAsked) {
    GWindow gw(false);
    GButton button("OK");
    // Six questions get six answers, the last two malformed. The size changes from 80 to 96.5
    // between the first and second, which a size remembered by the library would miss.
    Transcript transcript({"expect GInteractor.getSize(", "reply GDimension(80, 24)", "expect GInteractor.getSize(",
                           "reply GDimension(96.5, 24)", "expect GInteractor.getSize(", "reply GDimension(96.5, 24)",
                           "expect GInteractor.getSize(", "reply GDimension(96.5, 24)", "expect GInteractor.getSize(",
                           "reply no object 0x1", "expect GInteractor.getSize(", "reply GDimension(1)"});
    gw.add(&button, 10, 20);
    EXPECT_EQ(button.getBounds(), GRectangle(10, 20, 80, 24));
    EXPECT_EQ(button.getSize(), GDimension(96.5, 24));
    // The button now spans x from 10 to 106.5 and y from 20 to 44. The point (106, 43.5) is just
    // inside, while x = 106.5 lies on the right edge, which does not count as inside.
    EXPECT_TRUE(button.contains(106, 43.5));
    EXPECT_FALSE(button.contains(GPoint(106.5, 30)));
    // An error text in place of a size fails at its first word, and a size with one number fails
    // at the bracket where the comma belongs. Both surface as errors instead of a made-up size.
    EXPECT_EQ(errorOf([&] { button.getBounds(); }), "Found \"no\" when expecting \"GDimension\"");
    EXPECT_EQ(errorOf([&] { button.getWidth(); }), "Found \")\" when expecting \",\"");
    gw.remove(&button);
    Lines lines = transcript.lines();
    std::string id = q(&button);
    std::string size = "GInteractor.getSize(" + id + ")";
    // One location, one add, six size questions and one remove. No command asks for the location:
    // the bounds take it from what the library itself holds.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "GObject.setLocation(" + id + ", 10, 20)");
    EXPECT_EQ(lines[1], "GCompound.add(" + inQuotes(firstId(lines[1])) + ", " + id + ")");
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end() - 1), (Lines{size, size, size, size, size, size}));
    EXPECT_EQ(lines[8], "GObject.remove(" + id + ")");
    EXPECT_EQ(transcript.errors(), "");
}

TEST(Interactors, MovingAndHidingSendTheCommonObjectCommands) {
    GCheckBox box("Tick");
    Transcript transcript;
    box.setLocation(5, 6);
    // A move is sent as the new absolute location: (5, 6) moved by (1, 1) goes out as 6, 7.
    box.move(1, 1);
    box.setVisible(false);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.getLocation(), GPoint(6, 7));
    box.setColor("RED");
    std::string id = q(&box);
    EXPECT_EQ(transcript.lines(),
              (Lines{"GObject.setLocation(" + id + ", 5, 6)", "GObject.setLocation(" + id + ", 6, 7)",
                     "GObject.setVisible(" + id + ", false)", "GObject.setColor(" + id + ", \"#FF0000\")"}));
}

TEST(Interactors, GoIntoAWindowsRegionsByTheirIds) {
    Transcript transcript;
    GWindow gw(false);
    GButton button("Go");
    gw.addToRegion(&button, "EAST");
    gw.removeFromRegion(&button, "EAST");
    Lines lines = transcript.lines();
    // Making the window sends two lines, and its id is read from the second. The button's creation
    // comes third because the transcript was started before both.
    ASSERT_EQ(lines.size(), 5u);
    std::string w = inQuotes(firstId(lines[1]));
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end()),
              (Lines{"GButton.create(" + q(&button) + ", \"Go\")",
                     "GWindow.addToRegion(" + w + ", " + q(&button) + ", \"EAST\")",
                     "GWindow.removeFromRegion(" + w + ", " + q(&button) + ", \"EAST\")"}));
}

TEST(GCheckBox, AsksTheBackEndWhetherItIsTickedAndTicksItOnRequest) {
    GCheckBox box("Tick");
    // Each call asks again, and a reply other than the exact text counts as unticked without
    // raising an error, unlike a slider's value.
    Transcript transcript({"expect GCheckBox.isSelected(", "reply true", "expect GCheckBox.isSelected(", "reply false",
                           "expect GCheckBox.isSelected(", "reply True", "expect GCheckBox.isSelected(",
                           "reply no check box 0x1"});
    EXPECT_TRUE(box.isSelected());
    EXPECT_FALSE(box.isSelected());
    EXPECT_FALSE(box.isSelected()) << "only the exact text true is true";
    EXPECT_FALSE(box.isSelected()) << "an error text is not true either";
    box.setSelected(true);
    box.setSelected(false);
    std::string asked = "GCheckBox.isSelected(" + q(&box) + ")";
    EXPECT_EQ(transcript.lines(), (Lines{asked, asked, asked, asked, "GCheckBox.setSelected(" + q(&box) + ", true)",
                                         "GCheckBox.setSelected(" + q(&box) + ", false)"}));
    EXPECT_EQ(transcript.errors(), "");
}

TEST(GSlider, AsksForItsValueAndSetsItWithTheSameCommandAndASecondArgument) {
    GSlider slider(0, 255, 128);
    Transcript transcript({"expect GSlider.getValue(", "reply 200", "expect GSlider.getValue(", "reply -3",
                           "expect GSlider.getValue(", "reply no slider 0x1", "expect GSlider.getValue(",
                           "reply 12.5"});
    // The reply is not held to the slider's limits: -3 comes back although the range is 0 to 255,
    // and -1000 is likewise sent unchanged below. Text that is not an integer raises an error that
    // quotes it; 12.5 is not rounded.
    EXPECT_EQ(slider.getValue(), 200);
    EXPECT_EQ(slider.getValue(), -3);
    EXPECT_EQ(errorOf([&] { slider.getValue(); }), "stringToInteger: Illegal integer format (no slider 0x1)");
    EXPECT_EQ(errorOf([&] { slider.getValue(); }), "stringToInteger: Illegal integer format (12.5)");
    slider.setValue(7);
    slider.setValue(-1000);
    std::string asked = "GSlider.getValue(" + q(&slider) + ")";
    EXPECT_EQ(transcript.lines(), (Lines{asked, asked, asked, asked, "GSlider.getValue(" + q(&slider) + ", 7)",
                                         "GSlider.getValue(" + q(&slider) + ", -1000)"}));
    EXPECT_EQ(transcript.errors(), "");
}

TEST(GTextField, ReturnsTheTypedTextUnchangedAndSendsNewTextEscaped) {
    GTextField field(16);
    // One space separates "reply" from the text, so the second space belongs to the answer and
    // must survive, as must the trailing one. The two backslashes in the script come back as one.
    Transcript transcript({"expect GTextField.getText(", "reply  two  spaces, \"quotes\" and a \\\\ ",
                           "expect GTextField.getText(", "reply "});
    EXPECT_EQ(field.getText(), " two  spaces, \"quotes\" and a \\ ");
    EXPECT_EQ(field.getText(), "");
    // The newline is escaped too, which keeps the command on a single line.
    field.setText("Tab\there \"quoted\"\n");
    field.setText("");
    std::string asked = "GTextField.getText(" + q(&field) + ")";
    EXPECT_EQ(transcript.lines(),
              (Lines{asked, asked, "GTextField.setText(" + q(&field) + ", \"Tab\\there \\042quoted\\042\\n\")",
                     "GTextField.setText(" + q(&field) + ", \"\")"}));
    EXPECT_EQ(transcript.errors(), "");
}

TEST(GChooser, AddsAndChoosesItemsEscapedAndReturnsTheChosenOneUnchanged) {
    GChooser chooser;
    Transcript transcript({"expect GChooser.getSelectedItem(", "reply Serif \"bold\"",
                           "expect GChooser.getSelectedItem(", "reply "});
    chooser.addItem("Serif \"bold\"");
    chooser.addItem("Sans\tSerif");
    chooser.setSelectedItem("Serif \"bold\"");
    // The quotes arrive bare in the reply and come back as they are, whereas the commands carry
    // them as \042. An empty reply gives an empty string, not an error.
    EXPECT_EQ(chooser.getSelectedItem(), "Serif \"bold\"");
    EXPECT_EQ(chooser.getSelectedItem(), "");
    std::string id = q(&chooser);
    EXPECT_EQ(transcript.lines(),
              (Lines{"GChooser.addItem(" + id + ", \"Serif \\042bold\\042\")",
                     "GChooser.addItem(" + id + ", \"Sans\\tSerif\")",
                     "GChooser.setSelectedItem(" + id + ", \"Serif \\042bold\\042\")",
                     "GChooser.getSelectedItem(" + id + ")", "GChooser.getSelectedItem(" + id + ")"}));
    EXPECT_EQ(transcript.errors(), "");
}

// Two buttons and a slider below the canvas and a text field above it, as a program would set them up.
class OneWindowOfControls : public testing::Test {
protected:
    // This runs before a test makes its transcript, so none of these commands show up in its
    // lines. The cancel button keeps its label as command, while the slider and the field would
    // otherwise fire with an empty one.
    OneWindowOfControls() {
        ok.setActionCommand("ok");
        slider.setActionCommand("slide");
        field.setActionCommand("enter");
        gw.addToRegion(&ok, "SOUTH");
        gw.addToRegion(&cancel, "SOUTH");
        gw.addToRegion(&slider, "SOUTH");
        gw.addToRegion(&field, "NORTH");
    }

    // Members are destroyed in reverse order, so the window outlives the controls placed in its
    // regions.
    GWindow gw{false};
    GButton ok{"OK"};
    GButton cancel{"Cancel"};
    GSlider slider{0, 10, 5};
    GTextField field{8};
};

TEST_F(OneWindowOfControls, EachActionEventNamesTheInteractorThatFiredItAndItsCommand) {
    // All four events arrive in answer to a single wait. The first call takes one and the rest
    // stay queued, which is why the lines at the end hold only one waitForEvent for four events.
    Transcript transcript({"expect GEvent.waitForEvent(", fired(cancel, "Cancel", 1), fired(slider, "slide", 2),
                           fired(field, "enter", 3), fired(ok, "ok", 4), "reply ", "expect GSlider.getValue(",
                           "reply 8", "expect GTextField.getText(", "reply hello"});
    struct Case {
        const GInteractor* source;
        std::string actionCommand;
        double time;
    };
    for (const Case& c :
         {Case{&cancel, "Cancel", 1}, Case{&slider, "slide", 2}, Case{&field, "enter", 3}, Case{&ok, "ok", 4}}) {
        GActionEvent e = waitForEvent(ACTION_EVENT);
        EXPECT_EQ(e.getEventType(), ACTION_PERFORMED);
        // The source is the very object the program made, not a copy, so comparing addresses is
        // enough to tell the controls apart.
        EXPECT_EQ(e.getSource(), c.source) << c.actionCommand;
        EXPECT_EQ(e.getActionCommand(), c.actionCommand);
        EXPECT_EQ(e.getActionCommand(), c.source->getActionCommand());
        EXPECT_EQ(e.getEventTime(), c.time);
        // What a program does with each: the comparison it writes, and the question it then asks.
        if (e.getSource() == &slider) {
            EXPECT_EQ(slider.getValue(), 8);
        } else if (e.getSource() == &field) {
            EXPECT_EQ(field.getText(), "hello");
        }
    }
    EXPECT_EQ(transcript.lines(), (Lines{"GEvent.waitForEvent(16)", "GSlider.getValue(" + q(&slider) + ")",
                                         "GTextField.getText(" + q(&field) + ")"}));
    EXPECT_EQ(transcript.errors(), "");
}

TEST(ActionEvents, AnEventWaitingForAnInteractorDestroyedSinceHasANullSource) {
    GButton kept("Kept");
    auto gone = std::make_unique<GButton>("Gone");
    // The events come in while the width is being asked for, so they are queued without being
    // taken. That puts all three in the queue before the button is destroyed.
    Transcript transcript({"expect GInteractor.getSize(", fired(*gone, "Gone", 1), fired(kept, "Kept", 2),
                           fired(*gone, "Gone", 3), "reply GDimension(60, 20)"});
    EXPECT_EQ(kept.getWidth(), 60);
    ASSERT_EQ(eventQueue().size(), 3);
    // The id is copied first because it cannot be asked of the object after the reset.
    std::string goneId = idOf(gone.get());
    gone.reset();
    EXPECT_EQ(sourceTable().get(goneId), nullptr);

    struct Case {
        const GObject* source;
        std::string actionCommand;
        double time;
    };
    // Events of the destroyed button are neither dropped nor reordered, and they keep their
    // command and time. Only the source is null, so a program must check it before using it.
    for (const Case& c : {Case{nullptr, "Gone", 1}, Case{&kept, "Kept", 2}, Case{nullptr, "Gone", 3}}) {
        GActionEvent e = getNextEvent(ACTION_EVENT);
        EXPECT_TRUE(e.isValid());
        EXPECT_EQ(e.getSource(), c.source) << c.time;
        EXPECT_EQ(e.getActionCommand(), c.actionCommand);
        EXPECT_EQ(e.getEventTime(), c.time);
    }
    EXPECT_TRUE(eventQueue().isEmpty());
    EXPECT_EQ(transcript.lines(),
              (Lines{"GInteractor.getSize(" + q(&kept) + ")", "GObject.delete(" + inQuotes(goneId) + ")"}));
}

TEST(ActionEvents, DestroyingAnObjectThatFiresNothingLeavesTheWaitingEventsAsTheyWere) {
    GButton button("Go");
    Transcript transcript({"expect GInteractor.getSize(", fired(button, "Go", 1),
                           "send event:mouseClicked(\"0x1\", 2, 0, 3, 4)", "reply GDimension(1, 1)"});
    // Called for its side effect: both events are queued ahead of the reply. The rectangle made
    // and destroyed next must not disturb them.
    button.getSize();
    { GRect rect(1, 1); }
    ASSERT_EQ(eventQueue().size(), 2);
    // Events are picked by kind, and the action event still finds its live source.
    GActionEvent first = getNextEvent(ACTION_EVENT);
    EXPECT_EQ(first.getSource(), &button);
    EXPECT_EQ(getNextEvent(MOUSE_EVENT).toString(), "GMouseEvent:MOUSE_CLICKED(3, 4)");
    transcript.lines();
}

}  // namespace
