// HashSet: a set that tells fast whether it holds a value, here the numbers already seen.
#include <iostream>

#include "kiv.h"

int programMain() {
    Vector<int> rolls = {4, 2, 6, 2, 5, 4, 1};
    HashSet<int> seen;
    for (int roll : rolls) {
        if (seen.contains(roll)) {
            std::cout << roll << " came again" << std::endl;
        }
        seen.add(roll);
    }
    std::cout << seen.size() << " different numbers came" << std::endl;
    return 0;
}
