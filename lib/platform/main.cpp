// The process entry point of every program built on the library, and the top-level error report.
#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "core/error.h"
#include "internal/graphics/empty_window_hint.h"
#include "internal/os/program.h"
#include "internal/os/terminal.h"
#include "internal/platform/console_mode.h"
#include "internal/platform/error_report.h"
#include "internal/platform/output.h"
#include "internal/protocol/channel.h"
#include "internal/start/console_place.h"
#include "internal/start/settings.h"
#include "internal/start/startup.h"
#include "platform/console.h"

namespace {

// Whether the program's run ended in an error report, after which a hint would only be in the way.
bool reported = false;

// A hint for a window that the program's own objects left blank as it ended: in the console, or on
// standard error, which is the terminal's, when there is no console window.
void hintAtWindowsLeftEmpty() {
    std::string hint = emptyWindowHint();
    if (!hint.empty() && !showNoteInConsole(hint)) std::cerr << hint << std::endl;
}

}  // namespace

int runMain(int /*argc*/, char** /*argv*/) {
    try {
        return programMain();
    } catch (const ErrorException& ex) {
        reportError(ex.getMessage());
        reported = true;
        return 1;
    }
}

// Replaces the start's weak definition, which answers false: a program that defines its own main leaves
// this file out of its link (see startForCommand).
#if defined(__GNUC__)
bool libraryMainLinked() {
    return true;
}
#endif

int main(int argc, char** argv) {
    startProgram(os::mainArgument(argc > 0 ? argv[0] : nullptr));
    enterMain();

    os::endOnBrokenStandardOutput();
    reportCrashes();

    // The settings first, which say where the console is (KIV_VIEW). In the back end, the back end starts
    // now, then the console is put in place, then its font, so the font is set before the program prints
    // anything. On the program's own streams, the back end starts with the first graphics command, if any.
    // A window made in static storage may have started the back end already, with the settings read.
    loadSettingsAtStart();
    std::optional<ConsoleStreambuf> console;
    if (!consoleInBackEnd()) {
        keepConsoleOnOwnStreams();
    } else {
        if (!channelAttached()) launchBackEnd();
        console.emplace();
        installConsole(&*console);
        std::string font = getSetting("CPPFONT");
        if (!font.empty()) {
            // The font comes from the user's settings; one the channel cannot carry is reported as an error
            // in the program would be, and the program does not run.
            try {
                setConsoleFont(font);
            } catch (const ErrorException& ex) {
                uninstallConsole();
                reportError(ex.getMessage());
                return 1;
            }
        }
    }

    int status = 1;
    try {
        status = runMain(argc, argv);
    } catch (...) {
        // Not the library's error, which runMain reports: the program's own exception, or the standard
        // library's (std::stoi's, a vector's at), which would otherwise end it through std::terminate as if
        // it had crashed.
        reportError(messageForException(std::current_exception()));
        reported = true;
    }
    if (!reported) hintAtWindowsLeftEmpty();

    uninstallConsole();
    // Output that never reached standard output (a full disk, a closed descriptor) makes a run that would
    // have succeeded a failure; a run that already failed keeps its own report.
    std::string failure;
    if (!standardOutputDelivered(failure) && status == 0) {
        reportError("Could not write to standard output" + (failure.empty() ? "" : ": " + failure));
        status = 1;
    }
    // The back end has said on standard error what it could not do.
    if (finishBackEnd() != 0 && status == 0) status = 1;
    return status;
}
