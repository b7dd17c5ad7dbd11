#ifndef KIV_TESTS_SUPPORT_TERMINAL_H
#define KIV_TESTS_SUPPORT_TERMINAL_H

#include <string>
#include <vector>

#include "support/process.h"

// Runs a program with a pseudo-terminal as its controlling terminal ("/dev/tty") and as its standard
// input, output and error, for tests of what a program writes to the terminal itself. Output processing is
// off, so the transcript holds exactly the bytes written. The options' input is not used.
struct TerminalResult {
    int status = -1;        // exit status, or -1 when the child did not exit normally
    bool timedOut = false;
    std::string transcript; // everything written to the terminal
};

TerminalResult runInTerminal(const std::string& program, const std::vector<std::string>& args,
                             const ProcessOptions& options);

#endif
