#ifndef KIV_TESTS_SUPPORT_TRANSCRIPT_H
#define KIV_TESTS_SUPPORT_TRANSCRIPT_H

#include <string>
#include <vector>

#include "support/fake_backend.h"

// Runs this process's own command channel against the scripted stand-in back end, so a test can call
// library operations directly and then compare the exact lines they sent. The script is the test's steps
// followed by a closing handshake: lines() sends one last command, waits for its answer and so knows that
// the stand-in has recorded everything before it. The event queue starts empty, and PATH is as it was once
// the transcript has ended. An alarm ends the test process if a script and the operations disagree so
// badly that the channel waits for ever.
class Transcript {
public:
    explicit Transcript(const std::vector<std::string>& steps = {});
    ~Transcript();

    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // The command lines sent since the launch, in order (the handshake left out). From the first call on,
    // commands go to a back end that drops them.
    std::vector<std::string> lines();

    // What went wrong in the script, one line each; empty when everything went to plan.
    std::string errors() const { return backEnd.errors(); }

private:
    FakeBackEnd backEnd;
    bool finished = false;
    std::vector<std::string> recorded;
    // PATH as the transcript found it, put back when it ends; the back ends, once started, need it no more.
    bool hadPath;
    std::string savedPath;
};

// The first argument of a command line, without its quotes: the id of what it names.
std::string firstId(const std::string& line);

// The text between double quotes, as commands carry ids and raw texts.
std::string inQuotes(const std::string& text);

// The id of the object at that address as commands carry it, between double quotes.
std::string q(const void* object);

#endif
