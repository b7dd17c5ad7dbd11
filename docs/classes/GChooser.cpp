// GChooser: a list to choose one item from; getSelectedItem tells which. Closing the window ends
// the program.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GChooser shape;
    shape.addItem("Circle");
    shape.addItem("Square");
    gw.add(&shape, 10, 10);

    GOval circle(150, 30, 100, 100);
    circle.setLineWidth(4);
    gw.add(&circle);
    GRect square(150, 30, 100, 100);
    square.setLineWidth(4);
    square.setVisible(false);
    gw.add(&square);

    while (true) {
        waitForEvent(ACTION_EVENT);
        bool round = shape.getSelectedItem() == "Circle";
        circle.setVisible(round);
        square.setVisible(!round);
    }
}
