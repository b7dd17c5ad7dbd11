// A game that ends the moment it has drawn its last frame: a click on the window ends it, and the program
// moves the ball and writes GAME OVER right before it returns.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 200);
    gw.setTitle("Game");
    GOval* ball = new GOval(20, 20, 30, 30);
    ball->setFilled(true);
    ball->setFillColor("BLUE");
    gw.add(ball);
    GLabel* over = new GLabel("GAME OVER");
    over->setFont("SansSerif-bold-24");
    waitForMouseClick();
    ball->setLocation(230, 140);
    gw.add(over, 70, 100);
    return 0;
}
