#ifndef KIV_INTERNAL_PLATFORM_ERROR_REPORT_H
#define KIV_INTERNAL_PLATFORM_ERROR_REPORT_H

#include <exception>
#include <string>

// How a program's failure reaches the person: one line, "Error: " and the message, on standard error, and
// in console mode in the console window too, in the error colour, after everything the program printed
// before it. An error of the library, an exception the program did not catch and a crash all end that way.

// Reports the message as above.
void reportError(const std::string& message);

// The message for an exception that left the program's code: the library's own message for an
// ErrorException, "Out of memory" for std::bad_alloc, the type and what() of any other standard exception,
// and a word that the type is unknown for anything else.
std::string messageForException(const std::exception_ptr& exception);

// From now on a crash (internal/os/crash.h) is reported as above, in plain words and with its usual cause,
// and so is an exception that reaches std::terminate (one thrown from a destructor while another is
// unwinding, or from a function that may not throw); either ends the process with a status other than 0.
// Where a sanitizer is built into the program, its reports reach the console window as well as the
// terminal. Called by main once console mode has started, if it does.
void reportCrashes();

// Where the program is built with AddressSanitizer or UndefinedBehaviorSanitizer: from now on each of their
// reports is shown in the console window too, as error lines (for AddressSanitizer the report up to its
// summary, without the map of the memory around the address, which only the terminal shows). Does nothing
// in a program built without them. Called by reportCrashes.
void showSanitizerReportsInConsole();

#endif
