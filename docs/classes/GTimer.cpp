// GTimer: ticks at a steady pace once started, here every 20 milliseconds, each tick moving the
// ball a little. The program ends when the ball reaches the right side.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    // Made with new, so that it stays in the window when the program ends.
    GOval* ball = new GOval(10, 55, 40, 40);
    ball->setFilled(true);
    ball->setFillColor("RED");
    gw.add(ball);

    GTimer timer(20);
    timer.start();
    while (ball->getX() + ball->getWidth() < gw.getWidth()) {
        waitForEvent(TIMER_EVENT);
        ball->move(4, 0);
    }
    timer.stop();
    return 0;
}
