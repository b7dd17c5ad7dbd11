// tree: a tree drawn by a recursive function. A branch is a line with two smaller branches growing from
// its end, each turned a little to one side; a branch of depth 0 is a leaf.
//
// drawRay draws a line of a given length at an angle (in degrees, 90 being straight up) and returns the
// point where it ends, which is where the next branches start. The lines are painted straight onto the
// window, so they stay when programMain returns: close the window to end the program.
#include "kiv.h"

void drawBranch(GWindow& gw, GPoint start, double length, double angle, int depth) {
    if (depth == 0) {
        gw.setColor("GREEN");
        gw.fillOval(start.getX() - 3, start.getY() - 3, 6, 6);
        return;
    }
    gw.setColor("#8B5A2B");
    GPoint end = gw.drawRay(start, length, angle);
    drawBranch(gw, end, length * 0.75, angle + 25, depth - 1);
    drawBranch(gw, end, length * 0.75, angle - 25, depth - 1);
}

int programMain() {
    GWindow gw(500, 400);
    gw.setTitle("Tree");
    drawBranch(gw, GPoint(250, 390), 90, 90, 8);
    return 0;
}
