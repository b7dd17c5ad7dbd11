// The mistakes of a beginner's first weeks, one per run, chosen by the environment variable MISTAKE. Each
// run first prints a line and then a piece of one without its newline, so a test can see that everything
// printed before the mistake comes first, and then makes the mistake as a student's program would.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "kiv.h"

namespace {

// Counts down to 0, which it never reaches from below: called with a negative number, it recurses until
// the stack runs out. Each frame holds something the compiler cannot fold away, so it really uses the stack.
int countDown(int n) {
    if (n == 0) return 0;
    volatile char frame[64];
    frame[0] = static_cast<char>(n);
    return countDown(n - 1) + frame[0];
}

int average(int total, int count) {
    return total / count;
}

void makeTheMistake(const std::string& mistake) {
    if (mistake == "null-pointer") {
        GWindow window(200, 100);
        // There is nothing at that place, so getObjectAt gives the null pointer.
        window.getObjectAt(50, 50)->setColor("RED");
    } else if (mistake == "division-by-zero") {
        volatile int count = 0;
        std::cout << average(10, count) << std::endl;
    } else if (mistake == "stack-overflow") {
        std::cout << countDown(-1) << std::endl;
    } else if (mistake == "abort") {
        std::abort();
    } else if (mistake == "illegal-instruction") {
        __builtin_trap();
#if defined(SIGBUS)  // Windows has no bus error
    } else if (mistake == "bus-error") {
        std::raise(SIGBUS);
#endif
    } else if (mistake == "standard-exception") {
        std::cout << std::stoi("twelve") << std::endl;
    } else if (mistake == "unknown-exception") {
        throw "Bad input";
    } else if (mistake == "closed-window") {
        GWindow window(200, 100);
        window.close();
        GRect box(10, 10, 50, 30);
        window.add(&box);
    } else if (mistake == "timer-never-started") {
        GTimer timer(50);
        waitForEvent(TIMER_EVENT);
    } else if (mistake == "misspelt-region") {
        GWindow window(200, 100);
        GButton go("Go");
        window.addToRegion(&go, "SOUHT");
    } else if (mistake == "window-too-large") {
        // Meant to be 1000 by 1000, with a unit too many.
        GWindow window(100000, 100000);
    } else if (mistake == "compound-in-itself") {
        GCompound house;
        house.add(&house);
    } else if (mistake == "end-of-input") {
        std::string name;
        while (name.empty()) name = getLine("Your name: ");
    }
}

}  // namespace

int programMain() {
    const char* mistake = std::getenv("MISTAKE");
    std::cout << "Before the mistake" << std::endl << "and after ";
    makeTheMistake(mistake != nullptr ? mistake : "");
    std::cout << "no mistake" << std::endl;
    return 0;
}
