// Sound: a beep from a WAV file, here beep.wav, which the build puts beside the programs. Each click on the
// button plays it from its start; closing the window ends the program.
#include "kiv.h"

int programMain() {
    GWindow gw(240, 80);
    Sound beep("beep.wav");
    GButton play("Play the beep");
    gw.add(&play, 60, 25);

    while (true) {
        GActionEvent e = waitForEvent(ACTION_EVENT);
        if (e.getSource() == &play) {
            beep.play();
        }
    }
}
