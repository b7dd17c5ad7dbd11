// Where the console is, and whether the back end is waited for.
#include "internal/start/console_place.h"

#include <optional>

#include "core/strings.h"
#include "internal/os/display.h"
#include "internal/os/terminal.h"
#include "internal/start/settings.h"

namespace {

// The display is asked once: a second answer could differ, and the back end was told the first.
bool display() {
    static const bool available = os::displayAvailable();
    return available;
}

const char* truth(bool value) {
    return value ? "true" : "false";
}

}  // namespace

bool consoleInBackEnd() {
    static std::optional<bool> inBackEnd;
    if (!inBackEnd) {
        inBackEnd = consoleModeSelected() && (toLowerCase(trim(getSetting("KIV_VIEW"))) == "browser" || display());
    }
    return *inBackEnd;
}

bool backEndAwaited() {
    return !display() || !getSetting("KIV_PICTURES").empty();
}

std::map<std::string, std::string> backEndEnvironment() {
    bool terminal = os::isTerminal(os::StandardStream::output) && os::isTerminal(os::StandardStream::error);
    return {{"KIV_PROGRAM_CONSOLE", consoleInBackEnd() ? "back-end" : "streams"},
            {"KIV_PROGRAM_WAITS", truth(backEndAwaited())},
            {"KIV_PROGRAM_TERMINAL", truth(terminal)}};
}
