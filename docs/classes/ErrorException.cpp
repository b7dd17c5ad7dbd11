// ErrorException: what the library throws when something goes wrong. A program that does not catch
// it stops with "Error: " and the message; one that catches it can carry on.
#include <iostream>

#include "kiv.h"

int programMain() {
    Vector<int> scores = {7, 9, 4};
    try {
        std::cout << scores[3] << std::endl;  // there are only scores[0] to scores[2]
    } catch (const ErrorException& e) {
        std::cout << "Caught: " << e.getMessage() << std::endl;
    }

    try {
        error("checkAge: an age cannot be negative");  // error() throws the library's exception too
    } catch (const ErrorException& e) {
        std::cout << "Caught: " << e.getMessage() << std::endl;
    }
    std::cout << "The program carries on." << std::endl;
    return 0;
}
