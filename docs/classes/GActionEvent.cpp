// GActionEvent: a person used a control. getSource tells which control it was. Closing the window
// ends the program.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GButton more("More");
    GButton less("Less");
    gw.add(&more, 20, 20);
    gw.add(&less, 120, 20);
    GLabel count("0", 20, 110);
    count.setFont("SansSerif-bold-32");
    gw.add(&count);

    int n = 0;
    while (true) {
        GActionEvent e = waitForEvent(ACTION_EVENT);
        if (e.getSource() == &more) {
            n++;
        } else if (e.getSource() == &less) {
            n--;
        }
        count.setLabel(integerToString(n));
    }
}
