#ifndef KIV_INTERNAL_STARTUP_H
#define KIV_INTERNAL_STARTUP_H

#include <string>

// The program's name as the back end is told it, set once at the start of main.
extern std::string programName;

// The folder that holds the running program, set at the start of main from runningProgramFolder.
extern std::string programFolder;

// Where the system says the running program's file is (on Linux, /proc/self/exe), or else where the first
// argument names it, when it holds a "/": that file's folder. The empty string when neither tells.
std::string runningProgramFolder(const std::string& argv0);

// The program name for a first argument: its last path component without its extension.
std::string programNameFor(const std::string& argv0);

// The directory that holds the application bundle named in a first argument, or the empty string when the
// argument names no bundle (or names it without a directory before it).
std::string bundleDirectoryOf(const std::string& argv0);

#endif
