#ifndef KIV_INTERNAL_OS_CRASH_H
#define KIV_INTERNAL_OS_CRASH_H

#include <cstddef>

#include "internal/os/process.h"

// A crash: the program did something the processor or the C library cannot go on from. The system tells of
// it in its own way (a fatal signal on POSIX systems; on Windows an unhandled structured exception, and
// SIGABRT from the C runtime's abort); this layer names it as one of a few kinds and lets the library say
// so before the process ends.
namespace os {

enum class Crash {
    badMemoryAccess,     // SIGSEGV; EXCEPTION_ACCESS_VIOLATION
    stackOverflow,       // SIGSEGV at the stack's end; EXCEPTION_STACK_OVERFLOW
    divisionByZero,      // SIGFPE; EXCEPTION_INT_DIVIDE_BY_ZERO, EXCEPTION_INT_OVERFLOW
    abort,               // SIGABRT, which abort raises on every system
    busError,            // SIGBUS; EXCEPTION_DATATYPE_MISALIGNMENT, EXCEPTION_IN_PAGE_ERROR
    illegalInstruction,  // SIGILL; EXCEPTION_ILLEGAL_INSTRUCTION, EXCEPTION_PRIV_INSTRUCTION
};

// What the library does when the program crashes. It runs at the moment of the crash, on a stack of its own,
// with the program's memory as the crash left it, and only once: it may use only what is safe in a signal
// handler, that is the crash-safe writes below and memory it made ready beforehand, never the heap, a lock
// or a stream.
using CrashReport = void (*)(Crash crash);

// From now on a crash calls report and then ends the process at once, with a status other than 0 and
// without the system's own message (on POSIX systems the status is 128 and the signal's number, which is
// what a shell shows for a death by that signal). A kind that something else already handles when this is
// called, such as a sanitizer's runtime, which reports it with the file and line, is left to it.
void reportCrashes(CrashReport report);

// Writes the bytes, in as many writes as it takes, in a way that is safe during a crash; a write that fails
// is given up, since nothing can be done about it then.
void writeInCrash(PipeEnd to, const char* data, std::size_t size);
void writeToStandardErrorInCrash(const char* data, std::size_t size);

// Writes to standard output what the C library still holds of it in its buffer (what printf wrote, and
// std::cout outside console mode), in a way that is safe during a crash, where flushing the stream is not.
// Where the system's C library keeps its buffer out of reach, nothing is written.
void deliverStandardOutputInCrash();

}  // namespace os

#endif
