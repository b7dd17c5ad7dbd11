// java.exe for tests of Windows programs under wine: the Linux java, reached over loopback sockets.
//
// Wine cannot hand a pipe to a Linux program, so a Windows program's back end, which it starts as java.exe
// with two pipes, cannot be the Linux kiv.jar directly. This stand-in listens on a loopback port, starts
// bash (a Linux program, which wine can start, though without the pipes) to connect three times to that
// port and become java with the connections as its standard input, output and error, and then copies bytes
// both ways: the program's pipe to java's input, java's output and error to its own. Each stream has a
// connection of its own, so that one that ends (java closing its output) ends alone, as a pipe would. Paths that java is to open are given to it as Linux paths: the argument after -jar, an @options file,
// and the environment variables named below. KIV_RELAY_JAVA names another Linux program to run instead of
// the java first on Linux's PATH (a scripted stand-in back end, for one).

// winsock2.h comes first: windows.h, included before it, brings in the older winsock.h, which clashes.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "internal/os/windows/command_line.h"
#include "internal/os/windows/text.h"
#include "support/wine_names.h"

namespace {

using os::windows::utf8;
using os::windows::wide;

// The path as Linux names it; a relative one is the same there, where java runs in the same folder.
std::wstring onLinux(const std::wstring& path) {
    bool absolute = (!path.empty() && (path[0] == L'/' || path[0] == L'\\')) || (path.size() > 1 && path[1] == L':');
    return absolute ? wide(linuxNameOf(utf8(path))) : path;
}

void fail(const char* what) {
    std::fprintf(stderr, "java relay: %s\n", what);
    std::exit(127);
}

// Copies until the end of the input, then ends the output.
void pipeToSocket(HANDLE from, SOCKET to) {
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(from, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        for (DWORD sent = 0; sent < got;) {
            int n = send(to, buffer + sent, static_cast<int>(got - sent), 0);
            if (n <= 0) return;
            sent += static_cast<DWORD>(n);
        }
    }
    shutdown(to, SD_SEND);
}

void socketToPipe(SOCKET from, HANDLE to) {
    char buffer[65536];
    for (;;) {
        int got = recv(from, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        DWORD written = 0;
        for (int done = 0; done < got; done += static_cast<int>(written)) {
            if (!WriteFile(to, buffer + done, static_cast<DWORD>(got - done), &written, nullptr)) return;
        }
    }
}

SOCKET acceptWithin(SOCKET listener, int seconds) {
    fd_set ready;
    FD_ZERO(&ready);
    FD_SET(listener, &ready);
    timeval limit{seconds, 0};
    if (select(0, &ready, nullptr, nullptr, &limit) != 1) return INVALID_SOCKET;
    SOCKET accepted = accept(listener, nullptr, nullptr);
    int on = 1;
    setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
    return accepted;
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) fail("no sockets");
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 2) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        fail("cannot listen on a loopback port");
    }
    for (const wchar_t* name : {L"KIV_PICTURES", L"KIV_FAKE_BACKEND", L"KIV_RELAY_JAVA", L"HOME"}) {
        wchar_t value[32768];
        DWORD length = GetEnvironmentVariableW(name, value, 32768);
        if (length > 0 && length < 32768) SetEnvironmentVariableW(name, onLinux(value).c_str());
    }
    wchar_t java[32768];
    DWORD javaLength = GetEnvironmentVariableW(L"KIV_RELAY_JAVA", java, 32768);
    // bash connects fd 3, 4 and 5 in turn, so the connections are accepted as java's input, output and error.
    std::vector<std::string> command = {
        "/bin/bash", "-c",
        "exec 3<>/dev/tcp/127.0.0.1/$0 4<>/dev/tcp/127.0.0.1/$0 5<>/dev/tcp/127.0.0.1/$0 || exit 127; "
        "exec \"$@\" <&3 >&4 2>&5 3>&- 4>&- 5>&-",
        std::to_string(ntohs(address.sin_port)), javaLength > 0 && javaLength < 32768 ? utf8(java) : "java"};
    for (int i = 1; i < count; i++) {
        std::wstring argument = argv[i];
        if (argument.size() > 1 && argument[0] == L'@') {
            argument = L"@" + onLinux(argument.substr(1));
        } else if (i > 1 && std::wstring(argv[i - 1]) == L"-jar") {
            argument = onLinux(argument);
        }
        command.push_back(utf8(argument));
    }
    std::wstring line = os::windows::commandLine(command);
    std::wstring bash = wide(windowsNameOf("/bin/bash"));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(bash.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        fail("cannot start /bin/bash");
    }
    SOCKET input = acceptWithin(listener, 60);
    SOCKET output = acceptWithin(listener, 60);
    SOCKET errors = acceptWithin(listener, 60);
    if (input == INVALID_SOCKET || output == INVALID_SOCKET || errors == INVALID_SOCKET) {
        fail("the Linux side did not connect");
    }
    std::thread(pipeToSocket, GetStdHandle(STD_INPUT_HANDLE), input).detach();
    std::thread errorOutput(socketToPipe, errors, GetStdHandle(STD_ERROR_HANDLE));
    socketToPipe(output, GetStdHandle(STD_OUTPUT_HANDLE));
    CloseHandle(GetStdHandle(STD_OUTPUT_HANDLE));
    errorOutput.join();
    DWORD status = 0;
    WaitForSingleObject(process.hProcess, 10000);
    GetExitCodeProcess(process.hProcess, &status);
    std::fflush(stderr);
    ExitProcess(status);
}
