// The sanitizers' reports in the console window. A program built with AddressSanitizer or
// UndefinedBehaviorSanitizer (the starter's sanitize preset) names the file and line of an out-of-bounds
// access or an undefined operation, but on standard error only, which a person who watches the console
// window never sees.
//
// The sanitizers' runtimes offer hooks for this, which this file reaches without depending on them: a weak
// reference to AddressSanitizer's __asan_set_error_report_callback, which is null in a program without it,
// and a definition of UndefinedBehaviorSanitizer's __ubsan_on_report, which its runtime calls after each
// report in place of its own empty one, and which nothing calls otherwise; and a weak reference to
// __sanitizer_set_death_callback, through which the C library's waiting standard output is written when a
// report ends the program (a report may also let it go on, and that output is then still to come). AddressSanitizer reports a
// segmentation fault from inside its signal handler, so the text is shown with the crash-safe console
// commands. Weak references are an ELF and Mach-O matter, and the sanitizers' home; elsewhere nothing is
// hooked.
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "internal/os/crash.h"
#include "internal/platform/console_mode.h"
#include "internal/platform/error_report.h"

#if defined(__ELF__) || defined(__APPLE__)

extern "C" {
void __asan_set_error_report_callback(void (*callback)(const char* report)) __attribute__((weak));
int __ubsan_get_current_report_data(const char** kind, const char** message, const char** file, unsigned* line,
                                    unsigned* column, char** address) __attribute__((weak));
void __ubsan_on_report();
void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));
}

namespace {

// AddressSanitizer's report up to the end of its summary line: what went wrong, where, and where the memory
// came from. What follows, a map of the shadow memory, means nothing to a beginner.
void showAddressReport(const char* report) {
    const char* summary = std::strstr(report, "SUMMARY:");
    std::size_t size = std::strlen(report);
    if (summary != nullptr) {
        const char* end = std::strchr(summary, '\n');
        size = static_cast<std::size_t>((end != nullptr ? end : summary + std::strlen(summary)) - report);
    }
    // The rule of equals signs that opens the report, on a line of its own.
    std::size_t rule = std::strspn(report, "=");
    if (rule > 0 && rule < size && report[rule] == '\n') {
        report += rule + 1;
        size -= rule + 1;
    }
    showInConsoleInCrash(report, size);
}

}  // namespace

// UndefinedBehaviorSanitizer's report, as its runtime hands it over: in the form of its own first line,
// "<file>:<line>:<column>: runtime error: <what>".
extern "C" void __ubsan_on_report() {
    if (__ubsan_get_current_report_data == nullptr) return;
    const char* kind = nullptr;
    const char* message = nullptr;
    const char* file = nullptr;
    unsigned line = 0;
    unsigned column = 0;
    char* address = nullptr;
    __ubsan_get_current_report_data(&kind, &message, &file, &line, &column, &address);
    if (message == nullptr) message = "?";
    // The runtime's own line begins its text in lower case.
    char first = *message >= 'A' && *message <= 'Z' ? static_cast<char>(*message - 'A' + 'a') : *message;
    char text[1024];
    int length = std::snprintf(text, sizeof text, "%s:%u:%u: runtime error: %c%s", file != nullptr ? file : "?", line,
                               column, first, *message != '\0' ? message + 1 : "");
    if (length <= 0) return;
    std::size_t size = static_cast<std::size_t>(length);
    showInConsoleInCrash(text, size < sizeof text ? size : sizeof text - 1);
}

void showSanitizerReportsInConsole() {
    if (__asan_set_error_report_callback != nullptr) __asan_set_error_report_callback(showAddressReport);
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(os::deliverStandardOutputInCrash);
}

#else

void showSanitizerReportsInConsole() {}

#endif
