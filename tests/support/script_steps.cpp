/*
 * Builds script steps as plain strings, with typed text escaped so that its backslashes survive
 * the peer's expansion.
 */
#include "support/script_steps.h"

std::string scriptText(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        // The two characters \n become \\n, which expands back to \n, not a newline.
        if (c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::vector<std::string> typedLine(const std::string& text) {
    return {"expect PEXConsole.getLine()", "reply " + scriptText(text)};
}

std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
