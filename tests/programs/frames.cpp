// A frame loop at 50 frames a second: two bars, red above blue, move to the right together every frame,
// with a thousand dots moved in the commands between the two, so that a frame shown half made would show
// the bars apart. Between frames the program takes the clicks that came without waiting for them, and it
// writes on standard error "click X Y" for each, and after every 25 frames "frames 25 took T ms", the time
// getFrameTime told for them together.
#include <iostream>
#include <vector>

#include "kiv.h"

int programMain() {
    GWindow gw(400, 200);
    gw.setTitle("Frames");
    gw.setFrameRate(50);
    GRect red(20, 40, 20, 50);
    red.setFilled(true);
    red.setFillColor("RED");
    red.setColor("RED");
    gw.add(&red);
    std::vector<GOval*> dots;
    for (int i = 0; i < 1000; i++) {
        dots.push_back(new GOval(i % 100 * 4, 180, 3, 3));
        gw.add(dots.back());
    }
    GRect blue(20, 110, 20, 50);
    blue.setFilled(true);
    blue.setFillColor("BLUE");
    blue.setColor("BLUE");
    gw.add(&blue);

    double took = 0;
    for (int frame = 1;; frame++) {
        for (GEvent e = getNextEvent(MOUSE_EVENT); e.isValid(); e = getNextEvent(MOUSE_EVENT)) {
            if (e.getEventType() == MOUSE_CLICKED) {
                GMouseEvent click = e;
                std::cerr << "click " << click.getX() << " " << click.getY() << std::endl;
            }
        }
        double x = 20 + frame % 340;
        red.setLocation(x, 40);
        for (GOval* dot : dots) {
            dot->setLocation(dot->getX(), 180 + frame % 10);
        }
        blue.setLocation(x, 110);
        gw.nextFrame();
        took += gw.getFrameTime();
        if (frame % 25 == 0) {
            std::cerr << "frames 25 took " << took << " ms" << std::endl;
            took = 0;
        }
    }
}
