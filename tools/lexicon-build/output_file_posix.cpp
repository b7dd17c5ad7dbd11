// The output file on POSIX systems: mkstemp beside the target, rename into place.
#include "output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// The temporary file's name, for the signal handler, which may only make async-signal-safe calls: it is
// written before the handlers are installed and never changed while they are.
char temporaryName[PATH_MAX];
volatile sig_atomic_t temporaryExists = 0;

const int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};
constexpr int endingSignalCount = sizeof endingSignals / sizeof endingSignals[0];
struct sigaction previousActions[endingSignalCount];

void removeAndEnd(int signalNumber) {
    if (temporaryExists != 0) unlink(temporaryName);
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

// A signal the run was started to ignore (nohup ignores SIGHUP) stays ignored.
void catchEndingSignals() {
    for (int i = 0; i < endingSignalCount; i++) {
        sigaction(endingSignals[i], nullptr, &previousActions[i]);
        if (previousActions[i].sa_handler == SIG_IGN) continue;
        struct sigaction removing {};
        removing.sa_handler = removeAndEnd;
        sigemptyset(&removing.sa_mask);
        sigaction(endingSignals[i], &removing, nullptr);
    }
}

void restoreEndingSignals() {
    for (int i = 0; i < endingSignalCount; i++) sigaction(endingSignals[i], &previousActions[i], nullptr);
}

std::runtime_error failure(const std::string& why) {
    return std::runtime_error(why);
}

std::runtime_error systemFailure() {
    return failure(std::strerror(errno));
}

// The name of the file that will be replaced: the name itself, or the file a symbolic link leads to.
std::string resolved(const std::string& name) {
    struct stat link {};
    if (lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return name;
    char target[PATH_MAX];
    if (realpath(name.c_str(), target) == nullptr) throw systemFailure();
    return target;
}

mode_t creationMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(const std::string& name) : target(resolved(name)) {
    struct stat old {};
    bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) throw failure("not a regular file");
    std::string pattern = target + ".XXXXXX";
    if (pattern.size() >= sizeof temporaryName) throw failure(std::strerror(ENAMETOOLONG));
    std::memcpy(temporaryName, pattern.c_str(), pattern.size() + 1);

    catchEndingSignals();
    try {
        // The ending signals wait while the file is made and noted, so that none comes between the two and
        // leaves the file behind.
        sigset_t ending;
        sigset_t previousMask;
        sigemptyset(&ending);
        for (int signalNumber : endingSignals) sigaddset(&ending, signalNumber);
        sigprocmask(SIG_BLOCK, &ending, &previousMask);
        fd = mkstemp(temporaryName);
        int madeError = errno;
        if (fd >= 0) temporaryExists = 1;
        sigprocmask(SIG_SETMASK, &previousMask, nullptr);
        errno = madeError;
        if (fd < 0) throw systemFailure();
        // mkstemp makes the file private; it gets the mode the file it replaces had, or a new file's.
        if (fchmod(fd, replacing ? old.st_mode & 07777 : creationMode()) != 0) throw systemFailure();
        if (replacing && (old.st_uid != geteuid() || old.st_gid != getegid())) {
            // Only the superuser may give a file away; anyone else writes a file of their own, as an editor does.
            (void)!fchown(fd, old.st_uid, old.st_gid);
        }
    } catch (...) {
        removeTemporary();
        throw;
    }
}

OutputFile::~OutputFile() {
    removeTemporary();
}

void OutputFile::removeTemporary() {
    if (fd >= 0) close(fd);
    fd = -1;
    if (temporaryExists != 0) unlink(temporaryName);
    temporaryExists = 0;
    restoreEndingSignals();
}

void OutputFile::commit(const std::string& bytes) {
    std::string::size_type done = 0;
    while (done < bytes.size()) {
        ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw systemFailure();
        done += static_cast<std::string::size_type>(written);
    }
    if (fsync(fd) != 0) throw systemFailure();
    int closing = fd;
    fd = -1;
    if (close(closing) != 0) throw systemFailure();
    if (rename(temporaryName, target.c_str()) != 0) throw systemFailure();
    temporaryExists = 0;
}
