// The file-system members of Platform: thin layers over the POSIX calls. A failing call becomes an error
// carrying the system's text for errno, taken right after the call, before anything else can change it.
#include "internal/filesystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/error.h"
#include "platform/platform.h"

namespace {

std::string systemText(int errorNumber) {
    return std::strerror(errorNumber);
}

// The home directory from the user database, or nullptr when the account or its directory is unknown.
const char* homeOf(const passwd* account) {
    return account == nullptr ? nullptr : account->pw_dir;
}

struct DirectoryCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

bool detail::expandPathname(const std::string& filename, std::string& result) {
    std::string name = filename;
    if (!name.empty() && name[0] == '~') {
        std::string::size_type separator = name.find_first_of("/\\");
        std::string user = name.substr(1, separator == std::string::npos ? std::string::npos : separator - 1);
        const char* home;
        if (user.empty()) {
            home = std::getenv("HOME");
            if (home == nullptr) home = homeOf(getpwuid(getuid()));
            if (home == nullptr) {
                result = "expandPathname: HOME is not set and the user has no home directory";
                return false;
            }
        } else {
            home = homeOf(getpwnam(user.c_str()));
            if (home == nullptr) {
                result = "expandPathname: No such user";
                return false;
            }
        }
        name = home + (separator == std::string::npos ? std::string() : name.substr(separator));
    }
    std::replace(name.begin(), name.end(), '\\', '/');
    result = name;
    return true;
}

bool detail::canReadFirstByte(const std::string& filename) {
    // A named pipe is not opened here: a writer waiting for a reader would take this open for its reader,
    // write, and see its bytes thrown away when it closes, leaving the real open waiting for ever.
    struct stat info {};
    if (stat(filename.c_str(), &info) == 0 && S_ISFIFO(info.st_mode)) {
        return access(filename.c_str(), R_OK) == 0;
    }
    // Without O_NONBLOCK, opening a device such as a terminal could wait.
    int fd = open(filename.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    char byte;
    bool readable = pread(fd, &byte, 1, 0) >= 0 || errno == ESPIPE;
    close(fd);
    return readable;
}

bool Platform::fileExists(std::string filename) {
    struct stat info {};
    return stat(filename.c_str(), &info) == 0;
}

bool Platform::isFile(std::string filename) {
    struct stat info {};
    return stat(filename.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Platform::isSymbolicLink(std::string filename) {
    struct stat info {};
    return lstat(filename.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool Platform::isDirectory(std::string filename) {
    struct stat info {};
    return stat(filename.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void Platform::setCurrentDirectory(std::string path) {
    if (chdir(path.c_str()) != 0) error("setCurrentDirectory: " + systemText(errno));
}

std::string Platform::getCurrentDirectory() {
    std::unique_ptr<char, decltype(&std::free)> buffer(getcwd(nullptr, 0), &std::free);
    if (!buffer) error("getCurrentDirectory: " + systemText(errno));
    return buffer.get();
}

void Platform::createDirectory(std::string path) {
    if (!path.empty() && path.back() == '/') path.pop_back();
    if (mkdir(path.c_str(), 0777) == 0) return;
    int failure = errno;
    if (failure == EEXIST && isDirectory(path)) return;
    error("createDirectory: " + systemText(failure));
}

std::string Platform::directorySeparator() {
    return "/";
}

std::string Platform::searchPathSeparator() {
    return ":";
}

std::string Platform::expandPathname(std::string filename) {
    std::string result;
    if (!detail::expandPathname(filename, result)) error(result);
    return result;
}

void Platform::listDirectory(std::string path, std::vector<std::string>& list) {
    if (path.empty()) path = ".";
    std::unique_ptr<DIR, DirectoryCloser> dir(opendir(path.c_str()));
    if (!dir) error("listDirectory: Can't open " + path);
    list.clear();
    while (const dirent* entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") list.push_back(name);
    }
    std::sort(list.begin(), list.end());
}
