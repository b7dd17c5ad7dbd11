// GLabel: a line of text. Its location is the left end of the line the letters sit on, the
// baseline.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);

    GLabel* title = new GLabel("Hello, kiv!", 20, 60);
    title->setFont("Serif-bold-32");
    title->setColor("BLUE");
    gw.add(title);

    // Centred: its width is known once it is made.
    GLabel* note = new GLabel("a label knows its width");
    note->setFont("SansSerif-italic-16");
    gw.add(note, (gw.getWidth() - note->getWidth()) / 2, 110);
    return 0;
}
