// Map::iterator: walks a map's keys in ascending order, as a range-for or foreach loop does for
// you.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    Map<std::string, int> ages = {{"Grace", 85}, {"Ada", 36}, {"Alan", 41}};

    for (Map<std::string, int>::iterator it = ages.begin(); it != ages.end(); ++it) {
        std::cout << *it << " lived to " << ages[*it] << std::endl;
    }
    for (std::string name : ages) {  // the same walk, written short
        std::cout << name << " ";
    }
    std::cout << std::endl;
    return 0;
}
