// Asks every kind of dialog in turn, twice or three times, and writes on standard error what each gave, so
// that a person answering them, or closing them, in a window or in the page can be held to what the
// program read: "message", "confirm 1", "input Bob", "option Scissors" and the like. It ends after the
// last.
#include <iostream>

#include "kiv.h"

int programMain() {
    showMessageDialog("Hello,\nthere", "Note");
    std::cerr << "message" << std::endl;
    for (int i = 0; i < 3; i++) {
        std::cerr << "confirm " << showConfirmDialog("Are you sure?", "Sure") << std::endl;
    }
    for (int i = 0; i < 2; i++) {
        std::cerr << "input " << showInputDialog("Who are you?", "Name", "Bo") << std::endl;
    }
    for (int i = 0; i < 2; i++) {
        std::cerr << "option " << showOptionDialog("Your move?", {"Rock", "Paper", "Scissors"}, "Move") << std::endl;
    }
    return 0;
}
