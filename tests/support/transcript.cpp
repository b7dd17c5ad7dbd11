#include "support/transcript.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/channel.h"
#include "platform/events.h"

namespace {

const char handshake[] = "Transcript.finish()";

// The stand-in now connected and its directory, kept until the next launch has cut it off.
std::shared_ptr<FakeBackEnd>& connectedBackEnd() {
    static std::shared_ptr<FakeBackEnd> backEnd;
    return backEnd;
}

std::vector<std::string> withHandshake(std::vector<std::string> steps) {
    steps.push_back(std::string("expect ") + handshake);
    steps.push_back("reply ok");
    return steps;
}

}  // namespace

Transcript::Transcript(const std::vector<std::string>& steps)
    : backEnd(std::make_shared<FakeBackEnd>(withHandshake(steps))) {
    eventQueue().clear();
    unsetenv("PEXTRACE");
    backEnd->useInThisProcess();
    alarm(30);
    launchBackEnd();
    connectedBackEnd() = backEnd;
}

Transcript::~Transcript() {
    alarm(0);
}

std::vector<std::string> Transcript::lines() {
    if (!finished) {
        sendCommand(handshake);
        readResult();
        finished = true;
        recorded = backEnd->commands();
        if (!recorded.empty() && recorded.back() == handshake) {
            recorded.pop_back();
        }
    }
    return recorded;
}

std::string firstId(const std::string& line) {
    std::string::size_type open = line.find('"');
    std::string::size_type close = line.find('"', open + 1);
    if (open == std::string::npos || close == std::string::npos) {
        return "";
    }
    return line.substr(open + 1, close - open - 1);
}
