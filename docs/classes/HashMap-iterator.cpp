// HashMap::iterator: walks a hash map's keys in the map's own order, the same in every run.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    HashMap<std::string, double> prices = {{"bread", 2.2}, {"milk", 0.9}, {"tea", 3.5}};

    double total = 0;
    for (HashMap<std::string, double>::iterator it = prices.begin(); it != prices.end(); ++it) {
        std::cout << *it << " costs " << prices.get(*it) << std::endl;
        total += prices.get(*it);
    }
    std::cout << "All of it: " << total << std::endl;
    return 0;
}
