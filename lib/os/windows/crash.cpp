// Crashes on Windows: a structured exception that nothing handles (an access violation, an integer division
// by zero, a stack overflow) reaches the filter that SetUnhandledExceptionFilter installs, and abort raises
// SIGABRT through the C runtime. The thread's stack guarantee leaves the filter room to run after a stack
// overflow. The report keeps to what is safe there: WriteFile and memory prepared beforehand.
#include "internal/os/crash.h"

#include <windows.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

os::CrashReport installedReport = nullptr;
volatile LONG reporting = 0;

os::Crash crashOf(DWORD code) {
    switch (code) {
    case EXCEPTION_STACK_OVERFLOW: return os::Crash::stackOverflow;
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_INT_OVERFLOW: return os::Crash::divisionByZero;
    case EXCEPTION_ILLEGAL_INSTRUCTION:
    case EXCEPTION_PRIV_INSTRUCTION: return os::Crash::illegalInstruction;
    case EXCEPTION_DATATYPE_MISALIGNMENT:
    case EXCEPTION_IN_PAGE_ERROR: return os::Crash::busError;
    default: return os::Crash::badMemoryAccess;
    }
}

// Ends the process with the status Windows gives a crash of that kind, without its own dialog or message.
[[noreturn]] void reportAndEnd(os::Crash crash, UINT status) {
    if (InterlockedExchange(&reporting, 1) == 0) installedReport(crash);
    TerminateProcess(GetCurrentProcess(), status);
    std::_Exit(static_cast<int>(status));
}

LONG WINAPI onException(EXCEPTION_POINTERS* info) {
    DWORD code = info->ExceptionRecord->ExceptionCode;
    reportAndEnd(crashOf(code), code);
}

// The status abort gives on Windows.
void onAbort(int) {
    reportAndEnd(os::Crash::abort, 3);
}

}  // namespace

namespace os {

void reportCrashes(CrashReport report) {
    installedReport = report;
    ULONG guarantee = 64 * 1024;
    SetThreadStackGuarantee(&guarantee);
    SetUnhandledExceptionFilter(onException);
    std::signal(SIGABRT, onAbort);
    // Nothing of the C runtime's own: no message box, no report to Microsoft. msvcrt has no such setting;
    // its abort raises SIGABRT first, and onAbort ends the process before the runtime writes anything.
#if defined(_UCRT)
    _set_abort_behavior(0, _WRITE_ABORT_MSG | _CALL_REPORTFAULT);
#endif
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
}

void writeInCrash(PipeEnd to, const char* data, std::size_t size) {
    while (size > 0) {
        DWORD written = 0;
        DWORD chunk = size > 0x10000 ? 0x10000 : static_cast<DWORD>(size);
        if (!WriteFile(reinterpret_cast<HANDLE>(to), data, chunk, &written, nullptr) || written == 0) return;
        data += written;
        size -= written;
    }
}

// Lines end with a carriage return and a newline, as the C runtime ends standard error's.
void writeToStandardErrorInCrash(const char* data, std::size_t size) {
    PipeEnd error = reinterpret_cast<PipeEnd>(GetStdHandle(STD_ERROR_HANDLE));
    const char* end = data + size;
    while (data < end) {
        const char* line = data;
        while (data < end && *data != '\n') data++;
        writeInCrash(error, line, static_cast<std::size_t>(data - line));
        if (data < end) {
            writeInCrash(error, "\r\n", 2);
            data++;
        }
    }
}

// The C runtime of MinGW (msvcrt) keeps its buffer's start and the end of what is waiting in the FILE
// itself; the Universal C Runtime keeps its FILE out of reach, and nothing is written there.
void deliverStandardOutputInCrash() {
#if !defined(_UCRT)
    const char* waiting = stdout->_base;
    const char* end = stdout->_ptr;
    if (waiting != nullptr && end > waiting) {
        writeInCrash(reinterpret_cast<PipeEnd>(GetStdHandle(STD_OUTPUT_HANDLE)), waiting,
                     static_cast<std::size_t>(end - waiting));
    }
#endif
}

}  // namespace os
