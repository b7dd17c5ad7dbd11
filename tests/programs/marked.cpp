// Marks on standard error that its main function ran, then waits for a line.
#include <iostream>
#include <string>

int programMain() {
    std::cerr << "programMain ran" << std::endl;
    std::string line;
    std::getline(std::cin, line);
    return 0;
}
