// The id tables. An id is the text a stream writes for the address of the window's or timer's record or of
// the object, so one id names one thing for as long as it lives.
#include "internal/protocol/ids.h"

#include <sstream>

// The tables are made on first use and never destroyed: windows, timers and objects that live in static
// storage are created and destroyed in an order this file does not control, and each of them may still
// enter or leave a table on its way.
HashMap<std::string, GWindowData*>& windowTable() {
    static HashMap<std::string, GWindowData*>* table = new HashMap<std::string, GWindowData*>();
    return *table;
}

HashMap<std::string, GTimerData*>& timerTable() {
    static HashMap<std::string, GTimerData*>* table = new HashMap<std::string, GTimerData*>();
    return *table;
}

HashMap<std::string, GObject*>& sourceTable() {
    static HashMap<std::string, GObject*>* table = new HashMap<std::string, GObject*>();
    return *table;
}

std::string idOf(const void* object) {
    std::ostringstream text;
    text << object;
    return text.str();
}

bool isWindowRegistered(const GWindowData* gwd) {
    return gwd != nullptr && windowTable().get(idOf(gwd)) == gwd;
}

bool isTimerRegistered(const GTimerData* gtd) {
    return gtd != nullptr && timerTable().get(idOf(gtd)) == gtd;
}
