#include "core/input.h"

#include <iostream>
#include <utility>

#include "core/error.h"
#include "core/strings.h"

namespace detail {

// Once standard input has ended no answer can come, so the end of input is an error rather than a reason
// to ask again.
std::string askUntilAccepted(const std::string& operation, std::string prompt, const std::string& complaint,
                             const std::string& retryPrompt, const std::function<bool(const std::string&)>& accept) {
    for (;;) {
        std::cout << prompt;
        std::string line;
        if (!std::getline(std::cin, line)) error(operation + ": End of input");
        if (accept(line)) return line;
        std::cout << complaint << std::endl;
        if (prompt.empty()) prompt = retryPrompt;
    }
}

}  // namespace detail

namespace {

// How many getLine calls in a row have found no line because standard input had ended.
int readsAtTheEnd = 0;

}  // namespace

// The end of input gives the empty line, twice: a program may well ask once more after it; one that goes on
// asking would get empty lines for ever, so the next read is an error (a grader's run with too few lines of
// input then ends, and says why). A stream whose failure was cleared since may have input again, as a
// terminal does after Ctrl+D.
std::string getLine(std::string prompt) {
    std::cout << prompt;
    if (!std::cin.fail()) readsAtTheEnd = 0;
    std::string line;
    if (!std::getline(std::cin, line) && ++readsAtTheEnd > 2) error("getLine: End of input");
    return line;
}

int getInteger(std::string prompt) {
    int value = 0;
    auto parse = [&value](const std::string& line) { return detail::parseInteger(line, value); };
    detail::askUntilAccepted("getInteger", std::move(prompt), "Illegal integer format. Try again.",
                             "Enter an integer: ", parse);
    return value;
}

double getReal(std::string prompt) {
    double value = 0;
    auto parse = [&value](const std::string& line) { return detail::parseReal(line, value); };
    // The accepted line is ignored because parse has already stored the number in value.
    detail::askUntilAccepted("getReal", std::move(prompt), "Illegal numeric format. Try again.",
                             "Enter a number: ", parse);
    return value;
}
