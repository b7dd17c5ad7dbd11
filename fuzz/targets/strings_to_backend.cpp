// The library's writer of command arguments against kiv.jar's reader: any byte string, written by the library
// as an escaped argument, and also as a raw one when the library lets it be sent raw, is one argument each
// for kiv.jar's command parser and reads back there as exactly its bytes. kiv.jar's side runs in a helper
// program (strings_peer.h) with kiv.jar's own code.
#include "fuzz_support.h"
#include "internal/protocol/command_line.h"
#include "strings_peer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::bytes(data, size);
    CommandLine line("Test.strings(");
    line.escaped(text);
    // The library refuses to send a raw text that would change what the line says; such a text adds nothing.
    bool raw = fuzz::accepted([&] { line.raw(text, "test"); });
    line.escaped(text);

    std::vector<std::string> escaped = fuzz::askPeer("escaped", line.str());
    fuzz::check(escaped.size() == (raw ? 3u : 2u), "kiv.jar reads as many arguments as the library wrote", line.str());
    fuzz::check(escaped.front() == text && escaped.back() == text, "an escaped argument reads back as its bytes",
                line.str());
    if (raw) {
        std::vector<std::string> asWritten = fuzz::askPeer("raw", line.str());
        fuzz::check(asWritten.size() == 3 && asWritten[1] == text, "a raw argument reads back as its bytes",
                    line.str());
    }
    return 0;
}
