/*
 * Plays the peer over two one-way pipes: the constructor makes both, gives the program's ends to
 * attachChannel() and keeps the reading end of the commands and the writing end of the replies. A
 * null handle means closed or never made, and the other methods go by that: connected() tests
 * commands, read() then reports the end and write() does nothing.
 */
#include "support/peer_link.h"

#include <windows.h>

#include <atomic>
#include <string>

#include "internal/protocol/channel.h"

namespace {

os::PipeEnd endOf(HANDLE handle) {
    return reinterpret_cast<os::PipeEnd>(handle);
}

// Accepts both of the system's failure values, since CreateNamedPipeW and CreateFileW report
// INVALID_HANDLE_VALUE rather than null. Nulling the handle makes a second call harmless, as when
// the destructor follows close().
void closeHandle(void*& handle) {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    handle = nullptr;
}

}  // namespace

// The commands' pipe is a named one, since only a named pipe can be read with a time limit; the channel
// writes its other end as it writes an anonymous pipe.
PeerLink::PeerLink() {
    static std::atomic<int> made{0};
    // Process id and counter keep names apart between test processes and between links in one
    // process: the first link of process 4120 ends in kiv-peer-4120-0.
    std::wstring name = L"\\\\.\\pipe\\kiv-peer-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                        std::to_wstring(made++);
    commands = CreateNamedPipeW(name.c_str(),
                                PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT, 1, 65536, 65536, 0, nullptr);
    if (commands == INVALID_HANDLE_VALUE) {
        commands = nullptr;
        return;
    }
    HANDLE commandsOut = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    HANDLE repliesIn = nullptr;
    if (commandsOut == INVALID_HANDLE_VALUE || !CreatePipe(&repliesIn, &replies, nullptr, 0)) {
        if (commandsOut != INVALID_HANDLE_VALUE) CloseHandle(commandsOut);
        closeHandle(commands);
        replies = nullptr;
        return;
    }
    // Manual reset, so that the wait in read() does not use up the signal before
    // GetOverlappedResult() looks at it; read() clears the event itself before each use.
    arrived = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    attachChannel(endOf(commandsOut), endOf(repliesIn));
}

PeerLink::~PeerLink() {
    close();
    closeHandle(arrived);
}

bool PeerLink::connected() const {
    return commands != nullptr;
}

long PeerLink::read(char* buffer, std::size_t size, int milliseconds) {
    if (commands == nullptr) return 0;
    OVERLAPPED reading{};
    reading.hEvent = arrived;
    ResetEvent(arrived);
    DWORD got = 0;
    if (!ReadFile(commands, buffer, static_cast<DWORD>(size), nullptr, &reading)) {
        if (GetLastError() != ERROR_IO_PENDING) return 0;
        if (WaitForSingleObject(arrived, milliseconds < 0 ? INFINITE : static_cast<DWORD>(milliseconds)) !=
            WAIT_OBJECT_0) {
            // Cancelling only asks. The system may still write to buffer and to reading, which
            // lives on this stack frame, so the function must not return before
            // GetOverlappedResult() has waited for the read to finish.
            CancelIo(commands);
            // The read may have finished as it was cancelled: its bytes are then taken.
            if (!GetOverlappedResult(commands, &reading, &got, TRUE)) return -1;
            return got > 0 ? static_cast<long>(got) : -1;
        }
    }
    if (!GetOverlappedResult(commands, &reading, &got, TRUE)) return 0;
    return static_cast<long>(got);
}

void PeerLink::write(const std::string& bytes) {
    DWORD written = 0;
    // Goes on after a partial write: if 4 of 10 bytes were taken, the next round starts at byte 4.
    for (std::size_t done = 0; replies != nullptr && done < bytes.size(); done += written) {
        if (!WriteFile(replies, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr))
            return;
    }
}

void PeerLink::closeReplies() {
    closeHandle(replies);
}

void PeerLink::close() {
    closeHandle(replies);
    closeHandle(commands);
}
