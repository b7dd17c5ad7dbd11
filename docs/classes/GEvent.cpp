// GEvent: every event, whatever its kind. One wait takes clicks and keys alike, and getEventClass
// tells them apart before the event is read as its own kind. Closing the window ends the program.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GLabel last("Click, or press a key", 20, 80);
    gw.add(&last);

    while (true) {
        GEvent e = waitForEvent(CLICK_EVENT + KEY_EVENT);
        if (e.getEventClass() == MOUSE_EVENT) {
            GMouseEvent click(e);
            last.setLabel("A click at x = " + realToString(click.getX()));
        } else if (e.getEventType() == KEY_PRESSED) {
            GKeyEvent key(e);
            last.setLabel("The key of code " + integerToString(key.getKeyCode()));
        }
    }
}
