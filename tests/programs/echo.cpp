// A small console dialogue: asks for words until an empty one and echoes each.
#include <iostream>
#include <string>

int programMain() {
    std::string line;
    for (;;) {
        std::cout << "Word: ";
        if (!std::getline(std::cin, line)) {
            std::cout << "Input failed" << std::endl;
            return 4;
        }
        if (line.empty()) break;
        std::cout << "You typed: " << line << "\n";
    }
    std::cout << "Goodbye!" << std::endl;
    return 0;
}
