// GRoundRect: a rectangle with rounded corners; the last number is how big the rounding is.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);

    GRoundRect* button = new GRoundRect(20, 40, 120, 60);  // corners of the usual size, 10
    button->setFilled(true);
    button->setFillColor("LIGHT_GRAY");
    gw.add(button);

    GRoundRect* pill = new GRoundRect(160, 45, 120, 50, 50);
    pill->setFilled(true);
    pill->setFillColor("PINK");
    pill->setColor("RED");
    gw.add(pill);
    return 0;
}
