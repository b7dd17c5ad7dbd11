// quiz: three questions on the console, and your score at the end.
//
// getInteger and getReal ask again until the answer is a number, so the program never has to check;
// getLine takes any line. equalsNoCase and trim forgive "  paris " for "Paris".
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    int score = 0;

    int legs = getInteger("How many legs does a spider have? ");
    if (legs == 8) {
        std::cout << "Right!" << std::endl;
        score++;
    } else {
        std::cout << "No: a spider has 8 legs." << std::endl;
    }

    std::string city = getLine("What is the capital of France? ");
    if (equalsNoCase(trim(city), "Paris")) {
        std::cout << "Right!" << std::endl;
        score++;
    } else {
        std::cout << "No: it is Paris." << std::endl;
    }

    double pi = getReal("What is pi, to two decimal places? ");
    if (pi > 3.135 && pi < 3.145) {
        std::cout << "Right!" << std::endl;
        score++;
    } else {
        std::cout << "No: pi is about 3.14." << std::endl;
    }

    std::cout << "You scored " << score << " out of 3." << std::endl;
    return 0;
}
