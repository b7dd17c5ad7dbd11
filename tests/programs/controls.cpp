// A button, a check box, a slider and a text field on a window's canvas, for a person at the real back end.
// The program writes on standard error (standard output would open the console) where each control stands
// on the canvas, then one line for every action event it takes: which control the event's source is, the
// event's action command and what that control holds now. It ends once the text field fires holding "hi".
// A square marks the canvas's top-left corner, so that a person can find the canvas (on_screen.h).
#include <iostream>
#include <string>

#include "kiv.h"
#include "on_screen.h"

int programMain() {
    GWindow gw(400, 300);
    CanvasMarker marker(gw);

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
    reportWhereItStands("button", button);
    reportWhereItStands("box", box);
    reportWhereItStands("slider", slider);
    reportWhereItStands("field", field);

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
