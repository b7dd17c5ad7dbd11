#ifndef KIV_TESTS_SUPPORT_SCRIPTED_PEER_H
#define KIV_TESTS_SUPPORT_SCRIPTED_PEER_H

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/peer_link.h"
#include "support/script_steps.h"

// A back end inside the test process: a thread at the far end of a connection (PeerLink: a socket pair, or
// on Windows two pipes) that this process's command channel is attached to. It follows the same steps as the scripted stand-in (tests/support/fake-backend/java
// explains them: expect, reply, send, close, exit, with printf's %b escapes in their texts) and records every
// command line it reads. When the steps run out it closes its output and goes on recording until the
// channel is detached. A peer that hears nothing for half a minute while it expects a command gives up
// and closes its end, so a script and a program that wait for each other end the test instead of hanging it.
class ScriptedPeer {
public:
    // Attaches the channel to a new peer that follows the steps.
    explicit ScriptedPeer(const std::vector<std::string>& steps = {});
    // Finishes the peer if that has not been done.
    ~ScriptedPeer();

    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    // Detaches the channel (later commands are dropped), lets the peer read what is still on its way and
    // returns every command line it read, in order.
    std::vector<std::string> finish();

    // The command lines read so far; only those that have arrived, unless the program waited for a reply
    // to the last of them.
    std::vector<std::string> commands() const;
    // What went wrong in the script, one line each; empty when everything went to plan.
    std::string errors() const;

private:
    void run(std::vector<std::string> steps);
    // Reads the next command line into line and records it; false once the channel is gone, or, unless
    // patient, once it has stayed silent too long.
    bool nextCommand(std::string& line, bool patient);
    void writeBytes(const std::string& bytes);
    void note(const std::string& error);

    std::unique_ptr<PeerLink> link;
    std::string pending;
    mutable std::mutex mutex;
    std::vector<std::string> received;
    std::string problems;
    std::thread thread;
    bool finished = false;
};

// A fixture for tests that talk to a scripted peer through the channel. launch() starts a peer with the
// given steps followed by an answer to "Test.sync()", which recorded() sends: once its reply is back,
// every earlier command has been read and recorded. Each launch replaces the peer before it.
class PeerTest : public testing::Test {
protected:
    void TearDown() override;

    void launch(const std::vector<std::string>& steps);
    // The command lines sent so far, after a round trip that makes sure they have all arrived.
    std::vector<std::string> recorded();
    // What went wrong in the script so far.
    std::string errors() const;

private:
    std::unique_ptr<ScriptedPeer> peer;
};

#endif
