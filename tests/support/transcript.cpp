#include "support/transcript.h"

#include "internal/protocol/event_queue.h"
#include "internal/protocol/ids.h"

// Events are queued only while the program reads a result, so nothing the peer says can be in the queue yet.
Transcript::Transcript(const std::vector<std::string>& steps) : peer(steps) {
    eventQueue().clear();
}

std::vector<std::string> Transcript::lines() {
    return peer.finish();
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
