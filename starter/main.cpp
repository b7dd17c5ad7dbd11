// A first program on kiv: it talks with you on the console, then draws in a window of its own.
//
// The library runs programMain for you (there is no main to write): what it writes with std::cout and
// reads with getLine appears in the console window, and the graphics in windows of their own.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    std::string name = getLine("What is your name? ");
    std::cout << "Hello, " << name << "!" << std::endl;

    // The window stays on the screen after programMain returns, until you close it, so what it shows is made
    // with new, to live as long: a local variable would be destroyed as programMain returns, and leave the
    // window blank.
    GWindow window(300, 200);
    window.setTitle("Hello");
    GOval* sun = new GOval(110, 30, 80, 80);
    sun->setFilled(true);
    sun->setFillColor("ORANGE");
    window.add(sun);
    GLabel* greeting = new GLabel("Hello, " + name + "!", 20, 160);
    greeting->setFont("SansSerif-bold-18");
    window.add(greeting);

    std::cout << "Click in the window, or close it, to finish." << std::endl;
    int type = 0;
    while (type != MOUSE_CLICKED && type != WINDOW_CLOSED) {
        type = waitForEvent(CLICK_EVENT + WINDOW_EVENT).getEventType();
    }
    std::cout << "Goodbye, " << name << "." << std::endl;
    return 0;
}
