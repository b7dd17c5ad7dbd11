// GPoint: a position, x to the right and y downwards, kept as a value you can copy and compare.
#include <iostream>

#include "kiv.h"

int programMain() {
    GPoint start(30, 40);
    GPoint end(start.getX() + 90, start.getY() + 120);

    std::cout << "From " << start << " to " << end << std::endl;
    double dx = end.getX() - start.getX();
    double dy = end.getY() - start.getY();
    std::cout << "The distance is " << vectorLength(dx, dy) << " pixels." << std::endl;
    std::cout << std::boolalpha << "Same point? " << (start == GPoint(30, 40)) << std::endl;
    return 0;
}
