// GTimerEvent: a timer ticked; getGTimer tells which one. A fast timer moves the square, a slow one
// changes its colour. Closing the window ends the program.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GRect square(10, 50, 50, 50);
    square.setFilled(true);
    gw.add(&square);

    GTimer mover(30);
    GTimer painter(300);
    mover.start();
    painter.start();
    Vector<std::string> colors = {"RED", "GREEN", "BLUE"};
    int next = 0;
    while (true) {
        GTimerEvent e = waitForEvent(TIMER_EVENT);
        if (e.getGTimer() == mover) {
            square.move(2, 0);
            if (square.getX() > gw.getWidth()) {
                square.setLocation(-square.getWidth(), 50);
            }
        } else if (e.getGTimer() == painter) {
            square.setFillColor(colors[next]);
            next = (next + 1) % colors.size();
        }
    }
}
