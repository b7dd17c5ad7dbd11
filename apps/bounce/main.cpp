// bounce: a ball bouncing around a window. A click on the ball gives it the next colour; closing the
// window ends the program.
//
// BOUNCE_BALLS=1000 ./bounce bounces that many balls at once, each from its own place in its own direction
// (the same ones every run), which is how the benchmarks load the back end.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kiv.h"

namespace {

const double WINDOW_WIDTH = 400;
const double WINDOW_HEIGHT = 300;
const double BALL_SIZE = 30;
const double TICK_MILLISECONDS = 20;
const int MOST_BALLS = 100000;

const char* const BALL_COLORS[] = {"RED", "ORANGE", "GREEN", "BLUE", "MAGENTA"};
const int BALL_COLOR_COUNT = sizeof BALL_COLORS / sizeof BALL_COLORS[0];

struct Ball {
    std::unique_ptr<GOval> oval;
    double dx;
    double dy;
    int color;
};

// How many balls BOUNCE_BALLS asks for: 1 when it is not set or not a number from 1 to MOST_BALLS.
int ballCount() {
    const char* setting = std::getenv("BOUNCE_BALLS");
    if (setting == nullptr) {
        return 1;
    }
    int count = 1;
    try {
        count = stringToInteger(setting);
    } catch (const ErrorException&) {
        return 1;
    }
    return count >= 1 && count <= MOST_BALLS ? count : 1;
}

// The first ball starts in the middle going right and down; the others start anywhere, in any direction.
Ball makeBall(int index) {
    double x = (WINDOW_WIDTH - BALL_SIZE) / 2;
    double y = (WINDOW_HEIGHT - BALL_SIZE) / 2;
    double dx = 3;
    double dy = 2;
    if (index > 0) {
        x = randomReal(0, WINDOW_WIDTH - BALL_SIZE);
        y = randomReal(0, WINDOW_HEIGHT - BALL_SIZE);
        dx = randomReal(-4, 4);
        dy = randomReal(-4, 4);
    }
    Ball ball{std::make_unique<GOval>(x, y, BALL_SIZE, BALL_SIZE), dx, dy, index % BALL_COLOR_COUNT};
    ball.oval->setFilled(true);
    ball.oval->setFillColor(BALL_COLORS[ball.color]);
    return ball;
}

// Moves the ball one step and turns it around at the window's edges.
void step(Ball& ball) {
    GOval& oval = *ball.oval;
    if (oval.getX() + ball.dx < 0 || oval.getX() + BALL_SIZE + ball.dx > WINDOW_WIDTH) {
        ball.dx = -ball.dx;
    }
    if (oval.getY() + ball.dy < 0 || oval.getY() + BALL_SIZE + ball.dy > WINDOW_HEIGHT) {
        ball.dy = -ball.dy;
    }
    oval.move(ball.dx, ball.dy);
}

}  // namespace

int programMain() {
    GWindow gw(WINDOW_WIDTH, WINDOW_HEIGHT);
    gw.setTitle("Bounce");
    GLabel hint("Click the ball to change its colour", 10, 20);
    gw.add(&hint);
    seedRandom(1);
    std::vector<Ball> balls;
    int count = ballCount();
    for (int i = 0; i < count; i++) {
        balls.push_back(makeBall(i));
        gw.add(balls.back().oval.get());
    }

    GTimer timer(TICK_MILLISECONDS);
    timer.start();
    for (;;) {
        GEvent e = waitForEvent(TIMER_EVENT + MOUSE_EVENT + WINDOW_EVENT);
        if (e.getEventType() == TIMER_TICKED) {
            for (Ball& ball : balls) {
                step(ball);
            }
        } else if (e.getEventType() == MOUSE_CLICKED) {
            GMouseEvent click = e;
            GObject* hit = gw.getObjectAt(click.getX(), click.getY());
            for (Ball& ball : balls) {
                if (hit == ball.oval.get()) {
                    ball.color = (ball.color + 1) % BALL_COLOR_COUNT;
                    ball.oval->setFillColor(BALL_COLORS[ball.color]);
                }
            }
        } else if (e.getEventType() == WINDOW_CLOSED) {
            break;
        }
    }
    timer.stop();
    for (Ball& ball : balls) {
        gw.remove(ball.oval.get());
    }
    gw.remove(&hint);
    return 0;
}
