// showOptionDialog: a button for each option; the program gets the text of the one clicked.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    std::string move = showOptionDialog("Your move?", {"Rock", "Paper", "Scissors"}, "Rock, paper, scissors");
    std::cout << "You chose " << move << "." << std::endl;
    return 0;
}
