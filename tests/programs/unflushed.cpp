// Leaves output without a newline or flush behind, then returns 0, or with KIV_TEST_EXIT set ends through
// exit with status 5.
#include <cstdlib>
#include <iostream>

int programMain() {
    std::cout << "Line\nBye";
    if (std::getenv("KIV_TEST_EXIT") != nullptr) std::exit(5);
    return 0;
}
