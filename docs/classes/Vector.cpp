// Vector: a list of values that grows as you add to them, with every index checked.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    Vector<std::string> planets;
    planets.add("Mercury");
    planets.add("Venus");
    planets.add("Mars");
    planets.insert(2, "Earth");

    for (int i = 0; i < planets.size(); i++) {
        std::cout << i << ": " << planets[i] << std::endl;
    }
    std::cout << planets << std::endl;
    return 0;
}
