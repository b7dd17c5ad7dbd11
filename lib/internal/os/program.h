#ifndef KIV_INTERNAL_OS_PROGRAM_H
#define KIV_INTERNAL_OS_PROGRAM_H

#include <string>

// The running program as the system records it, for a start that main's arguments do not reach.
namespace os {

// The absolute name of the running program's file, with "/" between folders; the empty string where the
// system does not say.
std::string runningProgramPath();

// The first argument the program was started with, as main is given it; the empty string where the system
// keeps no record of it.
std::string firstArgument();

// main's first argument as UTF-8: argv0 itself (the empty string for none) where the system hands main its
// arguments as it was given them; on Windows, where main's arguments are in the system's code page, which
// cannot hold every name, the first argument of the wide command line.
std::string mainArgument(const char* argv0);

}  // namespace os

#endif
