// GArc: part of an oval, from a start angle over a sweep, in degrees counter-clockwise from 3
// o'clock. Filled, an arc is a slice of pie.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);

    GArc* smile = new GArc(20, 20, 110, 110, 200, 140);  // from 200 degrees round to 340
    smile->setLineWidth(4);
    gw.add(smile);

    GArc* pacman = new GArc(170, 20, 110, 110, 30, 300);
    pacman->setFilled(true);
    pacman->setFillColor("YELLOW");
    gw.add(pacman);
    return 0;
}
