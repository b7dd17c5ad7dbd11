// GCheckBox: a box to tick and untick; isSelected tells whether it is ticked. Closing the window
// ends the program.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GCheckBox lamp("Light on");
    lamp.setSelected(true);
    gw.add(&lamp, 20, 20);
    GOval bulb(180, 30, 90, 90);
    bulb.setFilled(true);
    bulb.setFillColor("YELLOW");
    gw.add(&bulb);

    while (true) {
        waitForEvent(ACTION_EVENT);  // ticking or unticking the box
        bulb.setFillColor(lamp.isSelected() ? "YELLOW" : "DARK_GRAY");
    }
}
