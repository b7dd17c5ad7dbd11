#ifndef KIV_INTERNAL_OS_PROGRAM_H
#define KIV_INTERNAL_OS_PROGRAM_H

#include <string>

// The running program as the system records it, for a start that main's arguments do not reach.
namespace os {

// The absolute name of the running program's file; the empty string where the system does not say.
std::string runningProgramPath();

// The first argument the program was started with, as main is given it; the empty string where the system
// keeps no record of it.
std::string firstArgument();

}  // namespace os

#endif
