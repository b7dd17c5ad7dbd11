// A graphics program that talks on the console: it draws as many squares as it is told, then greets.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    GWindow gw(300, 60);
    gw.setTitle("Squares");
    // Measuring the label waits for the back end's answer, so the back end is running from here on.
    gw.add(new GLabel("Squares"), 10, 15);
    int count = getInteger("How many squares? ");
    for (int i = 0; i < count; i++) {
        GRect* square = new GRect(10 + 30 * i, 20, 20, 20);
        square->setFilled(true);
        gw.add(square);
    }
    std::cout << "Drew " << count << " squares." << std::endl;
    std::string name = getLine("Your name? ");
    std::cout << "Bye, " << name << "." << std::endl;
    return 0;
}
