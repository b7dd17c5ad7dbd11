// GRect: a rectangle, placed by its top-left corner, with a line colour and a fill of its own.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);

    GRect* box = new GRect(20, 20, 120, 80);  // x, y, width, height
    box->setColor("BLUE");
    gw.add(box);

    GRect* brick = new GRect(170, 60, 100, 50);
    brick->setFilled(true);
    brick->setFillColor("#B5533C");
    gw.add(brick);
    return 0;
}
