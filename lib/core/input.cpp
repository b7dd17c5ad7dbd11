#include "core/input.h"

#include <iostream>
#include <utility>

#include "core/error.h"
#include "core/strings.h"

namespace {

// The loop behind getInteger and getReal. Once standard input has ended no answer can come, so the end
// of input is an error rather than a reason to ask again.
template <typename T>
T askUntilValid(const char* operation, std::string prompt, bool (*parse)(const std::string&, T&),
                const char* complaint, const char* defaultPrompt) {
    for (;;) {
        std::cout << prompt;
        std::string line;
        if (!std::getline(std::cin, line)) error(std::string(operation) + ": End of input");
        T value{};
        if (parse(line, value)) return value;
        std::cout << complaint << std::endl;
        if (prompt.empty()) prompt = defaultPrompt;
    }
}

}  // namespace

std::string getLine(std::string prompt) {
    std::cout << prompt;
    std::string line;
    std::getline(std::cin, line);
    return line;
}

int getInteger(std::string prompt) {
    return askUntilValid<int>("getInteger", std::move(prompt), detail::parseInteger,
                              "Illegal integer format. Try again.", "Enter an integer: ");
}

double getReal(std::string prompt) {
    return askUntilValid<double>("getReal", std::move(prompt), detail::parseReal,
                                 "Illegal numeric format. Try again.", "Enter a number: ");
}
