#ifndef KIV_TESTS_PROGRAMS_ON_SCREEN_H
#define KIV_TESTS_PROGRAMS_ON_SCREEN_H

// What the test programs for on-screen sessions (tests/support/on_screen.h) share: the square that marks
// their canvas's top-left corner for the person, and their report, on standard error (standard output would
// open the console), of where each control stands.

#include <iostream>
#include <string>

#include "kiv.h"

// A square of the colour #12AB34 in the window's top-left corner, as long as the marker lives.
class CanvasMarker {
public:
    explicit CanvasMarker(GWindow& gw) : square(0, 0, 20, 20) {
        square.setColor(0x12AB34);
        square.setFillColor(0x12AB34);
        square.setFilled(true);
        gw.add(&square);
    }

private:
    GRect square;
};

// Writes "at NAME X Y WIDTH HEIGHT", the control's bounds on the canvas, to standard error.
inline void reportWhereItStands(const std::string& name, const GObject& control) {
    GRectangle bounds = control.getBounds();
    std::cerr << "at " << name << " " << bounds.getX() << " " << bounds.getY() << " " << bounds.getWidth() << " "
              << bounds.getHeight() << std::endl;
}

#endif
