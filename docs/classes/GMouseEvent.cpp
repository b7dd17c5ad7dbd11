// GMouseEvent: what the mouse did and where. Every click here leaves a dot, red when Shift is held
// down. Closing the window ends the program.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GLabel hint("Click anywhere", 10, 20);
    gw.add(&hint);

    while (true) {
        GMouseEvent e = waitForEvent(CLICK_EVENT);
        GOval* dot = new GOval(e.getX() - 8, e.getY() - 8, 16, 16);
        dot->setFilled(true);
        dot->setFillColor(e.isShiftDown() ? "RED" : "BLUE");
        gw.add(dot);
    }
}
