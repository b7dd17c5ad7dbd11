// colour-names: the thirteen colour names, each on a square of its colour, and a row of colours made from
// red, green and blue.
//
// A colour name works wherever a colour does: setColor("ORANGE"), setFillColor("light gray"), in any case
// and with or without blanks and underscores. rgbColor makes any other colour from its red, green and blue
// parts, each from 0 to 255, and getRed, getGreen and getBlue take a colour apart again.
#include <string>

#include "kiv.h"

const double CELL_WIDTH = 110;
const double CELL_HEIGHT = 80;
const double SQUARE_SIZE = 44;
const int COLUMNS = 5;

// A square of the colour at (x, y), outlined in gray so that a white square shows too, with the text
// centred under it.
void addSwatch(GWindow& gw, int color, const std::string& text, double x, double y) {
    GRect* square = new GRect(x + (CELL_WIDTH - SQUARE_SIZE) / 2, y + 8, SQUARE_SIZE, SQUARE_SIZE);
    square->setFilled(true);
    square->setFillColor(color);
    square->setColor("GRAY");
    gw.add(square);
    GLabel* label = new GLabel(text);
    gw.add(label, x + (CELL_WIDTH - label->getWidth()) / 2, y + SQUARE_SIZE + 24);
}

int programMain() {
    const std::string names[] = {"BLACK", "DARK_GRAY", "GRAY", "LIGHT_GRAY", "WHITE",  "RED", "YELLOW",
                                 "GREEN", "CYAN",      "BLUE", "MAGENTA",    "ORANGE", "PINK"};
    GWindow gw(COLUMNS * CELL_WIDTH, 4 * CELL_HEIGHT);
    gw.setTitle("Colour names");
    int place = 0;
    for (const std::string& name : names) {
        addSwatch(gw, parseColor(name), name, place % COLUMNS * CELL_WIDTH, place / COLUMNS * CELL_HEIGHT);
        place++;
    }
    // The last row: red and blue mixed in five steps, each labelled with its three parts.
    for (int step = 0; step < COLUMNS; step++) {
        int color = rgbColor(255 - step * 60, 40, step * 60);
        std::string parts = integerToString(getRed(color)) + ", " + integerToString(getGreen(color)) + ", " +
                            integerToString(getBlue(color));
        addSwatch(gw, color, parts, step * CELL_WIDTH, 3 * CELL_HEIGHT);
    }
    return 0;
}
