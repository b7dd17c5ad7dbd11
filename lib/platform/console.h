#ifndef KIV_PLATFORM_CONSOLE_H
#define KIV_PLATFORM_CONSOLE_H

#include <string>

/// \file
/// The back end's console window, where the programs' standard input and output run in console mode.
/// \addtogroup console
/// @{

/// Clears the console window.
void clearConsole();
/// Sets the console's font, a text such as "Monospaced-12", sent unchanged.
void setConsoleFont(const std::string& font);
/// Sets the console window's size in pixels.
void setConsoleSize(double width, double height);

/// @}

#endif
