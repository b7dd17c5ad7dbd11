#ifndef KIV_INTERNAL_START_STARTUP_H
#define KIV_INTERNAL_START_STARTUP_H

#include <string>

// The program's start. The library's main does it, but a window or shape made in static storage sends its
// first command before main has run, and a program that defines its own main never runs the library's:
// startForCommand deals with both.

// The program's name as the back end is told it: empty until the start sets it from the first argument.
// Made on first use, so that it is there whenever the start comes, even before main.
std::string& programName();

// The folder that holds the running program, set by the start from runningProgramFolder; made on first
// use, as the name is.
std::string& programFolder();

// Where the system says the running program's file is (on Linux, /proc/self/exe), or else where the first
// argument names it, when it holds a "/": that file's folder. The empty string when neither tells.
std::string runningProgramFolder(const std::string& argv0);

// The program name for a first argument: its last path component without its extension.
std::string programNameFor(const std::string& argv0);

// The directory that holds the application bundle named in a first argument, or the empty string when the
// argument names no bundle (or names it without a directory before it).
std::string bundleDirectoryOf(const std::string& argv0);

// The start's first steps, done once, by whichever comes first, main or startForCommand: the program name
// and the program's folder from the first argument, and a move into the directory of the application bundle it names (a directory
// that cannot be entered is ignored).
void startProgram(const std::string& argv0);

// Whether the library's main is in the program: its object file, which a program that defines its own main
// leaves out of its link, says true.
bool libraryMainLinked();

// Said by the library's main once it has begun (and by the test suites' own): from then on a command with
// no back end to take it is dropped, unless keepConsoleOnOwnStreams was said.
void enterMain();

// Said by the library's main when the console is the program's own standard streams (NOCONSOLE, or no
// display): the back end is then started by the first command that needs it, a graphics one, and a
// console-only program starts none. The console's own commands are dropped (platform/console.h).
void keepConsoleOnOwnStreams();
bool consoleOnOwnStreams();

// For a command that finds no channel attached, none ever having been (a channel attached and let go, such
// as a test's peer, drops commands): true when the back end is to be launched for it now. Before the
// library's main has begun, the command comes from an object made in static storage: the start's steps are
// done now, as main would do them, the settings read, and the answer is true (main then uses that back end
// and launches no other). A program that defined its own main never runs the library's: that ends the
// program with one "Error: " line saying to define programMain instead. After main has begun, true when the
// console is on the program's own streams; false when the command is to be dropped.
bool startForCommand();

#endif
