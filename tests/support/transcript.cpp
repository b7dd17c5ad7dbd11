#include "support/transcript.h"

#include <unistd.h>

#include <cstdlib>

#include "internal/channel.h"
#include "internal/event_decoder.h"
#include "internal/ids.h"

namespace {

const char handshake[] = "Transcript.finish()";
const std::string sinkDir = std::string(KIV_TEST_SUPPORT_DIR) + "/sink-backend";

// Hands the channel to a back end that swallows everything, so that the stand-in sees the end of its input
// and stops, and the commands sent after the transcript (by destructors, say) record nothing anywhere.
void connectSink() {
    const char* path = std::getenv("PATH");
    std::string withSink = sinkDir + ":" + (path != nullptr ? path : "/usr/bin:/bin");
    setenv("PATH", withSink.c_str(), 1);
    launchBackEnd();
}

std::vector<std::string> withHandshake(std::vector<std::string> steps) {
    steps.push_back(std::string("expect ") + handshake);
    steps.push_back("reply ok");
    return steps;
}

}  // namespace

Transcript::Transcript(const std::vector<std::string>& steps)
    : backEnd(withHandshake(steps)), hadPath(std::getenv("PATH") != nullptr),
      savedPath(hadPath ? std::getenv("PATH") : "") {
    eventQueue().clear();
    unsetenv("PEXTRACE");
    backEnd.useInThisProcess();
    alarm(30);
    launchBackEnd();
}

Transcript::~Transcript() {
    lines();
    alarm(0);
    if (hadPath) {
        setenv("PATH", savedPath.c_str(), 1);
    } else {
        unsetenv("PATH");
    }
}

std::vector<std::string> Transcript::lines() {
    if (!finished) {
        sendCommand(handshake);
        readResult();
        finished = true;
        recorded = backEnd.commands();
        if (!recorded.empty() && recorded.back() == handshake) {
            recorded.pop_back();
        }
        connectSink();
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

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

std::string q(const void* object) {
    return inQuotes(idOf(object));
}
