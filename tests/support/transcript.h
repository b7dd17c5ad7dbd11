#ifndef KIV_TESTS_SUPPORT_TRANSCRIPT_H
#define KIV_TESTS_SUPPORT_TRANSCRIPT_H

#include <string>
#include <vector>

#include "support/scripted_peer.h"

// Runs this process's own command channel against a scripted peer, so a test can call library operations
// directly and then compare the exact lines they sent. The event queue starts empty.
class Transcript {
public:
    explicit Transcript(const std::vector<std::string>& steps = {});

    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // The command lines sent since the transcript began, in order. From the first call on, commands are
    // dropped, as before a launch.
    std::vector<std::string> lines();

    // What went wrong in the script, one line each; empty when everything went to plan.
    std::string errors() const { return peer.errors(); }

private:
    ScriptedPeer peer;
};

// The first argument of a command line, without its quotes: the id of what it names.
std::string firstId(const std::string& line);

// The text between double quotes, as commands carry ids and raw texts.
std::string inQuotes(const std::string& text);

// The id of the object at that address as commands carry it, between double quotes.
std::string q(const void* object);

#endif
