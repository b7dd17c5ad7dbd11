// GInteractor: what every control has, such as its action command, which the action events it sends
// carry. Buttons that share a command share an answer. Closing the window ends the program.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GButton red("Red");
    GButton crimson("Crimson");
    GButton blue("Blue");
    red.setActionCommand("RED");
    crimson.setActionCommand("RED");
    blue.setActionCommand("BLUE");
    gw.add(&red, 10, 10);
    gw.add(&crimson, 90, 10);
    gw.add(&blue, 200, 10);

    GRect swatch(10, 60, 280, 80);
    swatch.setFilled(true);
    gw.add(&swatch);
    while (true) {
        GActionEvent e = waitForEvent(ACTION_EVENT);
        swatch.setFillColor(e.getActionCommand());  // "RED" or "BLUE", whichever button sent it
    }
}
