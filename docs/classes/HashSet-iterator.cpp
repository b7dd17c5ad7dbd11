// HashSet::iterator: walks a hash set's elements in the set's own order, the same in every run.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    HashSet<std::string> guests = {"Ada", "Alan", "Grace", "Ada"};

    for (HashSet<std::string>::iterator it = guests.begin(); it != guests.end(); ++it) {
        std::cout << "Welcome, " << *it << "!" << std::endl;
    }
    return 0;
}
