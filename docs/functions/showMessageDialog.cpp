// showMessageDialog: a message, and an OK button to go on.
#include "kiv.h"

int programMain() {
    showMessageDialog("You found the treasure!", "Well done");
    return 0;
}
