// GObject: what every shape, label and picture can do, so one loop can colour and move them all.
#include <string>

#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);

    Vector<GObject*> shapes;
    shapes.add(new GRect(0, 0, 50, 50));
    shapes.add(new GOval(0, 0, 50, 50));
    shapes.add(new GLabel("text"));
    shapes.add(new GLine(0, 0, 50, 50));

    Vector<std::string> colors = {"RED", "GREEN", "BLUE", "MAGENTA"};
    for (int i = 0; i < shapes.size(); i++) {
        shapes[i]->setColor(colors[i]);
        shapes[i]->setLineWidth(3);
        gw.add(shapes[i]);
        shapes[i]->setLocation(20 + 70 * i, 50);
    }
    shapes[2]->move(0, 30);  // a label's location is its baseline, so it goes lower
    return 0;
}
