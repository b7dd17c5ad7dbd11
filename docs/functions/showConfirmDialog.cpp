// showConfirmDialog: a question to answer with Yes or No; closing the dialog is a No.
#include <iostream>

#include "kiv.h"

int programMain() {
    if (showConfirmDialog("Do you want to play again?", "Game over")) {
        std::cout << "Here we go again!" << std::endl;
    }
    return 0;
}
