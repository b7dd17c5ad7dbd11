// A drawing whose window may go blank as programMain returns, as HINT_CASE says: "locals" draws with local
// variables and returns, so their destruction empties the window; "removed" takes them out of the window
// itself first; "waited" lets a scope's locals go and then waits before it returns; "kept" makes them with
// new.
#include <cstdlib>
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    const char* variable = std::getenv("HINT_CASE");
    std::string what = variable != nullptr ? variable : "";
    GWindow window(200, 100);
    window.setTitle("Drawing");
    if (what == "kept") {
        GRect* box = new GRect(20, 20, 60, 40);
        window.add(box);
    } else if (what == "waited") {
        {
            GRect box(20, 20, 60, 40);
            window.add(&box);
            pause(10);
        }
        pause(10);
    } else {
        GRect box(20, 20, 60, 40);
        box.setFilled(true);
        window.add(&box);
        GOval dot(100, 20, 40, 40);
        window.add(&dot);
        std::cout << "Drawn" << std::endl;
        if (what == "removed") {
            window.remove(&dot);
            window.remove(&box);
        }
    }
    return 0;
}
