// Child processes on Windows: CreateProcessW with the standard streams on three pipes, each served by a
// thread of its own (an anonymous pipe cannot be polled), and an environment block made for the child.
#include "support/process.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cwctype>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "internal/os/file_system.h"
#include "internal/os/windows/command_line.h"
#include "internal/os/windows/text.h"

namespace {

using os::windows::wide;

// Names of the environment differ only in case on Windows.
std::wstring upper(std::wstring name) {
    std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return std::towupper(c); });
    return name;
}

// This process's environment with the options' changes, as the block CreateProcessW takes: name=value
// entries, each closed by a zero, then one more zero, in the order of their names.
std::wstring environmentBlock(const ProcessOptions& options) {
    std::map<std::wstring, std::wstring> entries;  // by the name in capitals: the whole entry
    wchar_t* strings = GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; *entry != L'\0'; entry += wcslen(entry) + 1) {
        std::wstring text = entry;
        // Entries such as "=C:=C:\\work", the working folder of each drive, begin with their "=".
        std::wstring::size_type equals = text.find(L'=', 1);
        entries[upper(text.substr(0, equals))] = text;
    }
    FreeEnvironmentStringsW(strings);
    for (const std::string& name : options.unsetEnv) entries.erase(upper(wide(name)));
    for (const auto& [name, value] : options.setEnv) entries[upper(wide(name))] = wide(name) + L"=" + wide(value);
    std::wstring block;
    for (const auto& entry : entries) block += entry.second + L'\0';
    return block + L'\0';
}

// The program's file: a name without an extension is the program of that name with ".exe".
std::string fileToRun(const std::string& program) {
    std::string::size_type slash = program.find_last_of("/\\");
    bool hasExtension = program.find('.', slash == std::string::npos ? 0 : slash) != std::string::npos;
    if (!hasExtension && os::isFile(program + ".exe")) return program + ".exe";
    return program;
}

std::string withoutCarriageReturns(const std::string& text) {
    std::string out;
    for (std::string::size_type i = 0; i < text.size(); i++) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out;
}

// What the threads share with the caller, kept alive by whichever outlives the other: a child that ran
// past its time leaves its threads behind, still waiting on pipes that a grandchild may hold open.
struct Exchange {
    std::mutex mutex;
    std::condition_variable changed;
    std::string out, err;
    int open = 0;
};

void collect(HANDLE from, std::shared_ptr<Exchange> exchange, bool toOut) {
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        std::lock_guard<std::mutex> lock(exchange->mutex);
        (toOut ? exchange->out : exchange->err).append(buffer, got);
    }
    CloseHandle(from);
    std::lock_guard<std::mutex> lock(exchange->mutex);
    exchange->open--;
    exchange->changed.notify_all();
}

void feed(HANDLE to, std::string input) {
    DWORD written = 0;
    for (std::string::size_type done = 0; done < input.size(); done += written) {
        if (!WriteFile(to, input.data() + done, static_cast<DWORD>(input.size() - done), &written, nullptr)) break;
    }
    CloseHandle(to);
}

// Runs the work on a thread of its own that nobody waits for. The thread is Win32's own: with std::thread's
// detached threads MinGW's thread library once locked a null mutex here, on a busy machine under wine.
void runAlone(std::function<void()> work) {
    auto* job = new std::function<void()>(std::move(work));
    auto run = [](void* parameter) -> DWORD {
        std::unique_ptr<std::function<void()>> owned(static_cast<std::function<void()>*>(parameter));
        (*owned)();
        return 0;
    };
    HANDLE thread = CreateThread(nullptr, 0, run, job, 0, nullptr);
    if (thread == nullptr) {
        delete job;
        throw std::runtime_error("CreateThread failed");
    }
    CloseHandle(thread);
}

void makePipe(HANDLE& read, HANDLE& write, bool childReads) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(&read, &write, &inheritable, 0)) throw std::runtime_error("CreatePipe failed");
    SetHandleInformation(childReads ? write : read, HANDLE_FLAG_INHERIT, 0);
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options) {
    HANDLE inRead = nullptr, inWrite = nullptr, outRead = nullptr, outWrite = nullptr, errRead = nullptr,
           errWrite = nullptr;
    makePipe(inRead, inWrite, true);
    makePipe(outRead, outWrite, false);
    makePipe(errRead, errWrite, false);
    // Closed before the start, so no process ever holds the reading end: the child's first write fails.
    if (options.outputReaderGone) {
        CloseHandle(outRead);
        outRead = nullptr;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = options.closeInput ? inRead : nullptr;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    std::string file = fileToRun(program);
    std::vector<std::string> arguments = {file};
    arguments.insert(arguments.end(), args.begin(), args.end());
    std::wstring line = os::windows::commandLine(arguments);
    std::wstring environment = environmentBlock(options);
    std::wstring folder = wide(options.workingDirectory);
    PROCESS_INFORMATION process{};
    bool started = CreateProcessW(wide(file).c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                                  environment.data(), folder.empty() ? nullptr : folder.c_str(), &startup, &process);
    DWORD failure = GetLastError();
    CloseHandle(inRead);
    CloseHandle(outWrite);
    CloseHandle(errWrite);

    ProcessResult result;
    if (!started) {
        for (HANDLE handle : {inWrite, outRead, errRead}) {
            if (handle != nullptr) CloseHandle(handle);
        }
        // As a POSIX child that cannot enter its folder or run its program ends.
        bool folderMissing = !folder.empty() && !os::isDirectory(options.workingDirectory);
        result.status = folderMissing ? 126 : 127;
        result.err = os::windows::systemMessage(failure) + "\n";
        return result;
    }
    CloseHandle(process.hThread);

    auto exchange = std::make_shared<Exchange>();
    exchange->open = options.outputReaderGone ? 1 : 2;
    runAlone([inWrite, input = options.input] { feed(inWrite, input); });
    if (outRead != nullptr) runAlone([outRead, exchange] { collect(outRead, exchange, true); });
    runAlone([errRead, exchange] { collect(errRead, exchange, false); });

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
    {
        std::unique_lock<std::mutex> lock(exchange->mutex);
        bool ended = exchange->changed.wait_until(lock, deadline, [&] { return exchange->open == 0; });
        result.timedOut = !ended;
    }
    DWORD left = result.timedOut
                     ? 0
                     : static_cast<DWORD>(std::max<long long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                     deadline - std::chrono::steady_clock::now())
                                                                     .count()));
    if (result.timedOut || WaitForSingleObject(process.hProcess, left) != WAIT_OBJECT_0) {
        result.timedOut = true;
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 5000);
    }
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code) && !result.timedOut) result.status = static_cast<int>(code);
    CloseHandle(process.hProcess);

    std::lock_guard<std::mutex> lock(exchange->mutex);
    result.out = options.keepLineEnds ? exchange->out : withoutCarriageReturns(exchange->out);
    result.err = options.keepLineEnds ? exchange->err : withoutCarriageReturns(exchange->err);
    return result;
}
