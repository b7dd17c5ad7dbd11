// Set::iterator: walks a set's elements in ascending order, as a range-for or foreach loop does for
// you.
#include <iostream>

#include "kiv.h"

int programMain() {
    Set<int> primes = {7, 2, 5, 3, 11};

    int sum = 0;
    for (Set<int>::iterator it = primes.begin(); it != primes.end(); ++it) {
        std::cout << *it << " ";
        sum += *it;
    }
    std::cout << "add up to " << sum << std::endl;
    return 0;
}
