// A slider, a check box, a text field and a chooser that the program changes itself each time a person
// clicks "Set": the slider goes up by 25, the box is ticked or unticked, the field says how many clicks
// there have been and the chooser takes its next item. The program writes "set N" on standard error after
// the N-th change, so that a page that shows the controls can be held to what the program set.
#include <iostream>

#include "kiv.h"

int programMain() {
    GWindow gw(300, 120);
    gw.setTitle("Sets controls");
    GSlider slider(0, 100, 10);
    GCheckBox box("Ticked");
    GTextField field(10);
    GChooser chooser;
    for (const char* item : {"one", "two", "three"}) {
        chooser.addItem(item);
    }
    GButton set("Set");
    gw.addToRegion(&slider, "NORTH");
    gw.addToRegion(&box, "NORTH");
    gw.addToRegion(&field, "SOUTH");
    gw.addToRegion(&chooser, "SOUTH");
    gw.add(&set, 120, 40);

    const char* const items[] = {"one", "two", "three"};
    for (int clicks = 1;; clicks++) {
        GActionEvent e = waitForEvent(ACTION_EVENT);
        if (e.getSource() != &set) {
            clicks--;
            continue;
        }
        slider.setValue(slider.getValue() + 25);
        box.setSelected(!box.isSelected());
        field.setText("clicks: " + integerToString(clicks));
        chooser.setSelectedItem(items[clicks % 3]);
        std::cerr << "set " << clicks << std::endl;
    }
}
