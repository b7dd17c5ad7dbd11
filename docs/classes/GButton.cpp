// GButton: a button to press. Each press sends an action event whose source is the button. Closing
// the window ends the program.
#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GButton button("Press me");
    gw.add(&button, 20, 20);
    GLabel presses("Not pressed yet", 20, 100);
    presses.setFont("SansSerif-20");
    gw.add(&presses);

    int count = 0;
    while (true) {
        GActionEvent e = waitForEvent(ACTION_EVENT);
        if (e.getSource() == &button) {
            count++;
            presses.setLabel("Pressed " + integerToString(count) + " times");
        }
    }
}
