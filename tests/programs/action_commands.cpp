// Four buttons whose action commands hold what is easiest to get wrong on the way back from the back end: a
// double quote, a backslash, a control byte and a character of several bytes in UTF-8, each followed by a
// digit. The program writes on standard error (standard output would open the console) where each button
// stands on the canvas, then, for every action event it takes, the button it came from and the event's
// command in hexadecimal, byte by byte; it ends once it has seen each button once. A square of the colour
// #12AB34 marks the canvas's top-left corner, so that a person can find the canvas.
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "kiv.h"

namespace {

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

}  // namespace

int programMain() {
    GWindow gw(400, 300);
    GRect marker(0, 0, 20, 20);
    marker.setColor(0x12AB34);
    marker.setFillColor(0x12AB34);
    marker.setFilled(true);
    gw.add(&marker);

    const std::vector<std::string> commands = {"Size \"2\"", "C:\\dir\\1", std::string("ctl\x01") + "5",
                                               "Pay \xe2\x82\xac" "1"};
    std::vector<GButton*> buttons;
    for (std::size_t i = 0; i < commands.size(); i++) {
        buttons.push_back(new GButton("Button " + std::to_string(i + 1)));
        buttons.back()->setActionCommand(commands[i]);
        gw.add(buttons.back(), 40, 40 + 60 * static_cast<double>(i));
        GRectangle bounds = buttons.back()->getBounds();
        std::cerr << "at " << i + 1 << " " << bounds.getX() << " " << bounds.getY() << " " << bounds.getWidth()
                  << " " << bounds.getHeight() << std::endl;
    }

    std::set<std::size_t> seen;
    while (seen.size() < buttons.size()) {
        GActionEvent e = waitForEvent(ACTION_EVENT);
        for (std::size_t i = 0; i < buttons.size(); i++) {
            if (e.getSource() == buttons[i]) {
                std::cerr << "seen " << i + 1 << " " << hex(e.getActionCommand()) << std::endl;
                seen.insert(i);
            }
        }
    }
    gw.close();
    for (GButton* button : buttons) delete button;
    return 0;
}
