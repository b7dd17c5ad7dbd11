/*
 * Throws failures as exceptions whose prefixed text is built up front.
 */
#include "core/error.h"

#include <utility>

// message must be declared before whatText, which reads it.
ErrorException::ErrorException(std::string text) : message(std::move(text)), whatText("Error: " + message) {}

const char* ErrorException::what() const noexcept {
    return whatText.c_str();
}

std::string ErrorException::getMessage() const {
    return message;
}

void error(const std::string& message) {
    throw ErrorException(message);
}
