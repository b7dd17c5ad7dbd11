// catch-the-stars: stars fall from the top of the window; catch them in the basket, which follows the
// mouse or the left and right arrow keys. Each star caught scores a point; a star that reaches the ground
// is lost. Closing the window ends the program.
//
// A frame loop moves everything by how long the last frame took (getFrameTime, in milliseconds), so that
// a star falls at the same speed in pixels a second whatever the frame rate. Nothing here waits for an
// event: the loop asks where the mouse is and which keys are held now, every frame.
#include <string>

#include "kiv.h"

const double WIDTH = 480;
const double HEIGHT = 360;
const double BASKET_WIDTH = 80;
const double BASKET_HEIGHT = 16;
const double BASKET_SPEED = 400;  // pixels a second, with an arrow key held
const double STAR_SIZE = 18;
const int STARS = 6;

struct Star {
    GOval* shape;
    double speed;  // pixels a second
};

// Puts the star back above the window at a place, a speed and a colour of chance.
void restart(Star& star) {
    star.shape->setLocation(randomReal(0, WIDTH - STAR_SIZE), randomReal(-HEIGHT, -STAR_SIZE));
    star.shape->setFillColor(randomColor());
    star.speed = randomReal(80, 200);
}

// Moves the basket to x, kept inside the window.
void moveBasket(GRect& basket, double x) {
    if (x < 0) x = 0;
    if (x > WIDTH - BASKET_WIDTH) x = WIDTH - BASKET_WIDTH;
    basket.setLocation(x, basket.getY());
}

int programMain() {
    GWindow gw(WIDTH, HEIGHT);
    gw.setTitle("Catch the stars");
    gw.setBackground(rgbColor(16, 24, 64));
    GRect basket(0, HEIGHT - 2 * BASKET_HEIGHT, BASKET_WIDTH, BASKET_HEIGHT);
    basket.setFilled(true);
    basket.setFillColor("ORANGE");
    gw.add(&basket);
    seedRandom(3);
    Star stars[STARS];
    for (Star& star : stars) {
        star.shape = new GOval(STAR_SIZE, STAR_SIZE);
        star.shape->setFilled(true);
        star.shape->setColor("WHITE");
        gw.add(star.shape);
        restart(star);
    }
    // Added last, so that it stands in front of the stars.
    GLabel score("Caught 0, lost 0", 10, 20);
    score.setColor("WHITE");
    gw.add(&score);

    int caught = 0;
    int lost = 0;
    double mouseX = gw.getMouseX();
    while (true) {
        double seconds = gw.getFrameTime() / 1000;
        // The basket follows the mouse when it moves, and the arrow keys while they are held.
        double nowX = gw.getMouseX();
        if (nowX != mouseX) {
            mouseX = nowX;
            moveBasket(basket, mouseX - BASKET_WIDTH / 2);
        }
        if (isKeyDown(LEFT_ARROW_KEY)) moveBasket(basket, basket.getX() - BASKET_SPEED * seconds);
        if (isKeyDown(RIGHT_ARROW_KEY)) moveBasket(basket, basket.getX() + BASKET_SPEED * seconds);

        for (Star& star : stars) {
            star.shape->move(0, star.speed * seconds);
            // Caught when the bottom of the star is in the basket.
            double bottomX = star.shape->getX() + STAR_SIZE / 2;
            double bottomY = star.shape->getY() + STAR_SIZE;
            if (basket.contains(bottomX, bottomY)) {
                caught++;
                restart(star);
            } else if (star.shape->getY() > HEIGHT) {
                lost++;
                restart(star);
            }
        }
        score.setLabel("Caught " + integerToString(caught) + ", lost " + integerToString(lost));
        gw.nextFrame();
    }
}
