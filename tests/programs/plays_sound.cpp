// Plays beep.wav (from the programs' folder) as a student's program does, and writes on standard error what
// happened, so that a test can hold the program to it wherever it is shown: first "missing: " and the error
// a sound whose file is not there raises, then "played 2" once it has played the beep twice in a row, then
// "played 3" and so on, one more for every click on its Play button. With KIV_TEST_CLICKS=n it first waits
// until the mouse moves over its window, and ends after n clicks; without, it ends after the first two.
#include <cstdlib>
#include <iostream>

#include "kiv.h"

int programMain() {
    GWindow gw(240, 80);
    gw.setTitle("Plays a sound");
    GButton play("Play");
    gw.add(&play, 90, 25);
    try {
        Sound missing("no-such-sound.wav");
    } catch (const ErrorException& e) {
        std::cerr << "missing: " << e.getMessage() << std::endl;
    }
    Sound beep("beep.wav");
    const char* clicks = std::getenv("KIV_TEST_CLICKS");
    if (clicks != nullptr) {
        while (GMouseEvent(waitForEvent(MOUSE_EVENT)).getEventType() != MOUSE_MOVED) {
        }
    }
    beep.play();
    beep.play();
    int played = 2;
    std::cerr << "played " << played << std::endl;
    for (int left = clicks == nullptr ? 0 : std::atoi(clicks); left > 0; left--) {
        GActionEvent e = waitForEvent(ACTION_EVENT);
        if (e.getSource() == &play) {
            beep.play();
            std::cerr << "played " << ++played << std::endl;
        }
    }
    exitGraphics();
}
