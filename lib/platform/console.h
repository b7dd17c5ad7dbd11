#ifndef KIV_PLATFORM_CONSOLE_H
#define KIV_PLATFORM_CONSOLE_H

#include <string>

/// \file
/// The console window, where a program's standard input and output run unless NOCONSOLE sends them to the
/// terminal.
/// \addtogroup console
/// @{

/// Clears the console window; where the console is the terminal, clears the terminal, its scroll-back too,
/// so that what was on it (a word to guess) is gone. Output that goes to a file or a pipe is left as it is.
void clearConsole();
/// Sets the console's font, a text of family, style and size such as "Monospaced-12" or
/// "Serif-bold-14".
void setConsoleFont(const std::string& font);
/// Sets the console window's size in pixels.
void setConsoleSize(double width, double height);

/// @}

#endif
