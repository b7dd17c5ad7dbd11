// GWindowEvent: a window was resized or closed. This program counts how often its window changes
// size; closing the window ends it, as closing a program's last window always does.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GLabel count("Change the size of this window", 20, 80);
    gw.add(&count);

    int resizes = 0;
    while (true) {
        GWindowEvent e = waitForEvent(WINDOW_EVENT);
        if (e.getEventType() == WINDOW_RESIZED) {
            resizes++;
            count.setLabel("Resized " + integerToString(resizes) + " times");
        }
    }
}
