#ifndef KIV_TESTS_SUPPORT_ERROR_OF_H
#define KIV_TESTS_SUPPORT_ERROR_OF_H

#include <string>

#include "core/error.h"

// The message of the ErrorException that the action raises, or "(no error)" when it returns normally, so
// that a test compares the exact message in one expectation.
template <typename Action>
std::string errorOf(Action action) {
    try {
        action();
    } catch (const ErrorException& ex) {
        return ex.getMessage();
    }
    return "(no error)";
}

#endif
