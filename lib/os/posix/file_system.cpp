// The file system on POSIX systems, where names are byte strings that the system passes on unchanged, so a
// UTF-8 name needs no conversion. A failing call's reason is taken from errno right after the call, before
// anything else can change it.
#include "internal/os/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct DirectoryCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

bool statOf(const std::string& name, struct stat& info) {
    return stat(name.c_str(), &info) == 0;
}

// Whether the file's first byte can be read, asked without consuming anything.
bool canReadFirstByte(const std::string& name) {
    // A named pipe is not opened here: a writer waiting for a reader would take this open for its reader,
    // write, and see its bytes thrown away when it closes, leaving the real open waiting for ever.
    struct stat info {};
    if (statOf(name, info) && S_ISFIFO(info.st_mode)) {
        return access(name.c_str(), R_OK) == 0;
    }
    // Without O_NONBLOCK, opening a device such as a terminal could wait.
    int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    char byte;
    bool readable = pread(fd, &byte, 1, 0) >= 0 || errno == ESPIPE;
    close(fd);
    return readable;
}

// What a file that is not a plain file is, for a person.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

}  // namespace

namespace os {

const char directorySeparator[] = "/";
const char searchPathSeparator[] = ":";

bool exists(const std::string& name) {
    struct stat info {};
    return statOf(name, info);
}

bool isFile(const std::string& name) {
    struct stat info {};
    return statOf(name, info) && S_ISREG(info.st_mode);
}

bool isDirectory(const std::string& name) {
    struct stat info {};
    return statOf(name, info) && S_ISDIR(info.st_mode);
}

bool isSymbolicLink(const std::string& name) {
    struct stat info {};
    return lstat(name.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool isAbsolutePath(const std::string& name) {
    return !name.empty() && name[0] == '/';
}

void openStream(std::ifstream& stream, const std::string& name, std::ios::openmode mode) {
    if (stream.is_open()) stream.close();
    if (!canReadFirstByte(name)) {
        stream.setstate(std::ios::failbit);
        return;
    }
    stream.open(name, mode);
}

void openStream(std::ofstream& stream, const std::string& name, std::ios::openmode mode) {
    if (stream.is_open()) stream.close();
    stream.open(name, mode);
}

SmallFile readSmallFile(const std::string& name, std::size_t limit, std::string& contents, std::string& failure) {
    // What is no plain file is not even opened, where opening could have an effect of its own; the check
    // on what was opened below is the one that counts, should the name change in between.
    struct stat info {};
    if (stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        failure = kindOf(info.st_mode);
        return SmallFile::notPlain;
    }
    // O_NONBLOCK: opening a named pipe put there meanwhile does not wait for a writer.
    int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return SmallFile::missing;
        failure = std::strerror(errno);
        return SmallFile::unreadable;
    }
    SmallFile found = SmallFile::read;
    if (fstat(fd, &info) != 0) {
        failure = std::strerror(errno);
        found = SmallFile::unreadable;
    } else if (!S_ISREG(info.st_mode)) {
        failure = kindOf(info.st_mode);
        found = SmallFile::notPlain;
    } else if (static_cast<unsigned long long>(info.st_size) > limit) {
        found = SmallFile::tooLarge;
    } else {
        contents.clear();
        char block[8192];
        for (;;) {
            ssize_t got = read(fd, block, sizeof block);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                failure = std::strerror(errno);
                found = SmallFile::unreadable;
                break;
            }
            if (got == 0) break;
            contents.append(block, static_cast<std::size_t>(got));
            // A file that grows while it is read is read no further than the limit.
            if (contents.size() > limit) {
                found = SmallFile::tooLarge;
                break;
            }
        }
    }
    close(fd);
    return found;
}

bool readFirstBytes(const std::string& name, std::size_t count, std::string& bytes) {
    int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    bytes.assign(count, '\0');
    ssize_t got;
    do {
        got = pread(fd, &bytes[0], count, 0);
    } while (got < 0 && errno == EINTR);
    close(fd);
    if (got < 0) return false;
    bytes.resize(static_cast<std::size_t>(got));
    return true;
}

bool changeDirectory(const std::string& path, std::string& failure) {
    if (chdir(path.c_str()) == 0) return true;
    failure = std::strerror(errno);
    return false;
}

bool currentDirectory(std::string& path, std::string& failure) {
    std::unique_ptr<char, decltype(&std::free)> buffer(getcwd(nullptr, 0), &std::free);
    if (!buffer) {
        failure = std::strerror(errno);
        return false;
    }
    path = buffer.get();
    return true;
}

bool makeDirectory(const std::string& path, std::string& failure) {
    if (mkdir(path.c_str(), 0777) == 0) return true;
    int error = errno;
    if (error == EEXIST && isDirectory(path)) return true;
    failure = std::strerror(error);
    return false;
}

bool listDirectory(const std::string& path, std::vector<std::string>& names) {
    std::unique_ptr<DIR, DirectoryCloser> dir(opendir(path.c_str()));
    if (!dir) return false;
    names.clear();
    while (const dirent* entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    return true;
}

bool removeFile(const std::string& name) {
    return std::remove(name.c_str()) == 0;
}

bool renameFile(const std::string& oldName, const std::string& newName) {
    return std::rename(oldName.c_str(), newName.c_str()) == 0;
}

std::string resolvedPath(const std::string& name) {
    std::unique_ptr<char, decltype(&std::free)> real(realpath(name.c_str(), nullptr), &std::free);
    return real ? real.get() : "";
}

}  // namespace os
