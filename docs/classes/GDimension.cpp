// GDimension: a width and a height, as getSize gives them.
#include <iostream>

#include "kiv.h"

int programMain() {
    GDimension poster(420, 594);
    GDimension half(poster.getHeight() / 2, poster.getWidth());  // folded in two

    std::cout << "The poster is " << poster << ", folded it is " << half << "." << std::endl;
    double area = poster.getWidth() * poster.getHeight();
    std::cout << "Its area is " << area << " square pixels." << std::endl;
    return 0;
}
