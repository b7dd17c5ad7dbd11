// Four buttons whose action commands hold what is easiest to get wrong on the way back from the back end: a
// double quote, a backslash, a control byte and a character of several bytes in UTF-8, each followed by a
// digit. The program writes on standard error (standard output would open the console) where each button
// stands on the canvas, then, for every action event it takes, the button it came from and the event's
// command in hexadecimal, byte by byte; it ends once it has seen each button once. A square marks the
// canvas's top-left corner, so that a person can find the canvas (on_screen.h).
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "kiv.h"
#include "on_screen.h"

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
    CanvasMarker marker(gw);

    const std::vector<std::string> commands = {"Size \"2\"", "C:\\dir\\1", std::string("ctl\x01") + "5",
                                               "Pay \xe2\x82\xac"
                                               "1"};
    std::vector<std::unique_ptr<GButton>> buttons;
    for (std::size_t i = 0; i < commands.size(); i++) {
        buttons.push_back(std::make_unique<GButton>("Button " + std::to_string(i + 1)));
        buttons.back()->setActionCommand(commands[i]);
        gw.add(buttons.back().get(), 40, 40 + 60 * static_cast<double>(i));
        reportWhereItStands(std::to_string(i + 1), *buttons.back());
    }

    std::set<std::size_t> seen;
    while (seen.size() < buttons.size()) {
        GActionEvent e = waitForEvent(ACTION_EVENT);
        for (std::size_t i = 0; i < buttons.size(); i++) {
            if (e.getSource() == buttons[i].get()) {
                std::cerr << "seen " << i + 1 << " " << hex(e.getActionCommand()) << std::endl;
                seen.insert(i);
            }
        }
    }
    gw.close();
    return 0;
}
