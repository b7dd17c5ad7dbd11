/*
 * Checks the event values, the timers they refer to and the window handle. Events are built,
 * printed, stored as a plain GEvent and converted back; a conversion keeps the data only if the
 * stored event is a valid one of the target class, and otherwise yields an invalid event whose
 * accessors raise. The timer tests read the recorded back-end commands to show that copies share
 * one timer, which is deleted once, with its last copy. An event does not keep its timer alive, so
 * a timer fetched too late denotes nothing.
 */
#include "graphics/events.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/shapes.h"
#include "internal/protocol/ids.h"
#include "support/error_of.h"
#include "support/transcript.h"

namespace {

TEST(GEvent, ADefaultEventIsNoEvent) {
    GEvent e;
    EXPECT_EQ(e.getEventClass(), 0);
    EXPECT_EQ(e.getEventType(), 0);
    EXPECT_EQ(e.getModifiers(), 0);
    EXPECT_EQ(e.getEventTime(), 0.0);
    EXPECT_FALSE(e.isValid());
    EXPECT_EQ(e.toString(), "GEvent(NULL)");
}

TEST(GEvent, DefaultEventsOfEachClassAreInvalidAndSaySo) {
    EXPECT_EQ(GWindowEvent().toString(), "GWindowEvent(?)");
    EXPECT_EQ(GActionEvent().toString(), "GActionEvent(?)");
    EXPECT_EQ(GMouseEvent().toString(), "GMouseEvent(?)");
    EXPECT_EQ(GKeyEvent().toString(), "GKeyEvent(?)");
    EXPECT_EQ(GTimerEvent().toString(), "GTimerEvent(?)");
    EXPECT_EQ(GMouseEvent().getEventClass(), 0);
    // A default key event reports its class although it is invalid, unlike the mouse event above,
    // so only isValid() tells whether an event can be used.
    EXPECT_EQ(GKeyEvent().getEventClass(), KEY_EVENT);
}

TEST(GEvent, AccessorsOfInvalidEventsRaiseTheirOwnMessages) {
    GMouseEvent mouse;
    GKeyEvent key;
    GActionEvent action;
    EXPECT_EQ(errorOf([&] { mouse.getX(); }), "getX: Event is not valid");
    EXPECT_EQ(errorOf([&] { mouse.getY(); }), "getY: Event is not valid");
    // Both key accessors raise under the shared name getKey, not under their own names.
    EXPECT_EQ(errorOf([&] { key.getKeyChar(); }), "getKey: Event is not valid");
    EXPECT_EQ(errorOf([&] { key.getKeyCode(); }), "getKey: Event is not valid");
    EXPECT_EQ(errorOf([&] { action.getActionCommand(); }), "getActionCommand: Event is not valid");
    // These answer for invalid events too.
    EXPECT_EQ(action.getSource(), nullptr);
    EXPECT_EQ(mouse.getGWindow(), GWindow(nullptr));
}

TEST(GEvent, SettersChangeTimeAndModifiers) {
    GEvent e;
    e.setEventTime(12.5);
    e.setModifiers(3);
    EXPECT_EQ(e.getEventTime(), 12.5);
    EXPECT_EQ(e.getModifiers(), 3);
}

class EventValues : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this window handle is shared by the events
    // of one test but not between tests.
    GWindow gw{false};
};

TEST_F(EventValues, MouseEventsPrintTheirTypeAndPointAlsoWhenStoredAsGEvent) {
    GMouseEvent pressed(MOUSE_PRESSED, gw, 10.5, 20);
    EXPECT_TRUE(pressed.isValid());
    EXPECT_EQ(pressed.getEventClass(), MOUSE_EVENT);
    EXPECT_EQ(pressed.toString(), "GMouseEvent:MOUSE_PRESSED(10.5, 20)");
    // Copying into a GEvent drops the derived part, so the text has to come from the class, type
    // and coordinates kept in the base.
    GEvent stored = pressed;
    EXPECT_EQ(stored.toString(), "GMouseEvent:MOUSE_PRESSED(10.5, 20)");
    EXPECT_EQ(GMouseEvent(MOUSE_DRAGGED, gw, 1e6, -0.25).toString(), "GMouseEvent:MOUSE_DRAGGED(1e+06, -0.25)");
    // A type without a name leaves the name empty but keeps the point; the event is not treated as
    // invalid.
    EXPECT_EQ(GMouseEvent(MOUSE_EVENT + 9, gw, 1, 2).toString(), "GMouseEvent:(1, 2)");
}

TEST_F(EventValues, KeyEventsPrintPrintableKeysAsCharactersAndOthersInOctal) {
    struct Case {
        int type;
        int keyChar;
        int keyCode;
        const char* text;
    };
    // Typed events print the character and pressed or released ones the key code: 'x' with code 65
    // prints 'A'. Codes from the space (32) to '~' (126) appear as themselves, others in octal, so
    // 10 gives \12, 127 gives \177 and 200 gives \310. An unknown type uses neither value and
    // prints \0.
    for (Case c :
         {Case{KEY_TYPED, 'a', 0, "GKeyEvent:KEY_TYPED('a')"},
          Case{KEY_PRESSED, 0, 10, "GKeyEvent:KEY_PRESSED('\\12')"},
          Case{KEY_RELEASED, 'x', 65, "GKeyEvent:KEY_RELEASED('A')"},
          Case{KEY_PRESSED, 0, 127, "GKeyEvent:KEY_PRESSED('\\177')"},
          Case{KEY_PRESSED, 0, 65535, "GKeyEvent:KEY_PRESSED('\\177777')"},
          Case{KEY_TYPED, ' ', 0, "GKeyEvent:KEY_TYPED(' ')"}, Case{KEY_TYPED, '~', 0, "GKeyEvent:KEY_TYPED('~')"},
          Case{KEY_TYPED, 200, 0, "GKeyEvent:KEY_TYPED('\\310')"}, Case{KEY_EVENT + 7, 'a', 66, "GKeyEvent:('\\0')"}}) {
        EXPECT_EQ(GKeyEvent(c.type, gw, c.keyChar, c.keyCode).toString(), c.text);
        EXPECT_EQ(GEvent(GKeyEvent(c.type, gw, c.keyChar, c.keyCode)).toString(), c.text);
    }
}

TEST_F(EventValues, OnlyTheLowByteOfTheKeyCharacterCounts) {
    // 353 is 256 + 97, and the low byte 97 is 'a'. The key code is not cut down in this way.
    GKeyEvent typed(KEY_TYPED, gw, 353, 7);
    EXPECT_EQ(typed.getKeyChar(), 'a');
    EXPECT_EQ(typed.getKeyCode(), 7);
    // Plain char may be signed, so the expected value goes through the same cast instead of being
    // compared with 255.
    EXPECT_EQ(GKeyEvent(KEY_TYPED, gw, 255, 0).getKeyChar(), static_cast<char>(255));
}

TEST_F(EventValues, ActionWindowAndTimerEventsPrintFixedTexts) {
    GRect button(10, 10);
    EXPECT_EQ(GActionEvent(ACTION_PERFORMED, &button, "OK").toString(), "GActionEvent:ACTION_PERFORMED(OK)");
    // Unknown action and timer types still print the one name their class has, while an unknown
    // window type prints an empty name.
    EXPECT_EQ(GActionEvent(ACTION_EVENT + 5, &button, "go").toString(), "GActionEvent:ACTION_PERFORMED(go)");
    EXPECT_EQ(GWindowEvent(WINDOW_RESIZED, gw).toString(), "GWindowEvent:WINDOW_RESIZED()");
    EXPECT_EQ(GWindowEvent(WINDOW_CLOSED, gw).toString(), "GWindowEvent:WINDOW_CLOSED()");
    EXPECT_EQ(GWindowEvent(WINDOW_EVENT + 5, gw).toString(), "GWindowEvent:()");
    GTimer timer(50);
    EXPECT_EQ(GTimerEvent(TIMER_TICKED, timer).toString(), "GTimerEvent:TIMER_TICKED()");
    EXPECT_EQ(GTimerEvent(TIMER_EVENT + 3, timer).toString(), "GTimerEvent:TIMER_TICKED()");
    EXPECT_EQ(GEvent(GTimerEvent(TIMER_TICKED, timer)).toString(), "GTimerEvent:TIMER_TICKED()");
}

TEST_F(EventValues, ABaseEventOfAnUnknownClassPrintsAQuestionMark) {
    struct Odd : GEvent {
        // Deriving from GEvent gives the test access to eventClass, so it can set a class that no
        // event type claims.
        Odd() { eventClass = 0x400; }
    };
    EXPECT_EQ(Odd().toString(), "GEvent(?)");
}

TEST_F(EventValues, ConvertingBackKeepsEveryFieldOfTheEventsOwnKind) {
    GMouseEvent mouse(MOUSE_MOVED, gw, 3.5, -4);
    // Time and modifiers are set before the event is stored, so the checks below show that they
    // survive both conversions.
    mouse.setEventTime(99.5);
    mouse.setModifiers(8);
    GEvent stored = mouse;
    GMouseEvent back = stored;
    EXPECT_TRUE(back.isValid());
    EXPECT_EQ(back.getEventType(), MOUSE_MOVED);
    EXPECT_EQ(back.getEventTime(), 99.5);
    EXPECT_EQ(back.getModifiers(), 8);
    EXPECT_EQ(back.getX(), 3.5);
    EXPECT_EQ(back.getY(), -4);
    EXPECT_EQ(back.getGWindow(), gw);

    // The key event is a temporary that ends with this statement, so the stored event has to own
    // what it needs.
    GEvent storedKey = GKeyEvent(KEY_PRESSED, gw, 'q', 81);
    GKeyEvent key = storedKey;
    EXPECT_EQ(key.getKeyChar(), 'q');
    EXPECT_EQ(key.getKeyCode(), 81);
    EXPECT_EQ(key.getGWindow(), gw);

    GRect source(1, 1);
    GEvent storedAction = GActionEvent(ACTION_PERFORMED, &source, "fire");
    GActionEvent action = storedAction;
    // The source is compared by address: the event refers to the caller's object and does not copy
    // it.
    EXPECT_EQ(action.getSource(), &source);
    EXPECT_EQ(action.getActionCommand(), "fire");

    GEvent storedWindow = GWindowEvent(WINDOW_CLOSED, gw);
    EXPECT_EQ(GWindowEvent(storedWindow).getGWindow(), gw);
}

TEST_F(EventValues, ConvertingToAnotherClassGivesAnInvalidEvent) {
    GTimer timer(10);
    GEvent tick = GTimerEvent(TIMER_TICKED, timer);
    GMouseEvent asMouse = tick;
    EXPECT_FALSE(asMouse.isValid());
    // A failed conversion resets class and type to 0 instead of carrying over the timer's values.
    EXPECT_EQ(asMouse.getEventClass(), 0);
    EXPECT_EQ(asMouse.getEventType(), 0);
    EXPECT_EQ(asMouse.toString(), "GMouseEvent(?)");
    // The key conversion alone keeps its own class when it fails.
    GKeyEvent asKey = tick;
    EXPECT_FALSE(asKey.isValid());
    EXPECT_EQ(asKey.getEventClass(), KEY_EVENT);
    EXPECT_FALSE(GWindowEvent(tick).isValid());
    EXPECT_FALSE(GActionEvent(tick).isValid());
    EXPECT_FALSE(GTimerEvent(GMouseEvent(MOUSE_CLICKED, gw, 1, 1)).isValid());
    // An invalid event does not become valid by converting it to its own class.
    EXPECT_FALSE(GKeyEvent(GEvent(GKeyEvent())).isValid());
}

TEST_F(EventValues, TheTimerOfATimerEventIsTheSameTimer) {
    GTimer timer(10);
    GTimerEvent tick(TIMER_TICKED, timer);
    EXPECT_EQ(tick.getGTimer(), timer);
    EXPECT_EQ(GTimerEvent(GEvent(tick)).getGTimer(), timer);
}

TEST(GTimer, CopiesAreEqualAndSeparateTimersAreNot) {
    GTimer a(100);
    GTimer copy = a;
    // The same interval does not make two timers equal; equality asks whether both denote the same
    // timer.
    GTimer b(100);
    EXPECT_TRUE(a == copy);
    EXPECT_FALSE(a != copy);
    EXPECT_TRUE(a != b);
    b = a;
    EXPECT_TRUE(a == b);
    // Assigning through the reference is a self-assignment, which must leave the timer in place.
    GTimer& alias = b;
    b = alias;
    EXPECT_TRUE(a == b);
}

TEST(GTimer, TheLastCopyDeletesTheBackEndTimerAndLeavesTheTable) {
    // The transcript has to exist before the timer is made, or its create command would not be the
    // first line.
    Transcript transcript;
    std::string id;
    {
        // A timer on the heap can be deleted ahead of its copies, which shows that the first
        // handle has no special role: start() still works through the copy.
        GTimer* timer = new GTimer(250);
        GTimerEvent tick(TIMER_TICKED, *timer);
        GTimer copy = *timer;
        // This second timer is given up by the assignment and sends commands of its own, which is
        // why the lines are filtered by id further down.
        GTimer assigned(1);
        assigned = copy;
        delete timer;
        copy.start();
        // An event's timer takes a reference of its own and gives it back.
        EXPECT_EQ(tick.getGTimer(), copy);
    }
    std::vector<std::string> lines = transcript.lines();
    ASSERT_GE(lines.size(), 2u);
    id = firstId(lines[0]);
    EXPECT_EQ(lines[0], "GTimer.create(\"" + id + "\", 250)");
    std::vector<std::string> forTimer;
    for (const std::string& line : lines) {
        if (firstId(line) == id) {
            forTimer.push_back(line);
        }
    }
    // Four handles denoted the timer at one time or another, yet there is a single delete, and it
    // comes after the start.
    EXPECT_EQ(forTimer,
              (std::vector<std::string>{"GTimer.create(\"" + id + "\", 250)", "GTimer.startTimer(\"" + id + "\")",
                                        "GTimer.deleteTimer(\"" + id + "\")"}));
    EXPECT_EQ(timerTable().get(id), nullptr);
}

TEST(GTimer, AnEventWhoseTimerHasGoneGivesATimerThatDenotesNothing) {
    GTimerEvent tick;
    {
        GTimer timer(5);
        // The event outlives the timer here. Had it held a reference, the timer would still be
        // known after the block.
        tick = GTimerEvent(TIMER_TICKED, timer);
        EXPECT_EQ(tick.getGTimer(), timer);
    }
    GTimer gone = tick.getGTimer();
    // A lost timer and the timer of a default event compare equal, as both denote nothing.
    EXPECT_EQ(gone, GTimerEvent().getGTimer());
    EXPECT_EQ(errorOf([&] { gone.start(); }), "start: Timer is not known");
    EXPECT_EQ(errorOf([&] { gone.stop(); }), "stop: Timer is not known");
}

TEST(GWindow, AHandleWithoutAWindowRaisesInsteadOfUsingIt) {
    // A handle on no window can be made and compared without an error; the calls that need a
    // window are what raise.
    GWindow none(nullptr);
    EXPECT_EQ(errorOf([&] { none.getWidth(); }), "getWidth: Window is not known");
    EXPECT_EQ(errorOf([&] { none.setTitle("x"); }), "setTitle: Window is not known");
    EXPECT_EQ(errorOf([&] { none.close(); }), "close: Window is not known");
    EXPECT_EQ(errorOf([&] { none.getObjectAt(0, 0); }), "getObjectAt: Window is not known");
    GWindow real(false);
    EXPECT_NE(none, real);
}

}  // namespace
