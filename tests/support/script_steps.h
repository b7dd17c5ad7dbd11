#ifndef KIV_TESTS_SUPPORT_SCRIPT_STEPS_H
#define KIV_TESTS_SUPPORT_SCRIPT_STEPS_H

#include <string>
#include <vector>

// Helpers for the steps that the scripted back ends follow, the stand-in program and the in-process peer
// alike.

// Steps that wait for the console's request for a line and answer it with the text, escaped for the script.
std::vector<std::string> typedLine(const std::string& text);

// The script form of a text: backslashes doubled, so printf's %b writes the text unchanged.
std::string scriptText(const std::string& text);

// Joins lists of steps.
std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& second);

#endif
