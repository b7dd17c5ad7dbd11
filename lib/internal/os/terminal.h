#ifndef KIV_INTERNAL_OS_TERMINAL_H
#define KIV_INTERNAL_OS_TERMINAL_H

#include <fstream>
#include <string>

// The terminal and the standard streams beneath the C++ streams.
namespace os {

// Writes the text to standard error at once, past every buffer, for a report that must go out whatever
// state the streams are in. A write that fails ends it.
void writeToStandardError(const std::string& text);

// The three standard streams, as the program was started with them.
enum class StandardStream { input, output, error };

// Whether the stream is a terminal a person reads or types at (not a pipe, a file, /dev/null, or closed).
bool isTerminal(StandardStream stream);

// Clears the terminal that standard output is, scroll-back included, with the cursor put at its top left;
// does nothing when standard output is not a terminal (a file, a pipe). Standard output's buffers must
// have been flushed first.
void clearTerminal();

// Opens the stream on the terminal the program was started from, for writing. The stream stays closed
// when there is none.
void openTerminal(std::ofstream& stream);

// Makes a write to a standard output whose reader has gone away end the program at once with the line
// "Error: Could not write to standard output: Broken pipe" on standard error and status 1, instead of the
// silent death a broken pipe brings on POSIX systems. A broken pipe on any other descriptor only makes that
// write fail, as after ignoreBrokenPipes (internal/os/process.h).
void endOnBrokenStandardOutput();

}  // namespace os

#endif
