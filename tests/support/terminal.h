#ifndef KIV_TESTS_SUPPORT_TERMINAL_H
#define KIV_TESTS_SUPPORT_TERMINAL_H

#include <string>
#include <vector>

#include "support/process.h"

// Runs a program with a pseudo-terminal as its controlling terminal ("/dev/tty") and as its standard
// input, output and error, for tests of what a program writes to the terminal itself. Output processing is
// off, so the transcript holds exactly the bytes written, and so is echo, so it holds nothing typed. The
// options' input is not used.
struct TerminalResult {
    int status = -1;  // exit status, or -1 when the child did not exit normally
    int signal = 0;   // the signal that ended the child, or 0
    bool timedOut = false;
    std::string transcript;  // everything written to the terminal
};

TerminalResult runInTerminal(const std::string& program, const std::vector<std::string>& args,
                             const ProcessOptions& options);

// What a person types once the terminal shows a cue, such as the answer to a prompt. Typed bytes are taken
// as a terminal takes them: a line is delivered at its newline, and "\x03" interrupts the program.
struct TerminalAnswer {
    std::string cue;
    std::string typed;
};

// Runs the program as runInTerminal does and types the answers in order, each once its cue has shown after
// the previous one's. The transcript goes on after the program has ended, until every process that holds
// the terminal has let it go, so that it also holds what a back end the program started writes last. Those
// processes are spared the hang-up that the program's end would send them: where a shell started the
// program, the shell, not the program, leads the terminal's session.
TerminalResult runDialogueInTerminal(const std::string& program, const std::vector<std::string>& args,
                                     const ProcessOptions& options, const std::vector<TerminalAnswer>& answers);

#endif
