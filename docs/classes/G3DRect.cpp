// G3DRect: a rectangle drawn raised out of the window or sunken into it.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);

    G3DRect* raised = new G3DRect(20, 35, 120, 80, true);
    raised->setFilled(true);
    raised->setFillColor("LIGHT_GRAY");
    gw.add(raised);

    G3DRect* sunken = new G3DRect(160, 35, 120, 80, false);
    sunken->setFilled(true);
    sunken->setFillColor("LIGHT_GRAY");
    gw.add(sunken);
    return 0;
}
