// The program's error report, and the crashes and stray exceptions that end in it.
//
// A crash is reported from inside the signal handler, so its texts are fixed strings chosen by kind, and
// the report uses only the crash-safe writes: the console's waiting output and then the error line go out
// as console commands written straight to the channel (showInConsoleInCrash), the C library's waiting
// standard output is written out, and the line goes to standard error last.
#include "internal/platform/error_report.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <typeinfo>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

#include "core/error.h"
#include "internal/os/crash.h"
#include "internal/platform/console_mode.h"

namespace {

// What each crash is, in words a beginner can act on: the name the system gives it and its usual cause.
const char* crashMessage(os::Crash crash) {
    switch (crash) {
    case os::Crash::badMemoryAccess:
        return "Segmentation fault: the program used memory it may not use, usually through a null or dangling "
               "pointer, or an index past the end of an array";
    case os::Crash::stackOverflow:
        return "Stack overflow: the program ran out of stack, usually in a function that calls itself without "
               "end, because no case stops the recursion";
    case os::Crash::divisionByZero:
        return "Division by zero: the program divided an integer by zero, or took the remainder (%) of a "
               "division by zero";
    case os::Crash::abort:
        return "Aborted: the program called abort, usually through an assert whose condition was false (the "
               "terminal shows which)";
    case os::Crash::busError:
        return "Bus error: the program used memory that is not there, usually through a dangling pointer";
    case os::Crash::illegalInstruction:
        return "Illegal instruction: the processor cannot carry out what the program asked, usually because a "
               "function that must return a value ended without a return statement";
    }
    return "The program crashed";
}

constexpr char errorPrefix[] = "Error: ";

void reportCrash(os::Crash crash) {
    // The console's line is built in place, on the handler's stack, with the prefix before the message.
    const char* message = crashMessage(crash);
    std::size_t length = std::strlen(message);
    char line[512];
    std::size_t prefix = sizeof errorPrefix - 1;
    std::size_t kept = length < sizeof line - prefix ? length : sizeof line - prefix;
    std::memcpy(line, errorPrefix, prefix);
    std::memcpy(line + prefix, message, kept);
    showInConsoleInCrash(line, prefix + kept);
    os::deliverStandardOutputInCrash();
    os::writeToStandardErrorInCrash(line, prefix + kept);
    os::writeToStandardErrorInCrash("\n", 1);
}

// The type's name as the program's source writes it, where the compiler's library can say it: without the
// inline namespace of a standard library's version (libc++'s std::__1::invalid_argument is
// std::invalid_argument).
std::string typeName(const std::type_info& type) {
    std::string name = type.name();
#if __has_include(<cxxabi.h>)
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && readable != nullptr) {
        name = readable;
        std::free(readable);
    }
#endif
    for (std::size_t at = name.find("std::__"); at != std::string::npos; at = name.find("std::__", at + 5)) {
        std::size_t end = name.find("::", at + 5);
        if (end != std::string::npos && name.find_first_of("<>,() ", at + 5) > end)
            name.erase(at + 5, end + 2 - (at + 5));
    }
    return name;
}

// An exception that no one caught where std::terminate is called (it then does not return), or none.
[[noreturn]] void onTerminate() {
    std::exception_ptr exception = std::current_exception();
    reportError(exception ? messageForException(exception)
                          : "The program was stopped by std::terminate (an error the C++ library could not "
                            "report another way)");
    std::cout.flush();
    std::fflush(stdout);
    std::_Exit(1);
}

}  // namespace

void reportError(const std::string& message) {
    showInConsole(errorPrefix + message);
    std::cerr << errorPrefix << message << std::endl;
}

std::string messageForException(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const ErrorException& e) {
        return e.getMessage();
    } catch (const std::bad_alloc&) {
        // A program can always ask for more memory than there is (a huge input is enough).
        return "Out of memory";
    } catch (const std::exception& e) {
        return "The program did not catch an exception: " + typeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "The program did not catch an exception of unknown type";
    }
}

void reportCrashes() {
    os::reportCrashes(reportCrash);
    std::set_terminate(onTerminate);
    showSanitizerReportsInConsole();
}
