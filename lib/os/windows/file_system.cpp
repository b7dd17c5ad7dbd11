// The file system on Windows, through the wide-character API: every name is UTF-8 in the library and turned
// into UTF-16 here, so a name in any script opens, which the narrow API (and std::fstream's narrow open,
// which takes the system's code page) would not do. Windows takes both / and \ between folders. A failing
// call's reason is the system's text for GetLastError right after the call.
#include "internal/os/file_system.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "internal/os/windows/text.h"

namespace {

using os::windows::systemMessage;
using os::windows::utf8;
using os::windows::wide;

struct HandleCloser {
    void operator()(void* handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct FindCloser {
    void operator()(void* search) const { FindClose(search); }
};

// What the name leads to, links followed.
struct Entry {
    bool exists = false;
    bool directory = false;
    bool file = false;  // a file on a disk: not a folder, a device or a pipe
};

Entry entryOf(const std::string& name) {
    Entry entry;
    if (name.empty()) return entry;
    std::wstring path = wide(name);
    // Opening with no access asks nothing of the file's contents; FILE_FLAG_BACKUP_SEMANTICS lets a folder open.
    Handle handle(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (handle.get() == INVALID_HANDLE_VALUE) {
        handle.release();
        // A file in use by the system (such as the page file) cannot be opened even so, but is there.
        DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return entry;
        entry.exists = true;
        entry.directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        entry.file = !entry.directory;
        return entry;
    }
    entry.exists = true;
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(handle.get()) == FILE_TYPE_DISK && GetFileInformationByHandle(handle.get(), &information)) {
        entry.directory = (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        entry.file = !entry.directory;
    }
    return entry;
}

std::string withSlashes(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

std::string joined(const std::string& folder, const std::string& name) {
    bool separated = folder.empty() || folder.back() == '/' || folder.back() == '\\';
    return separated ? folder + name : folder + "\\" + name;
}

}  // namespace

namespace os {

const char directorySeparator[] = "/";
const char searchPathSeparator[] = ";";

bool exists(const std::string& name) {
    return entryOf(name).exists;
}

bool isFile(const std::string& name) {
    return entryOf(name).file;
}

bool isDirectory(const std::string& name) {
    return entryOf(name).directory;
}

// Windows' symbolic links, and its junctions, which link one folder to another, are both reparse points
// of their own kinds.
bool isSymbolicLink(const std::string& name) {
    if (name.empty()) return false;
    WIN32_FIND_DATAW found{};
    std::unique_ptr<void, FindCloser> search(FindFirstFileW(wide(name).c_str(), &found));
    if (search.get() == INVALID_HANDLE_VALUE) {
        search.release();
        return false;
    }
    return (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
}

bool isAbsolutePath(const std::string& name) {
    auto separator = [](char c) { return c == '/' || c == '\\'; };
    if (!name.empty() && separator(name[0])) return true;
    return name.size() >= 3 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':' &&
           separator(name[2]);
}

void openStream(std::ifstream& stream, const std::string& name, std::ios::openmode mode) {
    if (stream.is_open()) stream.close();
    stream.open(wide(name).c_str(), mode);
}

void openStream(std::ofstream& stream, const std::string& name, std::ios::openmode mode) {
    if (stream.is_open()) stream.close();
    stream.open(wide(name).c_str(), mode);
}

SmallFile readSmallFile(const std::string& name, std::size_t limit, std::string& contents, std::string& failure) {
    std::wstring path = wide(name);
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return SmallFile::missing;
        failure = systemMessage(error);
        return SmallFile::unreadable;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        failure = "a folder";
        return SmallFile::notPlain;
    }
    Handle handle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle.get() == INVALID_HANDLE_VALUE) {
        handle.release();
        failure = systemMessage(GetLastError());
        return SmallFile::unreadable;
    }
    if (GetFileType(handle.get()) != FILE_TYPE_DISK) {
        failure = "a device";
        return SmallFile::notPlain;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle.get(), &size)) {
        failure = systemMessage(GetLastError());
        return SmallFile::unreadable;
    }
    if (static_cast<unsigned long long>(size.QuadPart) > limit) return SmallFile::tooLarge;
    contents.clear();
    char block[8192];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(handle.get(), block, sizeof block, &got, nullptr)) {
            failure = systemMessage(GetLastError());
            return SmallFile::unreadable;
        }
        if (got == 0) break;
        contents.append(block, got);
        // A file that grows while it is read is read no further than the limit.
        if (contents.size() > limit) return SmallFile::tooLarge;
    }
    std::string::size_type kept = 0;
    for (std::string::size_type i = 0; i < contents.size(); i++) {
        if (!(contents[i] == '\r' && i + 1 < contents.size() && contents[i + 1] == '\n'))
            contents[kept++] = contents[i];
    }
    contents.resize(kept);
    return SmallFile::read;
}

bool readFirstBytes(const std::string& name, std::size_t count, std::string& bytes) {
    Handle handle(CreateFileW(wide(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (handle.get() == INVALID_HANDLE_VALUE) {
        handle.release();
        return false;
    }
    bytes.assign(count, '\0');
    DWORD got = 0;
    if (count > 0 && !ReadFile(handle.get(), &bytes[0], static_cast<DWORD>(count), &got, nullptr)) return false;
    bytes.resize(got);
    return true;
}

bool changeDirectory(const std::string& path, std::string& failure) {
    if (SetCurrentDirectoryW(wide(path).c_str())) return true;
    failure = systemMessage(GetLastError());
    return false;
}

bool currentDirectory(std::string& path, std::string& failure) {
    DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::wstring buffer(needed, L'\0');
    DWORD length = needed > 0 ? GetCurrentDirectoryW(needed, buffer.data()) : 0;
    if (length == 0 || length >= needed) {
        failure = systemMessage(GetLastError());
        return false;
    }
    path = withSlashes(utf8(buffer.data(), length));
    return true;
}

bool makeDirectory(const std::string& path, std::string& failure) {
    if (CreateDirectoryW(wide(path).c_str(), nullptr)) return true;
    DWORD error = GetLastError();
    if ((error == ERROR_ALREADY_EXISTS || error == ERROR_ACCESS_DENIED) && isDirectory(path)) return true;
    failure = systemMessage(error);
    return false;
}

bool listDirectory(const std::string& path, std::vector<std::string>& names) {
    if (!isDirectory(path)) return false;
    WIN32_FIND_DATAW found{};
    std::unique_ptr<void, FindCloser> search(FindFirstFileW(wide(joined(path, "*")).c_str(), &found));
    names.clear();
    if (search.get() == INVALID_HANDLE_VALUE) {
        search.release();
        // Only a drive's root can be wholly empty, without even "." and "..".
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    }
    do {
        std::string name = utf8(found.cFileName);
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileW(search.get(), &found));
    return true;
}

// As POSIX's remove does, an empty folder goes too.
bool removeFile(const std::string& name) {
    std::wstring path = wide(name);
    return DeleteFileW(path.c_str()) || RemoveDirectoryW(path.c_str());
}

// As POSIX's rename does, a file of the new name is replaced: in one step, written through to the disk, so
// that the new name holds either the old file or the new one.
bool renameFile(const std::string& oldName, const std::string& newName) {
    return MoveFileExW(wide(oldName).c_str(), wide(newName).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

std::string resolvedPath(const std::string& name) {
    if (name.empty()) return "";
    Handle handle(CreateFileW(wide(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (handle.get() == INVALID_HANDLE_VALUE) {
        handle.release();
        return "";
    }
    DWORD needed = GetFinalPathNameByHandleW(handle.get(), nullptr, 0, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    std::wstring buffer(needed, L'\0');
    DWORD length = needed > 0 ? GetFinalPathNameByHandleW(handle.get(), buffer.data(), needed,
                                                          FILE_NAME_NORMALIZED | VOLUME_NAME_DOS)
                              : 0;
    if (length == 0 || length >= needed) return "";
    std::string path = utf8(buffer.data(), length);
    // The final name comes in the long form that passes every limit: \\?\C:\... or \\?\UNC\server\...
    if (path.compare(0, 8, "\\\\?\\UNC\\") == 0) return withSlashes("\\\\" + path.substr(8));
    if (path.compare(0, 4, "\\\\?\\") == 0) return withSlashes(path.substr(4));
    return withSlashes(path);
}

}  // namespace os
