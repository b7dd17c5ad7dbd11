// GSlider: a knob to slide over a range of whole numbers; getValue tells where it stands. Here it
// sets the size of a circle. Closing the window ends the program.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GSlider size(10, 120, 60);  // from 10 to 120, starting at 60
    gw.add(&size, 10, 20);
    GOval circle(0, 0, 0, 0);
    circle.setFilled(true);
    circle.setFillColor("BLUE");
    gw.add(&circle);

    while (true) {
        double d = size.getValue();
        circle.setBounds(230 - d / 2, 80 - d / 2, d, d);  // centred on (230, 80)
        waitForEvent(ACTION_EVENT);
    }
}
