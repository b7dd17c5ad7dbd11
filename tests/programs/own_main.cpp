// A program that defines main itself instead of programMain, and then opens a window.
#include <iostream>

#include "graphics/window.h"

int main() {
    std::cout << "Drawing..." << std::endl;
    GWindow window(300, 200);
    std::cout << "never here" << std::endl;
    return 0;
}
