#ifndef KIV_INTERNAL_START_CONSOLE_PLACE_H
#define KIV_INTERNAL_START_CONSOLE_PLACE_H

#include <map>
#include <string>

// Where the program's console is, and whether the program waits for its back end when it ends. Both are
// decided from the environment and the settings, which must have been read (loadSettings) first.

// True when the console is the back end's: a console window on the screen, or the web page when KIV_VIEW
// is "browser". False when it is the program's own standard streams: with NOCONSOLE, and wherever there is
// no display, so that a pipe, a file or a grader gets what the program reads and writes. Decided once.
bool consoleInBackEnd();

// True when the program, as it ends, waits until its back end has ended: where there is no display, so that
// its windows can stay in the web page while the terminal shows the program still running, and when
// KIV_PICTURES asks for pictures, so that every picture is on disk when the program's process ends.
bool backEndAwaited();

// The variables the back end is started with, which tell it the above: KIV_PROGRAM_CONSOLE ("streams" or
// "back-end"), KIV_PROGRAM_WAITS and KIV_PROGRAM_TERMINAL ("true" or "false"; the terminal one is true when
// standard output and standard error are both a terminal, so that a person can be told where the windows
// stay and can end them with Ctrl+C).
std::map<std::string, std::string> backEndEnvironment();

#endif
