// colour-mixer: three sliders mix red, green and blue into the colour of a square. Untick "Filled" to see
// only its outline; "Random" mixes a colour at random. Closing the window ends the program.
#include "kiv.h"

// Puts the slider on the canvas at height y, with its name to its left.
void addSlider(GWindow& gw, GSlider& slider, GLabel& name, double y) {
    gw.add(&name, 220, y + 15);
    gw.add(&slider, 270, y);
}

// Paints the square in the colour the sliders mix: a colour is red * 65536 + green * 256 + blue, each part
// from 0 to 255.
void paint(GRect& square, GSlider& red, GSlider& green, GSlider& blue, GCheckBox& filled) {
    int color = red.getValue() * 65536 + green.getValue() * 256 + blue.getValue();
    square.setColor(color);
    square.setFillColor(color);
    square.setFilled(filled.isSelected());
}

int programMain() {
    GWindow gw(490, 220);
    gw.setTitle("Colour mixer");
    GRect square(20, 20, 180, 180);
    square.setLineWidth(4);
    gw.add(&square);

    GSlider red(0, 255, 255);
    GSlider green(0, 255, 160);
    GSlider blue(0, 255, 0);
    GLabel redName("Red");
    GLabel greenName("Green");
    GLabel blueName("Blue");
    addSlider(gw, red, redName, 50);
    addSlider(gw, green, greenName, 100);
    addSlider(gw, blue, blueName, 150);

    GCheckBox filled("Filled");
    filled.setSelected(true);
    GButton random("Random");
    gw.addToRegion(&filled, "SOUTH");
    gw.addToRegion(&random, "SOUTH");
    paint(square, red, green, blue, filled);

    // Every slider moved, box ticked and button clicked is an action event; each repaints the square.
    while (true) {
        GActionEvent e = waitForEvent(ACTION_EVENT);
        if (e.getSource() == &random) {
            red.setValue(randomInteger(0, 255));
            green.setValue(randomInteger(0, 255));
            blue.setValue(randomInteger(0, 255));
        }
        paint(square, red, green, blue, filled);
    }
}
