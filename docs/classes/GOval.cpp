// GOval: an oval is drawn inside the rectangle it is given; a square one makes a circle.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);

    GOval* circle = new GOval(20, 25, 100, 100);
    circle->setFilled(true);
    circle->setFillColor("YELLOW");
    gw.add(circle);

    GOval* oval = new GOval(150, 45, 130, 60);
    oval->setColor("BLUE");
    oval->setLineWidth(3);
    gw.add(oval);
    return 0;
}
