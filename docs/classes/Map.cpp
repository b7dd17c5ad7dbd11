// Map: remember things by name. map[key] finds a key's value; foreach walks the keys in
// alphabetical order.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    Map<std::string, std::string> capitals;
    capitals["Japan"] = "Tokyo";
    capitals["France"] = "Paris";
    capitals.put("Kenya", "Nairobi");

    std::cout << "The capital of Japan is " << capitals["Japan"] << "." << std::endl;
    if (!capitals.containsKey("Peru")) {
        std::cout << "No capital is known for Peru." << std::endl;
    }
    foreach (std::string country, capitals) {
        std::cout << country << ": " << capitals[country] << std::endl;
    }
    return 0;
}
