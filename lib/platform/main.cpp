// The process entry point of every program built on the library, and the top-level error report.
#include <unistd.h>

#include <iostream>

#include "core/error.h"
#include "platform/startup.h"

int runMain(int /*argc*/, char** /*argv*/) {
    try {
        return programMain();
    } catch (const ErrorException& ex) {
        std::cerr << "Error: " << ex.getMessage() << std::endl;
        return 1;
    }
}

int main(int argc, char** argv) {
    std::string argv0 = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    programName = programNameFor(argv0);
    std::string bundleDirectory = bundleDirectoryOf(argv0);
    if (!bundleDirectory.empty()) {
        if (chdir(bundleDirectory.c_str()) != 0) {
            // A bundle whose directory cannot be entered still runs, from where it was started.
        }
    }

    // Console mode starts here, when it is selected.

    int status = runMain(argc, argv);

    // Console mode ends here.
    return status;
}
