#ifndef KIV_TESTS_SUPPORT_ON_SCREEN_H
#define KIV_TESTS_SUPPORT_ON_SCREEN_H

#include <map>
#include <string>
#include <vector>

#include "support/process.h"

// Sessions of a program from build/bin with the real back end under a virtual X server with a window manager
// (desktop.sh), beside a person: the Java source of a class Person, compiled with the helpers of Screen.java
// (here in tests/support) and run once the program has started, that watches the screen and acts with
// java.awt.Robot. The person gets the name of a file, the report, that receives the program's standard
// error as it is written, and so also the back end's complaints.

struct SessionOnScreen {
    // Why the session could not run here ("kiv.jar is not built", desktop.sh's word that it lacks xvfb-run or
    // openbox, or the person's that Java cannot reach the display, both told by exiting with 77), or "" when
    // it ran.
    std::string skipped;
    // The person's standard output, then "<program> ended with <status>"; the person's exit status. When the
    // person fails, the program is killed.
    ProcessResult result;
    // The program's standard error.
    std::string report;
};

// Runs the program and the person, given by its source, on a fresh X server of 1024 by 768 pixels with a
// window manager; the program's environment has these variables set too.
SessionOnScreen runSessionOnScreen(const std::string& program, const std::string& personSource,
                                   const std::map<std::string, std::string>& environment = {});

// The lines of a report that are complaints of the real back end: commands it could not carry out.
std::vector<std::string> backEndComplaints(const std::string& report);

#endif
