// GTextField: a line of text to type into; pressing Enter sends an action event, and getText reads
// what was typed. Closing the window ends the program.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GLabel question("Your name:", 10, 35);
    gw.add(&question);
    GTextField name(15);
    gw.add(&name, 90, 15);
    GLabel greeting("Type it and press Enter", 10, 100);
    greeting.setFont("SansSerif-18");
    gw.add(&greeting);

    while (true) {
        waitForEvent(ACTION_EVENT);
        greeting.setLabel("Hello, " + name.getText() + "!");
        name.setText("");
    }
}
