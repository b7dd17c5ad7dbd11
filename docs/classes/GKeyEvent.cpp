// GKeyEvent: a key pressed or typed in the window. The letters typed here appear in the label, and
// Backspace takes the last one back. Closing the window ends the program.
#include <string>

#include "kiv.h"

int programMain() {
    GWindow gw(300, 150);
    GLabel typed("Type something", 20, 80);
    typed.setFont("Monospaced-20");
    gw.add(&typed);

    std::string text;
    while (true) {
        GKeyEvent e = waitForEvent(KEY_EVENT);
        if (e.getEventType() == KEY_TYPED && e.getKeyChar() >= ' ' && e.getKeyChar() <= '~') {
            text += e.getKeyChar();  // a character a key typed
        } else if (e.getEventType() == KEY_PRESSED && e.getKeyCode() == BACKSPACE_KEY) {
            if (!text.empty()) {
                text.pop_back();  // a key that types no character of its own, known by its code
            }
        }
        typed.setLabel(text);
    }
}
