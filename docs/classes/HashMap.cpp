// HashMap: a map that finds its keys fast however many it holds, and walks them in its own order.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    HashMap<char, int> counts;
    std::string text = "mississippi";
    for (char letter : text) {
        counts.put(letter, counts.get(letter) + 1);  // get gives 0 for a letter not seen yet
    }

    std::cout << "'s' comes " << counts.get('s') << " times" << std::endl;
    std::cout << "'z' comes " << counts.get('z') << " times" << std::endl;
    std::cout << counts << std::endl;
    return 0;
}
