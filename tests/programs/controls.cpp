// A button, a check box, a slider and a text field on a window's canvas, for a person at the real back end.
// The program writes on standard error (standard output would open the console) where each control stands
// on the canvas, then one line for every action event it takes: which control the event's source is, the
// event's action command and what that control holds now. It ends once the text field fires holding "hi".
// A square of the colour #12AB34 marks the canvas's top-left corner, so that a person can find the canvas.
#include <iostream>
#include <string>

#include "kiv.h"

namespace {

void report(const std::string& name, const GObject& control) {
    GRectangle bounds = control.getBounds();
    std::cerr << "at " << name << " " << bounds.getX() << " " << bounds.getY() << " " << bounds.getWidth() << " "
              << bounds.getHeight() << std::endl;
}

} // namespace

int programMain() {
    GWindow gw(400, 300);
    GRect marker(0, 0, 20, 20);
    marker.setColor(0x12AB34);
    marker.setFillColor(0x12AB34);
    marker.setFilled(true);
    gw.add(&marker);

    GButton button("Press");
    button.setActionCommand("press");
    GCheckBox box("Tick");
    GSlider slider(0, 100, 50);
    slider.setActionCommand("slide");
    GTextField field(12);
    field.setActionCommand("enter");
    gw.add(&button, 40, 40);
    gw.add(&box, 40, 100);
    gw.add(&slider, 40, 160);
    gw.add(&field, 40, 220);
    report("button", button);
    report("box", box);
    report("slider", slider);
    report("field", field);

    for (;;) {
        GActionEvent e = waitForEvent(ACTION_EVENT);
        std::cerr << "seen ";
        if (e.getSource() == &button) {
            std::cerr << "button " << e.getActionCommand() << std::endl;
        } else if (e.getSource() == &box) {
            std::cerr << "box " << e.getActionCommand() << " " << (box.isSelected() ? "ticked" : "unticked")
                      << std::endl;
        } else if (e.getSource() == &slider) {
            std::cerr << "slider " << e.getActionCommand() << " " << slider.getValue() << std::endl;
        } else if (e.getSource() == &field) {
            std::string text = field.getText();
            std::cerr << "field " << e.getActionCommand() << " " << text << std::endl;
            if (text == "hi") {
                break;
            }
        } else {
            std::cerr << "another source " << e.getActionCommand() << std::endl;
        }
    }
    // With its last window closed, the back end ends when the program does.
    gw.close();
    return 0;
}
