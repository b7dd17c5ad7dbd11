// bouncing-ball: a ball thrown into a window falls, bounces off the floor and the walls, and bounces a
// little lower every time. A click throws it up again; closing the window ends the program.
//
// The animation is a frame loop: each time round, the program takes the clicks that came, moves the ball a
// step, and calls nextFrame, which shows the window as it is now and waits until the next frame is due. At
// 50 frames a second that is a step every 20 milliseconds, and gravity adds a little to the ball's downward
// speed at every step. getNextEvent does not wait: it gives a click that happened, or an invalid event
// when none did.
#include "kiv.h"

const double WINDOW_WIDTH = 400;
const double WINDOW_HEIGHT = 300;
const double BALL_SIZE = 30;
const double FRAMES_PER_SECOND = 50;
const double GRAVITY = 0.5;     // added to the downward speed at every step
const double BOUNCINESS = 0.8;  // the part of its speed that the ball keeps when it hits the floor

// Moves the ball one step at the speed (dx, dy), turning it around at the walls and the floor.
void step(GOval& ball, double& dx, double& dy) {
    dy += GRAVITY;
    double x = ball.getX() + dx;
    double y = ball.getY() + dy;
    if (x < 0 || x + BALL_SIZE > WINDOW_WIDTH) {
        dx = -dx;
        x = ball.getX();
    }
    if (y + BALL_SIZE > WINDOW_HEIGHT) {
        dy = -dy * BOUNCINESS;
        y = WINDOW_HEIGHT - BALL_SIZE;
    }
    ball.setLocation(x, y);
}

int programMain() {
    GWindow gw(WINDOW_WIDTH, WINDOW_HEIGHT);
    gw.setTitle("Bouncing ball");
    GLabel hint("Click to throw the ball up again", 10, 20);
    gw.add(&hint);
    GOval ball(20, 40, BALL_SIZE, BALL_SIZE);
    ball.setFilled(true);
    ball.setFillColor("RED");
    gw.add(&ball);

    double dx = 3;
    double dy = 0;
    gw.setFrameRate(FRAMES_PER_SECOND);
    while (true) {
        for (GEvent e = getNextEvent(MOUSE_EVENT); e.isValid(); e = getNextEvent(MOUSE_EVENT)) {
            if (e.getEventType() == MOUSE_CLICKED) {
                dy = -15;
            }
        }
        step(ball, dx, dy);
        gw.nextFrame();
    }
}
