// click-to-draw: a small paint program. Press the mouse button and drag to paint; a click alone leaves a
// dot. Closing the window ends the program.
//
// waitForEvent(MOUSE_EVENT) waits until the mouse does something in the window and says what: pressed,
// dragged, released, moved or clicked, and where. Painting goes straight onto the window with fillOval,
// which keeps no object, so a drawing can have any number of dots.
#include "kiv.h"

const double BRUSH_SIZE = 10;

int programMain() {
    GWindow gw(500, 350);
    gw.setTitle("Click to draw");
    gw.setColor("BLUE");
    while (true) {
        GMouseEvent e = waitForEvent(MOUSE_EVENT);
        if (e.getEventType() == MOUSE_PRESSED || e.getEventType() == MOUSE_DRAGGED) {
            gw.fillOval(e.getX() - BRUSH_SIZE / 2, e.getY() - BRUSH_SIZE / 2, BRUSH_SIZE, BRUSH_SIZE);
        }
    }
}
