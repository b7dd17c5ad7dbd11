// The helper program is started on the first request and lives as long as the process; the end of its input,
// when the process ends, ends it. Requests and answers are lines of hexadecimal digits, so that no byte of a
// string can be taken for the end of a line.
#include "strings_peer.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "fuzz_support.h"

namespace fuzz {
namespace {

struct Peer {
    pid_t pid = -1;
    int requests = -1;
    int answers = -1;
    std::string unread;  // bytes of answers read beyond the last whole line
};

Peer start() {
    int toPeer[2];
    int fromPeer[2];
    check(pipe(toPeer) == 0 && pipe(fromPeer) == 0, "the pipes to kiv.jar's strings peer are made");
    pid_t child = fork();
    check(child >= 0, "kiv.jar's strings peer starts");
    if (child == 0) {
        dup2(toPeer[0], 0);
        dup2(fromPeer[1], 1);
        for (int fd : {toPeer[0], toPeer[1], fromPeer[0], fromPeer[1]}) close(fd);
        // A small heap: a run lasts hours beside other work, and a runtime that takes a quarter of the
        // machine's memory for garbage it has not collected yet is the first a short memory kills.
        execl(KIV_JAVA, KIV_JAVA, "-Xmx64m", "-XX:+UseSerialGC", "-Djava.awt.headless=true", "-cp",
              KIV_FUZZ_PEER_CLASSPATH, "kiv.fuzz.StringsPeer", static_cast<char*>(nullptr));
        std::perror("fuzz: cannot run " KIV_JAVA);
        _exit(127);
    }
    close(toPeer[0]);
    close(fromPeer[1]);
    // A peer that has died must fail a check with its reason, not end the run with a signal.
    signal(SIGPIPE, SIG_IGN);
    return {child, toPeer[1], fromPeer[0], ""};
}

std::string toHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

int digitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

std::string fromHex(const std::string& hex) {
    check(hex.size() % 2 == 0, "the peer answers whole bytes in hexadecimal", hex);
    std::string bytes;
    for (std::string::size_type i = 0; i < hex.size(); i += 2) {
        int high = digitValue(hex[i]);
        int low = digitValue(hex[i + 1]);
        check(high >= 0 && low >= 0, "the peer answers in hexadecimal", hex);
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

// How the peer ended, once it has.
std::string howItEnded(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return "unknown";
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

// Reads and writes go on after a signal: libFuzzer's timer interrupts them every second.
std::string readLine(Peer& peer) {
    for (;;) {
        std::string::size_type newline = peer.unread.find('\n');
        if (newline != std::string::npos) {
            std::string line = peer.unread.substr(0, newline);
            peer.unread.erase(0, newline + 1);
            return line;
        }
        char block[4096];
        ssize_t got = read(peer.answers, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            check(false, "kiv.jar's strings peer answers (is java on its path and kiv.jar built?)",
                  "the peer ended: " + howItEnded(peer.pid));
        }
        peer.unread.append(block, static_cast<std::string::size_type>(got));
    }
}

void writeAll(const Peer& peer, const std::string& bytes) {
    std::string::size_type done = 0;
    while (done < bytes.size()) {
        ssize_t written = write(peer.requests, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            check(false, "kiv.jar's strings peer takes the request", "the peer ended: " + howItEnded(peer.pid));
        }
        done += static_cast<std::string::size_type>(written);
    }
}

}  // namespace

std::vector<std::string> askPeer(const std::string& verb, const std::string& bytes) {
    static Peer peer = start();
    writeAll(peer, verb + " " + toHex(bytes) + "\n");
    std::string answer = readLine(peer);
    check(answer.empty() || answer[0] != '!', "kiv.jar carries the request out", verb + ": " + answer);
    std::vector<std::string> strings;
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type blank = answer.find(' ', start);
        strings.push_back(fromHex(answer.substr(start, blank - start)));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    return strings;
}

}  // namespace fuzz
