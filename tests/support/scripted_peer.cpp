#include "support/scripted_peer.h"

#include <cstdio>

#include "internal/protocol/channel.h"
#include "support/peer_link.h"

namespace {

constexpr int patienceMilliseconds = 30000;

// The peer the channel is attached to, which alone may detach it: a peer whose channel has been handed on
// must not close the one that replaced it.
const ScriptedPeer* attachedPeer = nullptr;

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

// The text with printf's %b escapes expanded, as the stand-in's printf writes it: \0 and up to three
// octal digits, or one to three octal digits, give that byte; \c ends the output there, and stop tells
// the caller that nothing more, not even the newline, is written.
std::string expandEscapes(const std::string& text, bool& stop) {
    // The two strings run in parallel: n is at index 3 of letters, and index 3 of bytes is the
    // newline.
    static const std::string letters = "abfnrtv\\";
    static const std::string bytes = "\a\b\f\n\r\t\v\\";
    std::string out;
    stop = false;
    for (std::size_t i = 0; i < text.size(); i++) {
        // A backslash that ends the text has nothing to escape and stays as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char next = text[++i];
        std::size_t letter = letters.find(next);
        if (letter != std::string::npos) {
            out += bytes[letter];
        } else if (next == 'c') {
            stop = true;
            return out;
        } else if (isOctal(next)) {
            // After \0 three more digits may follow; otherwise the first digit is one of the three.
            std::size_t digits = next == '0' ? 0 : 1;
            // Both \0101 and \101 give 65, the letter A: the first starts with no digits counted
            // and reads 1, 0, 1; the second counts its leading 1 and reads two more.
            int value = next - '0';
            while (digits < 3 && i + 1 < text.size() && isOctal(text[i + 1])) {
                value = value * 8 + (text[++i] - '0');
                digits++;
            }
            // Three digits can exceed a byte: \777 is 511 and becomes 255.
            out += static_cast<char>(value & 0xFF);
        } else {
            // An unknown escape keeps its backslash.
            out += '\\';
            out += next;
        }
    }
    return out;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

ScriptedPeer::ScriptedPeer(const std::vector<std::string>& steps) : link(std::make_unique<PeerLink>()) {
    if (!link->connected()) {
        ADD_FAILURE() << "no connection for the scripted peer";
        return;
    }
    attachedPeer = this;
    thread = std::thread(&ScriptedPeer::run, this, steps);
}

ScriptedPeer::~ScriptedPeer() {
    finish();
}

std::vector<std::string> ScriptedPeer::finish() {
    if (!finished) {
        finished = true;
        if (attachedPeer == this) {
            detachChannel();
            attachedPeer = nullptr;
        }
        if (thread.joinable()) thread.join();
        link.reset();
    }
    return commands();
}

std::vector<std::string> ScriptedPeer::commands() const {
    std::lock_guard<std::mutex> lock(mutex);
    return received;
}

std::string ScriptedPeer::errors() const {
    std::lock_guard<std::mutex> lock(mutex);
    return problems;
}

void ScriptedPeer::note(const std::string& error) {
    std::lock_guard<std::mutex> lock(mutex);
    problems += error + "\n";
}

void ScriptedPeer::writeBytes(const std::string& bytes) {
    link->write(bytes);
}

bool ScriptedPeer::nextCommand(std::string& line, bool patient) {
    for (;;) {
        std::size_t newline = pending.find('\n');
        if (newline != std::string::npos) {
            line = pending.substr(0, newline);
            pending.erase(0, newline + 1);
            std::lock_guard<std::mutex> lock(mutex);
            received.push_back(line);
            return true;
        }
        char chunk[4096];
        long got = link->read(chunk, sizeof chunk, patient ? -1 : patienceMilliseconds);
        if (got < 0) {
            std::string message = "expect: no command came for " + std::to_string(patienceMilliseconds / 1000) + " s";
            std::fprintf(stderr, "scripted peer: %s\n", message.c_str());
            note(message);
            link->close();
            return false;
        }
        if (got == 0) return false;
        pending.append(chunk, static_cast<std::size_t>(got));
    }
}

void ScriptedPeer::run(std::vector<std::string> steps) {
    std::string line;
    for (const std::string& step : steps) {
        bool stop = false;
        if (step.empty() || step[0] == '#') {
            continue;
        } else if (startsWith(step, "expect ")) {
            std::string prefix = step.substr(7);
            bool found = false;
            while (!found && nextCommand(line, false)) found = startsWith(line, prefix);
            if (!found) {
                note("expect " + prefix + ": the program closed its end first");
                return;
            }
        } else if (startsWith(step, "reply ")) {
            std::string text = "result:" + expandEscapes(step.substr(6), stop);
            writeBytes(stop ? text : text + "\n");
        } else if (startsWith(step, "send ")) {
            std::string text = expandEscapes(step.substr(5), stop);
            writeBytes(stop ? text : text + "\n");
        } else if (step == "close") {
            link->closeReplies();
        } else if (startsWith(step, "exit ")) {
            link->close();
            return;
        } else {
            std::fprintf(stderr, "scripted peer: unknown step: %s\n", step.c_str());
            note("unknown step: " + step);
        }
    }
    link->closeReplies();
    while (nextCommand(line, true)) {
    }
}

void PeerTest::TearDown() {
    peer.reset();
}

void PeerTest::launch(const std::vector<std::string>& steps) {
    // The peer before lets go of the channel first, so that it is the new one that the channel is attached to.
    peer.reset();
    // The added pair answers one Test.sync(), so recorded() gets its reply once per launch.
    std::vector<std::string> withSync = steps;
    withSync.push_back("expect Test.sync()");
    withSync.push_back("reply ");
    peer = std::make_unique<ScriptedPeer>(withSync);
}

std::vector<std::string> PeerTest::recorded() {
    sendCommand("Test.sync()");
    // The peer records a command before it replies, so once this returns the list is complete,
    // with the sync itself last; that one is taken off below.
    readResult();
    std::vector<std::string> lines = peer->commands();
    if (!lines.empty()) lines.pop_back();
    return lines;
}

std::string PeerTest::errors() const {
    return peer != nullptr ? peer->errors() : "";
}
