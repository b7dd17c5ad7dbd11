// GPolygon: a closed shape of straight edges, made by adding its corners one by one.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);

    GPolygon* triangle = new GPolygon();
    triangle->addVertex(0, 100);  // corners in the polygon's own coordinates
    triangle->addVertex(60, 0);
    triangle->addVertex(120, 100);
    triangle->setFilled(true);
    triangle->setFillColor("GREEN");
    gw.add(triangle, 20, 25);

    // A star, walked edge by edge: 100 pixels, then turn 144 degrees.
    GPolygon* star = new GPolygon();
    for (int i = 0; i < 5; i++) {
        star->addEdgeAtAngle(100, -144 * i);
    }
    star->setFilled(true);
    star->setFillColor("ORANGE");
    gw.add(star, 170, 55);
    return 0;
}
