// Asks, about fifty times a second, where the mouse is over its window, whether the left button, the A key
// and the left arrow are held, and takes the wheel's events, without ever waiting for an event. It writes
// on standard error each wheel event ("wheel 1") and each change of what it asked ("mouse 100 80 left 0
// a 0 arrow 0"), so that a person's acts in a window or in the page can be held to what the program saw.
#include <iostream>
#include <sstream>
#include <string>

#include "kiv.h"

int programMain() {
    GWindow gw(300, 200);
    gw.setTitle("Polls input");
    std::string last;
    while (true) {
        for (GEvent e = getNextEvent(MOUSE_EVENT); e.isValid(); e = getNextEvent(MOUSE_EVENT)) {
            if (e.getEventType() == MOUSE_WHEEL_MOVED) {
                std::cerr << "wheel " << GMouseEvent(e).getWheelRotation() << std::endl;
            }
        }
        std::ostringstream now;
        now << "mouse " << gw.getMouseX() << " " << gw.getMouseY() << " left " << isMouseButtonDown(LEFT_BUTTON)
            << " a " << isKeyDown('a') << " arrow " << isKeyDown(LEFT_ARROW_KEY);
        if (now.str() != last) {
            last = now.str();
            std::cerr << last << std::endl;
        }
        pause(20);
    }
}
