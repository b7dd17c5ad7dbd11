#ifndef KIV_INTERNAL_STARTUP_H
#define KIV_INTERNAL_STARTUP_H

#include <string>

// The program's name as the back end is told it, set once at the start of main.
extern std::string programName;

// The program name for a first argument: its last path component without its extension.
std::string programNameFor(const std::string& argv0);

// The directory that holds the application bundle named in a first argument, or the empty string when the
// argument names no bundle (or names it without a directory before it).
std::string bundleDirectoryOf(const std::string& argv0);

#endif
