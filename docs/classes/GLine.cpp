// GLine: a straight line from a start point to an end point.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);

    // A fan of lines from the bottom-left corner.
    for (int i = 0; i <= 6; i++) {
        GLine* ray = new GLine(10, 140, 10 + 45 * i, 10);
        ray->setColor(i % 2 == 0 ? "BLUE" : "ORANGE");
        ray->setLineWidth(2);
        gw.add(ray);
    }
    return 0;
}
