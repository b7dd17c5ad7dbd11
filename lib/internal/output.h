#ifndef KIV_INTERNAL_OUTPUT_H
#define KIV_INTERNAL_OUTPUT_H

#include <string>

// Standard output as the plain terminal sees it: the failures of writing it are reported, not suffered.

// Makes a write to a standard output whose reader has gone away end the program at once with one
// "Error: " line on standard error and status 1, instead of the silent death that SIGPIPE brings. A broken
// pipe on any other descriptor only makes that write fail with EPIPE, as when the signal is ignored.
void endOnBrokenStandardOutput();

// Flushes standard output and tells whether everything written to it went out. When not, failure is set to
// the system's text for the error, or left empty when the write that failed is long past.
bool standardOutputDelivered(std::string& failure);

#endif
