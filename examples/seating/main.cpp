// seating: books seats in a small cinema of 4 rows of 6 seats. Type your name, then a row and a seat; an
// empty name ends the bookings, and the plan and the number of seats each person booked are shown.
//
// The plan is a Grid<char>: plan[row][seat] is '.' for a free seat and the first letter of the name of
// whoever booked it. inBounds tells whether a row and a seat exist, so a seat beyond the plan is refused
// rather than an error. A Map<std::string, int> counts each person's seats: bookings.get(name) reads a
// count without putting the name in the map, and << prints a whole collection at once.
#include <iostream>
#include <string>

#include "kiv.h"

void showPlan(const Grid<char>& plan) {
    for (int row = 0; row < plan.numRows(); row++) {
        std::cout << "row " << row << ": ";
        for (int seat = 0; seat < plan.numCols(); seat++) {
            std::cout << plan[row][seat];
        }
        std::cout << std::endl;
    }
}

int programMain() {
    Grid<char> plan(4, 6, '.');
    Map<std::string, int> bookings;
    while (true) {
        std::string name = getLine("Your name (empty to finish): ");
        if (name.empty()) {
            break;
        }
        std::cout << "Seats booked by " << name << " so far: " << bookings.get(name) << std::endl;
        int row = getInteger("Row: ");
        int seat = getInteger("Seat: ");
        if (!plan.inBounds(row, seat)) {
            std::cout << "There is no seat " << seat << " in row " << row << "." << std::endl;
        } else if (plan[row][seat] != '.') {
            std::cout << "That seat is taken." << std::endl;
        } else {
            plan[row][seat] = name[0];
            bookings[name]++;
        }
    }
    showPlan(plan);
    std::cout << "Seats booked: " << bookings << std::endl;
    return 0;
}
