// GCompound: a group of shapes that moves as one, here a car of a body and two wheels.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);

    GCompound* car = new GCompound();
    GRect* body = new GRect(0, 0, 120, 40);
    body->setFilled(true);
    body->setFillColor("RED");
    car->add(body);
    for (double x : {15, 75}) {  // the wheels, in the car's own coordinates
        GOval* wheel = new GOval(x, 30, 30, 30);
        wheel->setFilled(true);
        wheel->setFillColor("DARK_GRAY");
        car->add(wheel);
    }

    gw.add(car, 20, 60);
    car->move(140, 0);  // moves every part of it at once
    return 0;
}
