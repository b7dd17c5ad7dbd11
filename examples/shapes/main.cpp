// shapes: one of every kind of shape the library draws, each with its class name under it.
//
// A shape is an object: make it, set its colours, and add it to the window. Each one here is made with
// new, so it lives on after programMain returns, and the window keeps showing it until you close it.
// x grows to the right and y grows downwards, from (0, 0) at the top-left corner of the window.
#include <string>

#include "kiv.h"

const double CELL_WIDTH = 160;
const double CELL_HEIGHT = 130;

// Writes the name centred under the shape's cell, which has its top-left corner at (x, y).
void addCaption(GWindow& gw, const std::string& name, double x, double y) {
    GLabel* caption = new GLabel(name);
    gw.add(caption, x + (CELL_WIDTH - caption->getWidth()) / 2, y + CELL_HEIGHT - 15);
}

int programMain() {
    GWindow gw(3 * CELL_WIDTH, 3 * CELL_HEIGHT);
    gw.setTitle("Shapes");

    GRect* rect = new GRect(30, 20, 100, 70);
    rect->setColor("BLUE");
    gw.add(rect);
    addCaption(gw, "GRect", 0, 0);

    GRoundRect* roundRect = new GRoundRect(CELL_WIDTH + 30, 20, 100, 70, 30);
    roundRect->setFilled(true);
    roundRect->setFillColor("YELLOW");
    gw.add(roundRect);
    addCaption(gw, "GRoundRect", CELL_WIDTH, 0);

    G3DRect* raised = new G3DRect(2 * CELL_WIDTH + 30, 20, 100, 70, true);
    raised->setFilled(true);
    raised->setFillColor("LIGHT_GRAY");
    gw.add(raised);
    addCaption(gw, "G3DRect", 2 * CELL_WIDTH, 0);

    GOval* oval = new GOval(30, CELL_HEIGHT + 20, 100, 70);
    oval->setFilled(true);
    oval->setFillColor("RED");
    gw.add(oval);
    addCaption(gw, "GOval", 0, CELL_HEIGHT);

    // A filled arc is a slice of pie: it starts at 45 degrees and sweeps 270 degrees counter-clockwise.
    GArc* arc = new GArc(CELL_WIDTH + 45, CELL_HEIGHT + 20, 70, 70, 45, 270);
    arc->setFilled(true);
    arc->setFillColor("ORANGE");
    gw.add(arc);
    addCaption(gw, "GArc", CELL_WIDTH, CELL_HEIGHT);

    GLine* line = new GLine(2 * CELL_WIDTH + 30, CELL_HEIGHT + 90, 2 * CELL_WIDTH + 130, CELL_HEIGHT + 20);
    line->setLineWidth(3);
    line->setColor("MAGENTA");
    gw.add(line);
    addCaption(gw, "GLine", 2 * CELL_WIDTH, CELL_HEIGHT);

    // A polygon's vertices are relative to its location: this triangle's tip is 50 pixels right of it.
    GPolygon* triangle = new GPolygon();
    triangle->addVertex(0, 70);
    triangle->addVertex(50, 0);
    triangle->addVertex(100, 70);
    triangle->setFilled(true);
    triangle->setFillColor("GREEN");
    gw.add(triangle, 30, 2 * CELL_HEIGHT + 20);
    addCaption(gw, "GPolygon", 0, 2 * CELL_HEIGHT);

    // A label's location is the left end of its baseline, the line its letters sit on.
    GLabel* label = new GLabel("Hello!");
    label->setFont("Serif-bold-28");
    label->setColor("DARK_GRAY");
    gw.add(label, CELL_WIDTH + 35, 2 * CELL_HEIGHT + 65);
    addCaption(gw, "GLabel", CELL_WIDTH, 2 * CELL_HEIGHT);

    // A compound holds other shapes and moves them as one: here a house, a square under a roof.
    GCompound* house = new GCompound();
    GRect* wall = new GRect(0, 30, 80, 45);
    wall->setFilled(true);
    wall->setFillColor("PINK");
    GPolygon* roof = new GPolygon();
    roof->addVertex(-10, 30);
    roof->addVertex(40, 0);
    roof->addVertex(90, 30);
    roof->setFilled(true);
    roof->setFillColor("GRAY");
    house->add(wall);
    house->add(roof);
    gw.add(house, 2 * CELL_WIDTH + 40, 2 * CELL_HEIGHT + 15);
    addCaption(gw, "GCompound", 2 * CELL_WIDTH, 2 * CELL_HEIGHT);
    return 0;
}
