// Stack: the value pushed last is the first one popped, like the top plate of a pile.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    Stack<std::string> plates;
    plates.push("blue plate");
    plates.push("red plate");
    plates.push("green plate");
    std::cout << "On top: " << plates.peek() << std::endl;

    while (!plates.isEmpty()) {
        std::cout << "Taking the " << plates.pop() << std::endl;
    }
    return 0;
}
