#ifndef KIV_FUZZ_STRINGS_PEER_H
#define KIV_FUZZ_STRINGS_PEER_H

// kiv.jar's readers and writers of strings, for the targets whose strings cross between the library and the
// back end: the Java class kiv.fuzz.StringsPeer, started once per process as a helper program behind two
// pipes, carries out kiv.jar's half of each round trip with kiv.jar's own code.

#include <string>
#include <vector>

namespace fuzz {

// Sends one request to the peer (the verb and the bytes, which travel in hexadecimal) and returns the
// strings of its answer. A peer that cannot be started, that stops answering, or that answers that it
// could not carry the request out, fails a check and so ends the run.
std::vector<std::string> askPeer(const std::string& verb, const std::string& bytes);

}  // namespace fuzz

#endif
