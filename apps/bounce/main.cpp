// bounce: a ball bouncing around a window. A click on the ball gives it the next colour; closing the
// window ends the program.
#include "kiv.h"

namespace {

const double WINDOW_WIDTH = 400;
const double WINDOW_HEIGHT = 300;
const double BALL_SIZE = 30;
const double TICK_MILLISECONDS = 20;

const char* const BALL_COLORS[] = {"RED", "ORANGE", "GREEN", "BLUE", "MAGENTA"};
const int BALL_COLOR_COUNT = sizeof BALL_COLORS / sizeof BALL_COLORS[0];

// Moves the ball one step and turns it around at the window's edges.
void step(GOval& ball, double& dx, double& dy) {
    if (ball.getX() + dx < 0 || ball.getX() + BALL_SIZE + dx > WINDOW_WIDTH) {
        dx = -dx;
    }
    if (ball.getY() + dy < 0 || ball.getY() + BALL_SIZE + dy > WINDOW_HEIGHT) {
        dy = -dy;
    }
    ball.move(dx, dy);
}

} // namespace

int programMain() {
    GWindow gw(WINDOW_WIDTH, WINDOW_HEIGHT);
    gw.setTitle("Bounce");
    GLabel hint("Click the ball to change its colour", 10, 20);
    gw.add(&hint);
    GOval ball((WINDOW_WIDTH - BALL_SIZE) / 2, (WINDOW_HEIGHT - BALL_SIZE) / 2, BALL_SIZE, BALL_SIZE);
    int color = 0;
    ball.setFilled(true);
    ball.setFillColor(BALL_COLORS[color]);
    gw.add(&ball);

    GTimer timer(TICK_MILLISECONDS);
    timer.start();
    double dx = 3;
    double dy = 2;
    for (;;) {
        GEvent e = waitForEvent(TIMER_EVENT + MOUSE_EVENT + WINDOW_EVENT);
        if (e.getEventType() == TIMER_TICKED) {
            step(ball, dx, dy);
        } else if (e.getEventType() == MOUSE_CLICKED) {
            GMouseEvent click = e;
            if (gw.getObjectAt(click.getX(), click.getY()) == &ball) {
                color = (color + 1) % BALL_COLOR_COUNT;
                ball.setFillColor(BALL_COLORS[color]);
            }
        } else if (e.getEventType() == WINDOW_CLOSED) {
            break;
        }
    }
    timer.stop();
    gw.remove(&ball);
    gw.remove(&hint);
    return 0;
}
