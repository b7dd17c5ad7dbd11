// GRectangle: a position and a size, such as the bounds of a shape; contains tells whether a point
// is in it.
#include <iostream>

#include "kiv.h"

int programMain() {
    GRectangle door(100, 50, 40, 80);  // top-left corner at (100, 50), 40 wide and 80 high

    std::cout << std::boolalpha;  // true and false rather than 1 and 0
    std::cout << "The door is " << door << std::endl;
    std::cout << "Its right edge is at x = " << door.getX() + door.getWidth() << std::endl;
    std::cout << "(120, 90) is in the door: " << door.contains(120, 90) << std::endl;
    std::cout << "(150, 90) is in the door: " << door.contains(150, 90) << std::endl;
    return 0;
}
