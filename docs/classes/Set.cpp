// Set: a collection that holds each value once, in ascending order, with union (+), intersection
// (*) and difference (-).
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    Set<std::string> mine = {"cat", "dog", "fish"};
    Set<std::string> yours = {"dog", "horse", "cat", "cat"};

    std::cout << "Yours: " << yours << std::endl;
    std::cout << "Either of us: " << mine + yours << std::endl;
    std::cout << "Both of us: " << mine * yours << std::endl;
    std::cout << "Only mine: " << mine - yours << std::endl;
    if (yours.contains("horse")) {
        std::cout << "You have a horse." << std::endl;
    }
    return 0;
}
