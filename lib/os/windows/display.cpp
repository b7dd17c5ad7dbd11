// The display on Windows: the desktop is always there for a program a person runs.
#include "internal/os/display.h"

namespace os {

bool displayAvailable() {
    return true;
}

}  // namespace os
