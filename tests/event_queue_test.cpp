/*
 * Checks how event lines from the back end become typed events, and what the library does on the
 * way. A line with the event: prefix may arrive while the library waits for a reply; it is
 * decoded, its action is carried out, and the event is queued until getNextEvent or waitForEvent
 * takes it. Tests of decoding alone skip the script and pass a line to eventFrom or decodeEvent.
 * The Events fixture supplies a window and its id, learned before a test opens its own Transcript
 * so that the lookup's command stays out of the expected lines. The last two tests run separate
 * programs against a FakeBackEnd, because what they check ends the process.
 */
#include "graphics/events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/shapes.h"
#include "graphics/timer.h"
#include "graphics/window.h"
#include "internal/graphics/protocol_values.h"
#include "internal/protocol/event_queue.h"
#include "internal/protocol/graphics_commands.h"
#include "internal/protocol/ids.h"
#include "support/error_of.h"
#include "support/fake_backend.h"
#include "support/process.h"
#include "support/transcript.h"

namespace {

using Lines = std::vector<std::string>;

// The event a line of the back end's stands for, as the program takes it.
GEvent eventFrom(const std::string& line) {
    // The line comes without the event: prefix that a scripted send carries. A parse error passes
    // straight through to the caller.
    return eventOf(parseEvent(line));
}

// Ids of windows and timers are their private records' addresses; they show in the commands they send.
std::string windowId(GWindow& gw) {
    // The transcript lives just for this call and catches the focus command, whose first id is the
    // window's. With nothing sent, at(0) throws instead of giving a wrong id.
    Transcript transcript;
    gw.requestFocus();
    return firstId(transcript.lines().at(0));
}

// Works as windowId does, with stop as the command that names the timer. The timer is therefore
// not running afterwards, which matters to tests that wait for its ticks.
std::string timerId(GTimer& timer) {
    Transcript transcript;
    timer.stop();
    return firstId(transcript.lines().at(0));
}

// Members are initialised in the order they are declared, so gw must stay above id, which is
// computed from it. GoogleTest builds a new fixture for each test, so one test may close the
// window without harming the next.
class Events : public ::testing::Test {
protected:
    GWindow gw{false};
    std::string id = windowId(gw);
};

// The fields after the id are time, modifiers, x and y, in that order; 12.5, 0, 10 and 20 differ,
// so a mix-up would show.
TEST_F(Events, AMouseLineForAKnownWindowQueuesTheEventWithEveryField) {
    // The event line comes before the empty reply, so it is queued while getNextEvent is still
    // reading its answer.
    Transcript transcript({"expect GEvent.getNextEvent(",
                           "send event:mousePressed(" + inQuotes(id) + ", 12.5, 0, 10, 20)", "reply "});
    GMouseEvent e = getNextEvent(MOUSE_EVENT);
    EXPECT_TRUE(e.isValid());
    EXPECT_EQ(e.getEventType(), MOUSE_PRESSED);
    EXPECT_EQ(e.getGWindow(), gw);
    EXPECT_EQ(e.getX(), 10);
    EXPECT_EQ(e.getY(), 20);
    EXPECT_EQ(e.getEventTime(), 12.5);
    EXPECT_EQ(e.getModifiers(), 0);
    // 256 is the value of MOUSE_EVENT, sent as a decimal number.
    EXPECT_EQ(transcript.lines(), (Lines{"GEvent.getNextEvent(256)"}));
}

// The name before the parenthesis decides both the class and the type of the event, and the two
// loops cover the two field layouts.
TEST_F(Events, EveryMouseAndKeyNameGivesItsType) {
    struct Case {
        const char* name;
        int type;
    };
    for (Case c : {Case{"mouseClicked", MOUSE_CLICKED}, Case{"mousePressed", MOUSE_PRESSED},
                   Case{"mouseReleased", MOUSE_RELEASED}, Case{"mouseMoved", MOUSE_MOVED},
                   Case{"mouseDragged", MOUSE_DRAGGED}}) {
        GEvent e = eventFrom(std::string(c.name) + "(" + inQuotes(id) + ", 1, 2, 3, 4)");
        EXPECT_EQ(e.getEventClass(), MOUSE_EVENT) << c.name;
        EXPECT_EQ(e.getEventType(), c.type) << c.name;
        EXPECT_EQ(GMouseEvent(e).getGWindow(), gw) << c.name;
    }
    for (Case c : {Case{"keyPressed", KEY_PRESSED}, Case{"keyReleased", KEY_RELEASED}, Case{"keyTyped", KEY_TYPED}}) {
        // Key lines carry time, modifiers, character and key code. Character 97 is a and code 65
        // is the key, so swapping the last two fields would fail here.
        GKeyEvent e = eventFrom(std::string(c.name) + "(" + inQuotes(id) + ", 1.5, 2, 97, 65)");
        EXPECT_EQ(e.getEventType(), c.type) << c.name;
        EXPECT_EQ(e.getGWindow(), gw) << c.name;
        EXPECT_EQ(e.getKeyChar(), 'a') << c.name;
        EXPECT_EQ(e.getKeyCode(), 65) << c.name;
        EXPECT_EQ(e.getModifiers(), 2) << c.name;
        EXPECT_EQ(e.getEventTime(), 1.5) << c.name;
    }
}

// A wheel line is a mouse line with a sixth field, the rotation, which may be negative and
// fractional.
TEST_F(Events, AWheelLineGivesAMouseEventWithHowFarTheWheelTurned) {
    GMouseEvent e = eventFrom("mouseWheelMoved(" + inQuotes(id) + ", 7, 64, 30, 40, -1.5)");
    EXPECT_EQ(e.getEventType(), MOUSE_WHEEL_MOVED);
    EXPECT_EQ(e.getGWindow(), gw);
    EXPECT_EQ(e.getX(), 30);
    EXPECT_EQ(e.getY(), 40);
    EXPECT_EQ(e.getWheelRotation(), -1.5);
    // The modifiers field is 64, the bit for the shift key.
    EXPECT_TRUE(e.isShiftDown());
    EXPECT_EQ(e.toString(), "GMouseEvent:MOUSE_WHEEL_MOVED(30, 40, -1.5)");
    // Kept as a GEvent, as the queue keeps it, it loses nothing.
    GEvent stored = e;
    EXPECT_EQ(GMouseEvent(stored).getWheelRotation(), -1.5);
    // Every other mouse event turned the wheel by nothing.
    EXPECT_EQ(GMouseEvent(eventFrom("mouseMoved(" + inQuotes(id) + ", 1, 0, 3, 4)")).getWheelRotation(), 0);
    // A default-constructed event holds nothing to read, so the getter raises an error and does
    // not answer 0, which would look like a real rotation.
    EXPECT_EQ(errorOf([] { GMouseEvent().getWheelRotation(); }), "getWheelRotation: Event is not valid");
}

// These calls query the back end directly and take their answers from the reply, so none of them
// touches the event queue.
TEST_F(Events, KeysButtonsAndTheMouseAreAskedAboutWithoutWaitingForAnEvent) {
    Transcript transcript({"expect GEvent.isKeyDown(", "reply true", "expect GEvent.isKeyDown(", "reply false",
                           "expect GEvent.isKeyDown(", "reply True", "expect GEvent.isMouseButtonDown(", "reply true",
                           "expect GWindow.getMouseLocation(", "reply GPoint(12, -3.5)",
                           "expect GWindow.getMouseLocation(", "reply GPoint(1, 2)", "expect GWindow.getMouseLocation(",
                           "reply GPoint(7, 8)", "expect GWindow.getMouseLocation(", "reply no such window"});
    EXPECT_TRUE(isKeyDown(LEFT_ARROW_KEY));
    // A letter is asked about by its key, in either case.
    EXPECT_FALSE(isKeyDown('a'));
    // Both letters are sent as key code 65. The reply here is True with a capital, which does not
    // match true and so reads as false.
    EXPECT_FALSE(isKeyDown('A'));
    EXPECT_TRUE(isMouseButtonDown(RIGHT_BUTTON));
    // The bad button is refused before anything is sent: the lines below hold one
    // isMouseButtonDown command, the one for RIGHT_BUTTON, which is 3.
    EXPECT_EQ(errorOf([] { isMouseButtonDown(7); }),
              "isMouseButtonDown: the button is LEFT_BUTTON, MIDDLE_BUTTON or RIGHT_BUTTON, not 7");
    EXPECT_EQ(gw.getMouseLocation(), GPoint(12, -3.5));
    // Each getter sends its own location query and keeps one coordinate: x from the reply
    // GPoint(1, 2), then y from GPoint(7, 8). A pair read this way can therefore come from two
    // different moments.
    EXPECT_EQ(gw.getMouseX(), 1);
    EXPECT_EQ(gw.getMouseY(), 8);
    // A reply that is not a point is raised as an error with the reply as its message.
    EXPECT_EQ(errorOf([&] { gw.getMouseX(); }), "no such window");
    EXPECT_EQ(transcript.lines(),
              (Lines{"GEvent.isKeyDown(37)", "GEvent.isKeyDown(65)", "GEvent.isKeyDown(65)",
                     "GEvent.isMouseButtonDown(3)", "GWindow.getMouseLocation(" + inQuotes(id) + ")",
                     "GWindow.getMouseLocation(" + inQuotes(id) + ")", "GWindow.getMouseLocation(" + inQuotes(id) + ")",
                     "GWindow.getMouseLocation(" + inQuotes(id) + ")"}));
}

// A minus sign may be a token of its own, so - 1e3 reads as -1000 and - 5 as -5. Reading stops at
// the closing parenthesis, and what follows it is ignored.
TEST(EventDecoding, BlanksMayStandBetweenAnyTokensAndMinusSignsAlone) {
    GMouseEvent e = eventFrom("  mouseMoved ( \"0x0\" , - 1e3 , -2 , - 5 , -5 ) ignored after");
    EXPECT_EQ(e.getX(), -5);
    EXPECT_EQ(e.getY(), -5);
    EXPECT_EQ(e.getModifiers(), -2);
    EXPECT_EQ(e.getEventTime(), -1000);
}

// 353 is 256 + 97, so dropping everything above the low byte leaves 97, the letter a.
TEST(EventDecoding, OnlyTheLowByteOfTheKeyCharacterCounts) {
    GKeyEvent typed = eventFrom("keyTyped(\"0x1\", 0, 0, 353, 0)");
    EXPECT_EQ(typed.getKeyChar(), 'a');
    EXPECT_EQ(typed.toString(), "GKeyEvent:KEY_TYPED('a')");
}

// Key lines are checked for code and modifiers, and mouse lines for the buttons, which share the
// modifiers field with the keys.
TEST(EventDecoding, SpecialKeysAndModifiersAsTheBackEndWritesThemHaveNames) {
    struct Case {
        const char* line;
        int keyCode;
        bool shift, control, meta, alt;
    };
    // The third field is a sum of bits: 64 is shift, 128 is control, and 768 is 256 + 512, meta
    // and alt together. The arrows and paging keys come with character 0, so a program has to tell
    // them apart by their code.
    for (Case c : {Case{"keyPressed(\"0x0\", 1, 64, 0, 37)", LEFT_ARROW_KEY, true, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 128, 0, 112)", F1_KEY, false, true, false, false},
                   Case{"keyReleased(\"0x0\", 1, 768, 0, 123)", F12_KEY, false, false, true, true},
                   Case{"keyPressed(\"0x0\", 1, 0, 10, 10)", ENTER_KEY, false, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 0, 0, 38)", UP_ARROW_KEY, false, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 0, 0, 40)", DOWN_ARROW_KEY, false, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 0, 0, 39)", RIGHT_ARROW_KEY, false, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 0, 27, 27)", ESCAPE_KEY, false, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 0, 8, 8)", BACKSPACE_KEY, false, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 0, 127, 127)", DELETE_KEY, false, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 0, 9, 9)", TAB_KEY, false, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 0, 0, 36)", HOME_KEY, false, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 0, 0, 35)", END_KEY, false, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 0, 0, 33)", PAGE_UP_KEY, false, false, false, false},
                   Case{"keyPressed(\"0x0\", 1, 0, 0, 34)", PAGE_DOWN_KEY, false, false, false, false}}) {
        GKeyEvent e = eventFrom(c.line);
        EXPECT_EQ(e.getKeyCode(), c.keyCode) << c.line;
        EXPECT_EQ(e.isShiftDown(), c.shift) << c.line;
        EXPECT_EQ(e.isControlDown(), c.control) << c.line;
        EXPECT_EQ(e.isMetaDown(), c.meta) << c.line;
        EXPECT_EQ(e.isAltDown(), c.alt) << c.line;
    }
    // The text form stays the key code's: the left arrow prints as the character of its code.
    EXPECT_EQ(GKeyEvent(eventFrom("keyPressed(\"0x0\", 1, 64, 0, 37)")).toString(), "GKeyEvent:KEY_PRESSED('%')");

    // The button is read from the modifiers: 4096 is the right one. Below, 1088 is 1024 + 64, the
    // left button with shift, and 2560 is 2048 + 512, the middle button with alt.
    GMouseEvent rightClick = eventFrom("mouseClicked(\"0x0\", 1, 4096, 5, 6)");
    EXPECT_TRUE(rightClick.isRightButton());
    EXPECT_FALSE(rightClick.isLeftButton());
    EXPECT_FALSE(rightClick.isMiddleButton());
    GMouseEvent shiftDrag = eventFrom("mouseDragged(\"0x0\", 1, 1088, 5, 6)");
    EXPECT_TRUE(shiftDrag.isLeftButton());
    EXPECT_TRUE(shiftDrag.isShiftDown());
    EXPECT_FALSE(shiftDrag.isControlDown());
    GMouseEvent middle = eventFrom("mousePressed(\"0x0\", 1, 2560, 5, 6)");
    EXPECT_TRUE(middle.isMiddleButton());
    EXPECT_TRUE(middle.isAltDown());
    EXPECT_FALSE(middle.isMetaDown());
}

// Messages are compared in full, so rewording a scanner or conversion error breaks this table.
TEST(EventDecoding, MalformedLinesRaiseTheScannerOrConversionError) {
    struct Case {
        std::string line;
        std::string message;
    };
    // The error names the first token that does not fit, and the end of the line shows as an empty
    // token. A plus sign is not joined to its number as a minus is, so +1 fails on the plus alone.
    // 99999999999 is too large for a 32-bit int and gets the same message as text that is no
    // integer.
    for (const Case& c :
         {Case{"mousePressed \"0x1\", 1, 0, 1, 1)", "Found \"\"0x1\"\" when expecting \"(\""},
          Case{"mousePressed(\"0x1\" 1, 0, 1, 1)", "Found \"1\" when expecting \",\""},
          Case{"mousePressed(\"0x1\", 1, 0, 1, 1", "Found \"\" when expecting \")\""},
          Case{"keyTyped(\"0x1\", 1, 0, 97; 0)", "Found \";\" when expecting \",\""},
          Case{"windowResized(\"0x1\", 1]", "Found \"]\" when expecting \")\""},
          Case{"timerTicked(\"0x1\")", "Found \")\" when expecting \",\""},
          Case{"actionPerformed(\"0x1\", \"go\" 1)", "Found \"1\" when expecting \",\""},
          Case{"mouseMoved(\"0x1\", 1, 2.5, 1, 1)", "stringToInteger: Illegal integer format (2.5)"},
          Case{"mouseMoved(\"0x1\", +1, 0, 1, 1)", "stringToReal: Illegal floating-point format (+)"},
          Case{"mouseMoved(\"0x1\", x, 0, 1, 1)", "stringToReal: Illegal floating-point format (x)"},
          Case{"keyTyped(\"0x1\", 1, 0, 99999999999, 0)", "stringToInteger: Illegal integer format (99999999999)"},
          Case{"mouseMoved(\"0x1, 1, 0, 1, 1)", "TokenScanner found unterminated string"}}) {
        EXPECT_EQ(errorOf([&] { parseEvent(c.line); }), c.message) << c.line;
    }
}

// The bad line arrives while getScreenWidth waits for its reply, so the error leaves through that
// call although its own command was fine. No reply is scripted because the read ends at the bad
// line.
TEST(EventDecoding, AMalformedLineRaisesOutOfTheWaitingOperationAndQueuesNothing) {
    Transcript transcript({"expect GWindow.getScreenWidth()", "send event:windowResized(\"0x1\" 5)"});
    EXPECT_EQ(errorOf([] { getScreenWidth(); }), "Found \"5\" when expecting \",\"");
    EXPECT_TRUE(eventQueue().isEmpty());
    EXPECT_EQ(transcript.lines(), (Lines{"GWindow.getScreenWidth()"}));
}

// The prefix must match exactly: the junk line and the one starting with a capital Event: are
// skipped, so five lines before the reply leave three events.
TEST_F(Events, EventsArrivingBeforeAResultAreQueuedInArrivalOrder) {
    Transcript transcript({"expect GWindow.getScreenWidth()",
                           "send event:keyPressed(" + inQuotes(id) + ", 1, 0, 0, 10)", "send junk that is skipped",
                           "send event:mouseClicked(" + inQuotes(id) + ", 2, 0, 3, 4)", "send Event:notAnEvent",
                           "send event:windowResized(" + inQuotes(id) + ", 3)", "reply 800"});
    EXPECT_EQ(getScreenWidth(), 800);
    EXPECT_EQ(eventQueue().size(), 3);
    // A queued event is returned whatever its class: the mask asks for mouse events and a key
    // event comes out, since it arrived first. Key character 10 prints as octal 12.
    EXPECT_EQ(getNextEvent(MOUSE_EVENT).toString(), "GKeyEvent:KEY_PRESSED('\\12')");
    EXPECT_EQ(waitForEvent(KEY_EVENT).toString(), "GMouseEvent:MOUSE_CLICKED(3, 4)");
    GEvent third = getNextEvent(ACTION_EVENT);
    EXPECT_EQ(third.toString(), "GWindowEvent:WINDOW_RESIZED()");
    EXPECT_EQ(third.getEventTime(), 3);
    // Since events were waiting, the three calls above sent no command of their own.
    EXPECT_EQ(transcript.lines(), (Lines{"GWindow.getScreenWidth()"}));
}

// An unknown name is no error. It still takes a place in the queue, so a caller must be ready for
// an event of class 0.
TEST(EventQueue, AnUnknownEventNameQueuesAnEmptyEventThatGetNextEventReturns) {
    Transcript transcript({"expect GWindow.getScreenHeight()", "send event:somethingNew(1, 2)", "reply 600",
                           "expect GEvent.getNextEvent(", "reply "});
    getScreenHeight();
    ASSERT_EQ(eventQueue().size(), 1);
    GEvent queued = getNextEvent(MOUSE_EVENT);
    EXPECT_EQ(queued.getEventClass(), 0);
    EXPECT_EQ(queued.toString(), "GEvent(NULL)");
    // The queue is empty by now, so this call asks the back end. The mask is a sum, 256 + 32 =
    // 288, and a reply with no event before it gives an invalid event.
    GEvent nothing = getNextEvent(MOUSE_EVENT + KEY_EVENT);
    EXPECT_FALSE(nothing.isValid());
    EXPECT_EQ(nothing.getEventClass(), 0);
    EXPECT_EQ(transcript.lines(), (Lines{"GWindow.getScreenHeight()", "GEvent.getNextEvent(288)"}));
}

// The text of the reply does not matter: after an empty one and after x the queue is still empty,
// so the request goes out again. The third time an event precedes the reply and the loop ends. The
// mask is 256 + 128 = 384.
TEST_F(Events, WaitForEventAsksAgainUntilAnEventHasArrived) {
    Transcript transcript({"expect GEvent.waitForEvent(", "reply ", "expect GEvent.waitForEvent(", "reply x",
                           "expect GEvent.waitForEvent(", "send event:mouseReleased(" + inQuotes(id) + ", 9, 1, 5, 6)",
                           "reply "});
    GMouseEvent e = waitForEvent(MOUSE_EVENT + WINDOW_EVENT);
    EXPECT_EQ(e.getEventType(), MOUSE_RELEASED);
    EXPECT_EQ(e.getModifiers(), 1);
    EXPECT_EQ(transcript.lines(),
              (Lines{"GEvent.waitForEvent(384)", "GEvent.waitForEvent(384)", "GEvent.waitForEvent(384)"}));
}

// The request uses 512, a mask for clicks apart from the 256 of MOUSE_EVENT. The click is taken
// out of the queue, so a later getNextEvent will not see it.
TEST_F(Events, WaitForMouseClickAsksForClicksAndDiscardsTheEvent) {
    Transcript transcript({"expect GEvent.waitForEvent(", "send event:mouseClicked(" + inQuotes(id) + ", 1, 0, 1, 1)",
                           "reply "});
    waitForMouseClick();
    EXPECT_TRUE(eventQueue().isEmpty());
    EXPECT_EQ(transcript.lines(), (Lines{"GEvent.waitForEvent(512)"}));
}

// By the time the program holds the event, the close and delete commands have gone out and the id
// is out of the window table. The event still compares equal to gw, so it carries the window's
// record and does not depend on a later lookup.
TEST_F(Events, WindowClosedClosesAndDeletesTheWindowBeforeTheEventIsQueued) {
    Transcript transcript({"expect GEvent.waitForEvent(", "send event:windowClosed(" + inQuotes(id) + ", 77)",
                           "reply "});
    GWindowEvent e = waitForEvent(WINDOW_EVENT);
    EXPECT_EQ(e.getEventType(), WINDOW_CLOSED);
    EXPECT_EQ(e.getEventTime(), 77);
    EXPECT_EQ(e.getGWindow(), gw);
    EXPECT_EQ(windowTable().get(id), nullptr);
    EXPECT_EQ(transcript.lines(), (Lines{"GEvent.waitForEvent(128)", "GWindow.close(" + inQuotes(id) + ")",
                                         "GWindow.delete(" + inQuotes(id) + ")"}));
}

// Closing by the person can happen at any moment, so a program that goes on drawing must not fail:
// its calls are accepted and dropped. A window closed by the program itself raises errors, as the
// next test shows.
TEST_F(Events, AWindowThePersonClosedTakesNoMoreCommandsWhileItsQueriesStillAnswer) {
    Transcript transcript({"expect GEvent.waitForEvent(", "send event:windowClosed(" + inQuotes(id) + ", 77)",
                           "reply "});
    waitForEvent(WINDOW_EVENT);
    GRect box(1, 1);
    gw.add(&box);
    gw.drawLine(0, 0, 5, 5);
    gw.setTitle("Still drawing");
    gw.addToRegion(&box, "SOUTH");
    gw.clear();
    // Closing again is accepted too and sends no second delete, as the count at the end confirms.
    gw.close();
    EXPECT_EQ(gw.getTitle(), "Still drawing");
    // Checks each line sent: one that starts with GWindow. and names this window may be nothing
    // but its close or delete. Commands of the rectangle itself start otherwise and are allowed.
    for (const std::string& line : transcript.lines()) {
        EXPECT_EQ(line.rfind("GWindow.", 0) == 0 && line.find(inQuotes(id)) != std::string::npos &&
                      line != "GWindow.close(" + inQuotes(id) + ")" && line != "GWindow.delete(" + inQuotes(id) + ")",
                  false)
            << line;
    }
    // The lines are kept in one variable so that begin and end belong to the same vector.
    Lines lines = transcript.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GWindow.delete(" + inQuotes(id) + ")"), 1)
        << "deleted once, when the person's closing was heard";
}

// Here the program called close itself, so further use is a mistake worth reporting. Each message
// starts with the name of the method called.
TEST(EventQueue, AWindowTheProgramClosedRefusesEveryChangeWithAnErrorAndStillAnswersItsQueries) {
    Transcript transcript;
    GWindow gw(200, 100);
    gw.setTitle("Scores");
    gw.close();
    const std::string closed = ": The window was closed: the program called close on it, and a closed window "
                               "cannot be used again (make a new GWindow to draw in)";
    GRect box(1, 1);
    EXPECT_EQ(errorOf([&] { gw.add(&box); }), "add" + closed);
    EXPECT_EQ(errorOf([&] { gw.drawLine(0, 0, 1, 1); }), "drawLine" + closed);
    EXPECT_EQ(errorOf([&] { gw.setTitle("Again"); }), "setTitle" + closed);
    EXPECT_EQ(errorOf([&] { gw.close(); }), "close" + closed);
    // The mouse position has to be asked of the back end, so these two queries fail like the
    // changes do, while the title and width below are still answered.
    EXPECT_EQ(errorOf([&] { gw.getMouseX(); }), "getMouseX" + closed);
    EXPECT_EQ(errorOf([&] { gw.getMouseY(); }), "getMouseY" + closed);
    EXPECT_EQ(gw.getTitle(), "Scores");
    EXPECT_EQ(gw.getWidth(), 200);
}

// A timer exists but was never started, so waiting on would never end. The error names the
// function the program called, for the blocking and the non-blocking form alike.
TEST(EventQueue, AWaitForTimerEventsAloneWithNoTimerRunningIsAnErrorOnceTheBackEndHasAnsweredNothing) {
    Transcript transcript({"expect GEvent.waitForEvent(", "reply ", "expect GEvent.getNextEvent(", "reply ",
                           "expect GEvent.waitForEvent(", "reply "});
    GTimer timer(50);
    const std::string why = ": No timer event can come, because no timer is running: start a GTimer first "
                            "(timer.start())";
    EXPECT_EQ(errorOf([] { waitForEvent(TIMER_EVENT); }), "waitForEvent" + why);
    EXPECT_EQ(errorOf([] { getNextEvent(TIMER_EVENT); }), "getNextEvent" + why);
    // A mask of 0 could match no event and would wait for ever, so it gets an error of its own.
    EXPECT_EQ(errorOf([] { waitForEvent(0); }),
              "waitForEvent: The mask selects no class of events: give one, such as MOUSE_EVENT, or a sum of them, "
              "such as MOUSE_EVENT + KEY_EVENT");
}

// Decoding is kept apart from acting: decodeEvent returns the event together with an action for
// its caller to carry out.
TEST_F(Events, DecodingOnlyNamesTheActionAnEventCallsForAndCarriesNoneOut) {
    struct Case {
        std::string line;
        EventAction action;
        int type;
    };
    Transcript transcript;
    // An unknown id gives the same closeWindow action as a known one. lastWindowClosed is
    // recognised with or without arguments and has type 0, since it ends the program and is not an
    // event to hand out.
    for (const Case& c : {Case{"windowClosed(" + inQuotes(id) + ", 1)", EventAction::closeWindow, WINDOW_CLOSED},
                          Case{"windowClosed(\"0xdead\", 1)", EventAction::closeWindow, WINDOW_CLOSED},
                          Case{"lastWindowClosed", EventAction::endProgram, 0},
                          Case{"lastWindowClosed(" + inQuotes(id) + ", 1)", EventAction::endProgram, 0},
                          Case{"windowResized(" + inQuotes(id) + ", 1)", EventAction::none, WINDOW_RESIZED},
                          Case{"somethingNew", EventAction::none, 0}}) {
        DecodedEvent decoded = decodeEvent(c.line);
        EXPECT_EQ(decoded.action, c.action) << c.line;
        EXPECT_EQ(decoded.event.type, c.type) << c.line;
    }
    // The first case decoded the closing of this very window, yet its record is still in the table
    // and nothing was sent.
    EXPECT_EQ(windowTable().get(id), recordOf(gw));
    EXPECT_EQ(transcript.lines(), Lines{});
}

// An event may name something that no longer exists. It stays valid and keeps its plain fields,
// while the window, source or timer it refers to is null or refuses use.
TEST(EventQueue, EventsNamingUnknownIdsCarryNoRecordAndCloseNothing) {
    Transcript transcript;
    GWindowEvent closed = eventFrom("windowClosed(\"0xdead\", 1)");
    EXPECT_TRUE(closed.isValid());
    EXPECT_EQ(closed.toString(), "GWindowEvent:WINDOW_CLOSED()");
    GWindow none = closed.getGWindow();
    EXPECT_EQ(none, GWindow(nullptr));
    EXPECT_EQ(errorOf([&] { none.getWidth(); }), "getWidth: Window is not known");
    // The window is checked before the argument, so the message speaks of the window and not of
    // the null object.
    EXPECT_EQ(errorOf([&] { none.add(nullptr); }), "add: Window is not known");
    GMouseEvent mouse = eventFrom("mouseMoved(\"0xdead\", 1, 0, 2, 3)");
    EXPECT_EQ(mouse.getX(), 2);
    EXPECT_EQ(errorOf([&] { mouse.getGWindow().setTitle("x"); }), "setTitle: Window is not known");
    GActionEvent action = eventFrom("actionPerformed(\"0xdead\", \"go\", 1)");
    EXPECT_EQ(action.getSource(), nullptr);
    EXPECT_EQ(action.getActionCommand(), "go");
    GTimerEvent tick = eventFrom("timerTicked(\"0xdead\", 1)");
    EXPECT_EQ(tick.toString(), "GTimerEvent:TIMER_TICKED()");
    EXPECT_EQ(errorOf([&] { tick.getGTimer().start(); }), "start: Timer is not known");
    EXPECT_EQ(transcript.lines(), Lines{});
}

// The button must be created on the back end side first, because the source is found through its
// id.
TEST(EventQueue, ActionEventsFindTheirInteractorAndDecodeTheCommand) {
    GRect button(10, 10);
    backend::createGButton(&button, "Fire");
    // The command in the line is escaped as the back end writes it: \042 is a quote in octal and
    // \t a tab, and both must come back as single characters.
    std::string line = "actionPerformed(\"" + idOf(&button) + "\", \"say \\042hi\\042\\tnow\", 4.25)";
    Transcript transcript({"expect GEvent.getNextEvent(", "send event:" + scriptText(line), "reply "});
    GActionEvent e = getNextEvent(ACTION_EVENT);
    EXPECT_EQ(e.getSource(), &button);
    EXPECT_EQ(e.getActionCommand(), "say \"hi\"\tnow");
    EXPECT_EQ(e.getEventTime(), 4.25);
    EXPECT_EQ(e.getEventType(), ACTION_PERFORMED);
    transcript.lines();
}

// The event can arrive after its interactor is gone. Destroying the button at the end of the inner
// scope takes its id out of the source table, so the late event gives null and not a dangling
// pointer.
TEST(EventQueue, AnActionEventForADestroyedInteractorHasNoSource) {
    std::string id;
    {
        GRect button(10, 10);
        backend::createGButton(&button, "Gone");
        id = idOf(&button);
        EXPECT_EQ(sourceTable().get(id), &button);
    }
    EXPECT_EQ(sourceTable().get(id), nullptr);
    GActionEvent late = eventFrom("actionPerformed(\"" + id + "\", \"click\", 1)");
    EXPECT_EQ(late.getSource(), nullptr);
}

// timerId has stopped the timer, yet this wait raises no error, because a tick arrives before the
// reply. The time 1e3 reads as 1000, and 64 is the mask for TIMER_EVENT.
TEST(EventQueue, TimerTicksFindTheirTimerWhileItExists) {
    GTimer timer(40);
    std::string id = timerId(timer);
    Transcript transcript({"expect GEvent.waitForEvent(", "send event:timerTicked(" + inQuotes(id) + ", 1e3)",
                           "reply "});
    GTimerEvent tick = waitForEvent(TIMER_EVENT);
    EXPECT_EQ(tick.getGTimer(), timer);
    EXPECT_EQ(tick.getEventTime(), 1000);
    EXPECT_EQ(transcript.lines(), (Lines{"GEvent.waitForEvent(64)"}));
}

// Unlike windowClosed, a resize calls for no action: the window stays in the table and no command
// goes out.
TEST_F(Events, WindowResizedNamesTheWindowAndSendsNothing) {
    Transcript transcript;
    GWindowEvent e = eventFrom("windowResized(" + inQuotes(id) + ", 5)");
    EXPECT_EQ(e.getGWindow(), gw);
    EXPECT_NE(windowTable().get(id), nullptr);
    EXPECT_EQ(transcript.lines(), Lines{});
}

// Looks for the text anywhere inside a line, with case counting, so a part of a command is enough
// to match.
bool mentions(const Lines& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The event arrives where the reply to getScreenWidth should be, and the program must end there
// with status 0. The expected NeverSent command keeps the script from ending before the process
// does.
TEST(LastWindowClosed, EndsTheProgramWithStatusZeroInTheMiddleOfAnotherRead) {
    FakeBackEnd backEnd({"expect GWindow.getScreenWidth()", "send event:lastWindowClosed", "expect NeverSent"});
    ProcessResult result = runProcess(binPath("test-last_window_closed"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    Lines lines = backEnd.commands();
    EXPECT_TRUE(mentions(lines, "PEXConsole.print(\"waiting\")"));
    // Calling back on an empty vector is undefined, so the test has to stop here if nothing was
    // sent.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "GWindow.getScreenWidth()");
    // Case matters here: the Width inside getScreenWidth does not match, so output containing
    // width would show that the program ran on past the read.
    EXPECT_FALSE(mentions(lines, "width"));
}

TEST(ExitGraphics, EndsTheProgramWithStatusZeroRightAfterItsCommand) {
    FakeBackEnd backEnd;
    ProcessResult result = runProcess(binPath("test-exit_graphics"), {}, backEnd.options());
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    Lines lines = backEnd.commands();
    // The next line subtracts 2 from an unsigned size, which would wrap round to a huge index if
    // fewer than two lines had been sent.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "PEXConsole.print(\"bye\")");
    EXPECT_EQ(lines.back(), "GWindow.exitGraphics()");
    EXPECT_FALSE(mentions(lines, "still running"));
}

}  // namespace
