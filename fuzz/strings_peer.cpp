// The helper program is started on the first request and lives as long as the process; the end of its input,
// when the process ends, ends it. Requests and answers are lines of hexadecimal digits, so that no byte of a
// string can be taken for the end of a line.
#include "strings_peer.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"

namespace fuzz {
namespace {

struct Peer {
    std::FILE* requests = nullptr;
    std::FILE* answers = nullptr;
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
        execl(KIV_JAVA, KIV_JAVA, "-Djava.awt.headless=true", "-cp", KIV_FUZZ_PEER_CLASSPATH, "kiv.fuzz.StringsPeer",
              static_cast<char*>(nullptr));
        std::perror("fuzz: cannot run " KIV_JAVA);
        _exit(127);
    }
    close(toPeer[0]);
    close(fromPeer[1]);
    // A peer that has died must fail a check with its reason, not end the run with a signal.
    signal(SIGPIPE, SIG_IGN);
    return {fdopen(toPeer[1], "w"), fdopen(fromPeer[0], "r")};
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

std::string readLine(std::FILE* in) {
    std::string line;
    for (int c = std::fgetc(in); c != '\n'; c = std::fgetc(in)) {
        check(c != EOF, "kiv.jar's strings peer answers (is java on its path and kiv.jar built?)");
        line += static_cast<char>(c);
    }
    return line;
}

}  // namespace

std::vector<std::string> askPeer(const std::string& verb, const std::string& bytes) {
    static Peer peer = start();
    std::string request = verb + " " + toHex(bytes) + "\n";
    check(std::fwrite(request.data(), 1, request.size(), peer.requests) == request.size() &&
              std::fflush(peer.requests) == 0,
          "kiv.jar's strings peer takes the request");
    std::string answer = readLine(peer.answers);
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
