// Processes and pipes on Windows: CreateProcessW with two anonymous pipes, and the reads and writes the
// command channel makes on them.
//
// A child inherits only the handles it is given: the pipes are made inheritable for the one CreateProcessW
// call and handed over in its list of handles, so no other handle of the program, nor the program's ends of
// these pipes, reaches the child (the child would otherwise keep a pipe open, and the program would never
// see its end). Windows starts a program and makes its process in one step, so a program that cannot be
// started is reported by startProcess itself.
#include "internal/os/process.h"

#include <windows.h>

#include <climits>
#include <cwchar>

#include "internal/os/environment.h"
#include "internal/os/file_system.h"
#include "internal/os/windows/command_line.h"
#include "internal/os/windows/text.h"

namespace {

using os::windows::systemMessage;
using os::windows::wide;

HANDLE handleOf(os::PipeEnd end) {
    return reinterpret_cast<HANDLE>(end);
}

os::PipeEnd endOf(HANDLE handle) {
    return reinterpret_cast<os::PipeEnd>(handle);
}

// The program's environment with the variables given replaced or added, as the block CreateProcessW takes:
// "NAME=value" entries, each ended by a NUL, and one more NUL. Names are compared as Windows does, without
// regard to case.
std::wstring environmentBlockWith(const std::map<std::string, std::string>& changes) {
    std::wstring block;
    wchar_t* strings = GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; entry != nullptr && *entry != L'\0'; entry += wcslen(entry) + 1) {
        std::wstring text = entry;
        // Entries such as "=C:=C:\work", which keep the current folder of each drive, begin with "=".
        std::wstring name = text.substr(0, text.find(L'=', 1));
        bool replaced = false;
        for (const auto& change : changes) {
            replaced = replaced || _wcsicmp(name.c_str(), wide(change.first).c_str()) == 0;
        }
        if (!replaced) block += text + L'\0';
    }
    if (strings != nullptr) FreeEnvironmentStringsW(strings);
    for (const auto& [name, value] : changes) block += wide(name + "=" + value) + L'\0';
    return block + L'\0';
}

// The handles a child is to inherit, and nothing else: the list attribute of STARTUPINFOEX.
class InheritedHandles {
public:
    explicit InheritedHandles(std::vector<HANDLE> handles) : list(std::move(handles)) {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        storage.resize(size);
        attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
        ready = InitializeProcThreadAttributeList(attributes, 1, 0, &size) &&
                UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, list.data(),
                                          list.size() * sizeof(HANDLE), nullptr, nullptr);
    }
    ~InheritedHandles() {
        if (ready) DeleteProcThreadAttributeList(attributes);
    }
    InheritedHandles(const InheritedHandles&) = delete;
    InheritedHandles& operator=(const InheritedHandles&) = delete;

    bool ready = false;
    LPPROC_THREAD_ATTRIBUTE_LIST attributes = nullptr;

private:
    std::vector<HANDLE> list;
    std::vector<char> storage;
};

void closeAll(std::initializer_list<HANDLE> handles) {
    for (HANDLE handle : handles) {
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
}

}  // namespace

namespace os {

bool startProcess(const std::string& path, const std::vector<std::string>& arguments,
                  const std::map<std::string, std::string>& environment, const std::string& /*failurePrefix*/,
                  ChildPipes& pipes, std::string& failure) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childInput = nullptr, toChild = nullptr, fromChild = nullptr, childOutput = nullptr;
    HANDLE childError = nullptr;
    if (!CreatePipe(&childInput, &toChild, &inheritable, 0) || !CreatePipe(&fromChild, &childOutput, &inheritable, 0)) {
        failure = systemMessage(GetLastError());
        closeAll({childInput, toChild, fromChild, childOutput});
        return false;
    }
    SetHandleInformation(toChild, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(fromChild, HANDLE_FLAG_INHERIT, 0);
    // The child writes to the program's own standard error, through a copy that it may inherit.
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error != nullptr && error != INVALID_HANDLE_VALUE) {
        if (!DuplicateHandle(GetCurrentProcess(), error, GetCurrentProcess(), &childError, 0, TRUE,
                             DUPLICATE_SAME_ACCESS)) {
            childError = nullptr;
        }
    }
    std::vector<HANDLE> handed = {childInput, childOutput};
    if (childError != nullptr) handed.push_back(childError);
    InheritedHandles inherited(handed);

    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = childInput;
    startup.StartupInfo.hStdOutput = childOutput;
    startup.StartupInfo.hStdError = childError;
    startup.lpAttributeList = inherited.attributes;
    std::wstring commandLine = windows::commandLine(arguments);
    std::wstring environmentBlock = environmentBlockWith(environment);
    PROCESS_INFORMATION process{};
    bool started = inherited.ready && CreateProcessW(wide(path).c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                                     EXTENDED_STARTUPINFO_PRESENT | CREATE_UNICODE_ENVIRONMENT,
                                                     environmentBlock.data(), nullptr, &startup.StartupInfo, &process);
    DWORD reason = started ? ERROR_SUCCESS : GetLastError();
    closeAll({childInput, childOutput, childError});
    if (!started) {
        failure = systemMessage(reason);
        closeAll({toChild, fromChild});
        return false;
    }
    // The process handle is kept for waitForProcess.
    closeAll({process.hThread});
    pipes.toChild = endOf(toChild);
    pipes.fromChild = endOf(fromChild);
    pipes.process = reinterpret_cast<ProcessId>(process.hProcess);
    return true;
}

int waitForProcess(ProcessId child) {
    HANDLE process = reinterpret_cast<HANDLE>(child);
    DWORD status = 0;
    bool ended = WaitForSingleObject(process, INFINITE) == WAIT_OBJECT_0 && GetExitCodeProcess(process, &status);
    CloseHandle(process);
    return ended ? static_cast<int>(status) : -1;
}

void stopChild(ProcessId child) {
    if (child != noProcess) TerminateProcess(reinterpret_cast<HANDLE>(child), 1);
}

// An anonymous pipe cannot be waited on, so it is looked at every few milliseconds.
bool waitForInput(PipeEnd from, int milliseconds) {
    ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(milliseconds > 0 ? milliseconds : 0);
    for (;;) {
        DWORD available = 0;
        // A pipe whose writer has gone fails here, and the read that follows sees its end.
        if (!PeekNamedPipe(handleOf(from), nullptr, 0, nullptr, &available, nullptr) || available > 0) return true;
        if (GetTickCount64() >= deadline) return false;
        Sleep(10);
    }
}

long readSome(PipeEnd from, char* buffer, std::size_t size, std::string& failure) {
    DWORD wanted = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(handleOf(from), buffer, wanted, &got, nullptr)) {
            DWORD error = GetLastError();
            // The writer closed its end: the end of the stream.
            if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return 0;
            failure = systemMessage(error);
            return -1;
        }
        // A pipe passes on a write of no bytes as a read of none, which is not the end.
        if (got > 0) return static_cast<long>(got);
    }
}

bool writeAll(PipeEnd to, const char* data, std::size_t size, std::string& failure) {
    for (const char* end = data + size; data < end;) {
        std::size_t left = static_cast<std::size_t>(end - data);
        DWORD chunk = left > MAXDWORD ? MAXDWORD : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(handleOf(to), data, chunk, &written, nullptr)) {
            DWORD error = GetLastError();
            // ERROR_NO_DATA: the pipe is being closed, its reader gone.
            failure = error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE ? "" : systemMessage(error);
            return false;
        }
        data += written;
    }
    return true;
}

void closePipe(PipeEnd end) {
    CloseHandle(handleOf(end));
}

// A write to a pipe whose reader has gone simply fails on Windows.
void ignoreBrokenPipes() {}

// Folders in PATH are separated by ";" and may stand between quotes; a program's file name ends in ".exe",
// which "java" is given when it has no extension of its own.
std::string findProgram(const std::string& name) {
    std::string file = name.find('.') == std::string::npos ? name + ".exe" : name;
    std::string path = environmentValue("PATH").value_or("");
    for (std::string::size_type start = 0; start <= path.size();) {
        std::string::size_type end = path.find(';', start);
        if (end == std::string::npos) end = path.size();
        std::string folder = path.substr(start, end - start);
        start = end + 1;
        if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"')
            folder = folder.substr(1, folder.size() - 2);
        if (folder.empty()) continue;
        std::string candidate = folder + (folder.back() == '\\' || folder.back() == '/' ? "" : "\\") + file;
        if (isFile(candidate)) return candidate;
    }
    return "";
}

// Java's installers for Windows set JAVA_HOME and need not put java on PATH.
std::string findJava() {
    std::optional<std::string> home = environmentValue("JAVA_HOME");
    if (home && !home->empty()) {
        std::string java = *home + "\\bin\\java.exe";
        if (isFile(java)) return java;
    }
    return findProgram("java");
}

}  // namespace os
