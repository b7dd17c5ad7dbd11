// GWindow: a window to draw in. Shapes added to it stay and can change; drawRect, fillOval and the
// other draw and fill operations only paint.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);  // 300 pixels wide and 150 high; (0, 0) is the top-left corner
    gw.setTitle("A house");

    gw.setColor("#87CEEB");
    gw.fillRect(0, 0, gw.getWidth(), 110);
    gw.setColor("GREEN");
    gw.fillRect(0, 110, gw.getWidth(), 40);
    gw.setColor("YELLOW");
    gw.fillOval(230, 15, 45, 45);

    GRect* house = new GRect(60, 60, 90, 70);
    house->setFilled(true);
    house->setFillColor("WHITE");
    gw.add(house);
    gw.setColor("BLACK");
    gw.drawLine(50, 60, 105, 20);
    gw.drawLine(105, 20, 160, 60);
    return 0;
}
