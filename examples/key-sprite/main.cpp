// key-sprite: the arrow keys move a little robot around the window; it stops at the edges. Click the
// window first if it does not have the keyboard. Closing the window ends the program.
//
// waitForEvent(KEY_EVENT) waits for a key, and getKeyCode says which one it was: LEFT_ARROW_KEY and the
// other names of keys.h, or the upper-case letter for a letter key ('A' for a). The robot is a GCompound,
// several shapes that move as one.
#include "kiv.h"

const double WINDOW_WIDTH = 400;
const double WINDOW_HEIGHT = 300;
const double STEP = 10;

// Builds the robot out of a body, two eyes and a mouth, all placed relative to its top-left corner.
void buildRobot(GCompound& robot, GRect& body, GOval& leftEye, GOval& rightEye, GRect& mouth) {
    body.setFilled(true);
    body.setFillColor("GRAY");
    leftEye.setFilled(true);
    leftEye.setFillColor("YELLOW");
    rightEye.setFilled(true);
    rightEye.setFillColor("YELLOW");
    mouth.setFilled(true);
    mouth.setFillColor("RED");
    robot.add(&body);
    robot.add(&leftEye);
    robot.add(&rightEye);
    robot.add(&mouth);
}

int programMain() {
    GWindow gw(WINDOW_WIDTH, WINDOW_HEIGHT);
    gw.setTitle("Key sprite");
    GLabel hint("Use the arrow keys", 10, 20);
    gw.add(&hint);

    GCompound robot;
    GRect body(0, 0, 40, 40);
    GOval leftEye(7, 8, 10, 10);
    GOval rightEye(23, 8, 10, 10);
    GRect mouth(10, 27, 20, 5);
    buildRobot(robot, body, leftEye, rightEye, mouth);
    gw.add(&robot, 180, 130);

    while (true) {
        GKeyEvent e = waitForEvent(KEY_EVENT);
        if (e.getEventType() != KEY_PRESSED) {
            continue;
        }
        double dx = 0;
        double dy = 0;
        if (e.getKeyCode() == LEFT_ARROW_KEY) {
            dx = -STEP;
        } else if (e.getKeyCode() == RIGHT_ARROW_KEY) {
            dx = STEP;
        } else if (e.getKeyCode() == UP_ARROW_KEY) {
            dy = -STEP;
        } else if (e.getKeyCode() == DOWN_ARROW_KEY) {
            dy = STEP;
        }
        double x = robot.getX() + dx;
        double y = robot.getY() + dy;
        if (x >= 0 && x + body.getWidth() <= WINDOW_WIDTH && y >= 0 && y + body.getHeight() <= WINDOW_HEIGHT) {
            robot.setLocation(x, y);
        }
    }
}
