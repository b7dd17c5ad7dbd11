// Graphics objects in static storage: built before main and destroyed after it, in an order that no file of
// the library controls.
#include <iostream>

#include "graphics/events.h"
#include "graphics/shapes.h"
#include "graphics/timer.h"
#include "graphics/window.h"

GWindow window(200, 100);
GRect box(10, 10, 20, 20);
GTimer ticker(100);

int programMain() {
    window.add(&box);
    window.setColor("RED");
    GTimerEvent tick(TIMER_TICKED, ticker);
    std::cout << window.getColor() << " " << (window.getObjectAt(15, 15) == &box) << " " << (tick.getGTimer() == ticker)
              << std::endl;
    return 0;
}
