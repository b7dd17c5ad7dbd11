// The output file on Windows, where a file is replaced the Windows way: ReplaceFile puts the new file in the
// place of the old one and gives it the old file's attributes and security, as the POSIX form gives it the
// old file's mode and owner. The names are the system's narrow ones, as the tool's arguments are.
#include "output_file.h"

#include <windows.h>

#include <atomic>
#include <stdexcept>

namespace {

// The temporary file's name, for the console's handler, which runs on a thread of its own while the run
// goes on: written before the handler is installed and never changed while it is.
std::string temporaryName;
std::atomic<bool> temporaryExists{false};

// Ctrl+C, Ctrl+Break, a closed console window, a log-off or a shut-down: the temporary file goes, and the
// next handler, in the end the system's, ends the run.
BOOL WINAPI removeOnEnd(DWORD) {
    if (temporaryExists.exchange(false)) DeleteFileA(temporaryName.c_str());
    return FALSE;
}

std::runtime_error failure(const std::string& why) {
    return std::runtime_error(why);
}

std::runtime_error systemFailure() {
    DWORD code = GetLastError();
    char* text = nullptr;
    DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length > 0 ? std::string(text, length) : "Windows error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) {
        message.pop_back();
    }
    return failure(message);
}

struct Opened {
    HANDLE handle;
    ~Opened() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

// The name of the file that will be replaced: the name itself, or the file a symbolic link leads to.
std::string resolved(const std::string& name) {
    DWORD attributes = GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return name;
    Opened target{CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    if (target.handle == INVALID_HANDLE_VALUE) throw systemFailure();
    char path[MAX_PATH * 4];
    DWORD length = GetFinalPathNameByHandleA(target.handle, path, sizeof path, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= sizeof path) throw systemFailure();
    std::string final(path, length);
    return final.compare(0, 4, "\\\\?\\") == 0 ? final.substr(4) : final;
}

// Whether a file of that name is there to be replaced; anything there that is not a file on a disk (a
// folder, a device such as NUL or CON, a pipe) is refused.
bool replaceable(const std::string& name) {
    DWORD attributes = GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
    } else if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        throw failure("not a regular file");
    }
    Opened old{CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, 0, nullptr)};
    if (old.handle == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
        throw systemFailure();
    }
    if (GetFileType(old.handle) != FILE_TYPE_DISK) throw failure("not a regular file");
    return true;
}

}  // namespace

OutputFile::OutputFile(const std::string& name) : target(resolved(name)) {
    replacing = replaceable(target);
    // A name of its own beside the target: the process's number and a count make it, and a file of that
    // name already there is passed over.
    HANDLE made = INVALID_HANDLE_VALUE;
    for (unsigned attempt = 0; made == INVALID_HANDLE_VALUE && attempt < 1000; attempt++) {
        temporaryName = target + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt);
        made =
            CreateFileA(temporaryName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (made == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) throw systemFailure();
    }
    if (made == INVALID_HANDLE_VALUE) throw systemFailure();
    file = made;
    temporaryExists = true;
    SetConsoleCtrlHandler(removeOnEnd, TRUE);
}

OutputFile::~OutputFile() {
    removeTemporary();
}

void OutputFile::removeTemporary() {
    if (file != nullptr) CloseHandle(file);
    file = nullptr;
    if (temporaryExists.exchange(false)) DeleteFileA(temporaryName.c_str());
    SetConsoleCtrlHandler(removeOnEnd, FALSE);
}

void OutputFile::commit(const std::string& bytes) {
    std::string::size_type done = 0;
    while (done < bytes.size()) {
        DWORD chunk = static_cast<DWORD>(std::min<std::string::size_type>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) throw systemFailure();
        done += written;
    }
    if (!FlushFileBuffers(file)) throw systemFailure();
    HANDLE closing = file;
    file = nullptr;
    if (!CloseHandle(closing)) throw systemFailure();
    if (replacing) {
        // The attributes are given again after the replacement too, where it keeps them alone.
        DWORD attributes = GetFileAttributesA(target.c_str());
        if (!ReplaceFileA(target.c_str(), temporaryName.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                          nullptr)) {
            throw systemFailure();
        }
        if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesA(target.c_str(), attributes);
    } else if (!MoveFileExA(temporaryName.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        throw systemFailure();
    }
    temporaryExists = false;
}
