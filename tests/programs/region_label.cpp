// A score in the window's north region, as a GLabel, in red and bold, and a swatch, a filled blue GRect, in
// its east region; the score changes once both stand there. Says "shown" on standard error then, and ends
// when the window is closed.
#include <iostream>

#include "kiv.h"

int programMain() {
    GWindow window(300, 200);
    window.setTitle("Regions");
    GLabel* score = new GLabel("Score: 0");
    score->setFont("SansSerif-bold-24");
    score->setColor("RED");
    window.addToRegion(score, "NORTH");
    GRect* swatch = new GRect(40, 40);
    swatch->setFilled(true);
    swatch->setColor("BLUE");
    window.addToRegion(swatch, "EAST");
    score->setLabel("Score: 10");
    std::cerr << "shown" << std::endl;
    while (waitForEvent(WINDOW_EVENT).getEventType() != WINDOW_CLOSED) {
    }
    return 0;
}
