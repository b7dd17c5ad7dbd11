// Crashes on POSIX systems: the fatal signals SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT.
//
// The handler runs on a stack of its own (sigaltstack), because the commonest crash of a beginner's program,
// a recursion without end, has used up the program's stack when the signal comes. A SIGSEGV whose address
// lies just beyond the end of the main stack, as its size limit places it, is that overflow. Everything in
// the handler is async-signal-safe: it reads memory, calls write and _exit, and calls the library's report,
// which keeps to the same rule. A second crash during the report ends the process at once.
#include "internal/os/crash.h"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace {

os::CrashReport installedReport = nullptr;
volatile sig_atomic_t reporting = 0;

// The highest address of the main stack that the program uses, near enough, and the most the stack may grow
// below it; 0 when the limit is not known.
std::uintptr_t stackTop = 0;
std::uintptr_t stackLimit = 0;

// The stack the handler runs on; a static array, since a crash may come when the heap is in no state to
// give memory.
alignas(16) char handlerStack[64 * 1024];

const int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The main stack's guard gap below its lowest page may be a megabyte or more.
constexpr std::uintptr_t guardSlack = 4 * 1024 * 1024;

bool beyondStackEnd(const void* address) {
    auto at = reinterpret_cast<std::uintptr_t>(address);
    return stackLimit != 0 && at < stackTop && stackTop - at <= stackLimit + guardSlack;
}

os::Crash crashOf(int signal, const siginfo_t* info) {
    switch (signal) {
    case SIGSEGV: return beyondStackEnd(info->si_addr) ? os::Crash::stackOverflow : os::Crash::badMemoryAccess;
    case SIGBUS: return os::Crash::busError;
    case SIGFPE: return os::Crash::divisionByZero;
    case SIGILL: return os::Crash::illegalInstruction;
    default: return os::Crash::abort;
    }
}

void onCrash(int signal, siginfo_t* info, void*) {
    if (reporting != 0) _exit(128 + signal);
    reporting = 1;
    installedReport(crashOf(signal, info));
    _exit(128 + signal);
}

// A stack for the handler, unless the thread has one already (a sanitizer's runtime sets its own).
void giveHandlerAStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) return;
    stack_t own{};
    own.ss_sp = handlerStack;
    own.ss_size = sizeof handlerStack;
    sigaltstack(&own, nullptr);
}

void noteTheStack() {
    char here = 0;
    stackTop = reinterpret_cast<std::uintptr_t>(&here);
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        stackLimit = static_cast<std::uintptr_t>(limit.rlim_cur);
    }
}

}  // namespace

namespace os {

void reportCrashes(CrashReport report) {
    installedReport = report;
    noteTheStack();
    bool stackGiven = false;
    for (int signal : fatalSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) != 0) continue;
        bool handledElsewhere = (current.sa_flags & SA_SIGINFO) != 0 ? current.sa_sigaction != nullptr
                                                                     : current.sa_handler != SIG_DFL;
        if (handledElsewhere) continue;
        if (!stackGiven) {
            giveHandlerAStack();
            stackGiven = true;
        }
        struct sigaction action {};
        action.sa_sigaction = onCrash;
        sigemptyset(&action.sa_mask);
        for (int other : fatalSignals) sigaddset(&action.sa_mask, other);
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigaction(signal, &action, nullptr);
    }
}

void writeInCrash(PipeEnd to, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = write(static_cast<int>(to), data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void writeToStandardErrorInCrash(const char* data, std::size_t size) {
    writeInCrash(STDERR_FILENO, data, size);
}

// The C library's buffer of standard output, read where it stands: glibc's and the BSDs' (macOS's among
// them) keep its start and the end of what is waiting in the FILE itself. Reading two pointers takes no lock
// and calls nothing, so it is safe in the handler; a crash inside printf at worst leaves out what it was
// copying.
void deliverStandardOutputInCrash() {
    const char* waiting = nullptr;
    const char* end = nullptr;
#if defined(__GLIBC__)
    waiting = stdout->_IO_write_base;
    end = stdout->_IO_write_ptr;
#elif defined(__APPLE__) || defined(__FreeBSD__) || defined(__NetBSD__) || defined(__OpenBSD__) ||                     \
    defined(__DragonFly__)
    waiting = reinterpret_cast<const char*>(stdout->_bf._base);
    end = reinterpret_cast<const char*>(stdout->_p);
#endif
    if (waiting != nullptr && end > waiting)
        writeInCrash(STDOUT_FILENO, waiting, static_cast<std::size_t>(end - waiting));
}

}  // namespace os
