// kiv.jar's writers of the strings it sends against the library's readers: any byte string, written by
// kiv.jar as the command of an action event, comes out of the library's event decoder as exactly its bytes;
// written as a result, it comes out of the channel's result reader as exactly its bytes, except that a
// newline, which would end the line, and a carriage return, which no line of the back end's holds, arrive
// as blanks. kiv.jar's side runs in a helper program
// (strings_peer.h) with kiv.jar's own code; the result line goes through the real channel, attached to a
// socket whose far end the target holds.
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "fuzz_support.h"
#include "graphics/events.h"
#include "internal/protocol/channel.h"
#include "internal/protocol/event_decoder.h"
#include "strings_peer.h"

namespace {

// The far end of the channel, which the target writes the back end's lines into.
int backEnd() {
    static int far = [] {
        int ends[2];
        fuzz::check(socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0, "the channel's socket is made");
        attachChannel(ends[0], ends[0]);
        return ends[1];
    }();
    return far;
}

void writeAll(int fd, const std::string& bytes) {
    std::string::size_type done = 0;
    while (done < bytes.size()) {
        ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        fuzz::check(written > 0, "the back end's line goes into the channel");
        done += static_cast<std::string::size_type>(written);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::bytes(data, size);

    std::string event = fuzz::askPeer("action", text).at(0);
    DecodedEvent decoded{EventReport(), EventAction::none};
    fuzz::check(fuzz::accepted([&] { decoded = decodeEvent(event); }), "the library decodes kiv.jar's event", event);
    fuzz::check(decoded.event.type == ACTION_PERFORMED && decoded.action == EventAction::none,
                "kiv.jar's action event is an action event", event);
    fuzz::check(decoded.event.actionCommand == text, "an action command reads back as its bytes", event);

    // A line larger than the socket holds would wait for a reader that is this same thread.
    if (text.size() <= 64 * 1024) {
        std::string line = fuzz::askPeer("result", text).at(0);
        fuzz::check(std::count(line.begin(), line.end(), '\n') == 1 && line.back() == '\n' &&
                        line.find('\r') == std::string::npos,
                    "kiv.jar's result is one line, without a carriage return", line);
        writeAll(backEnd(), line);
        std::string expected = text;
        std::replace(expected.begin(), expected.end(), '\n', ' ');
        std::replace(expected.begin(), expected.end(), '\r', ' ');
        fuzz::check(readResult() == expected, "a result reads back as its bytes, a line break as a blank", line);
    }
    return 0;
}
