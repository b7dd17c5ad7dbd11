#ifndef KIV_TESTS_SUPPORT_FAKE_BACKEND_H
#define KIV_TESTS_SUPPORT_FAKE_BACKEND_H

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/script_steps.h"

// What a placeholder kiv.jar holds: the first bytes of a zip archive, as a jar has, so that the library takes
// it for one; nothing reads the rest.
constexpr char placeholderJar[] = "PK\3\4 a placeholder for kiv.jar, which the stand-in never reads";

// A scripted stand-in for the back end (tests/support/fake-backend/java; its header explains the steps).
// Each FakeBackEnd owns a fresh directory holding the script, a placeholder kiv.jar that KIV_JAR names, so
// that a program finds it wherever it runs and whether or not a real one was built, and, after a run, what
// the stand-in received.
class FakeBackEnd {
public:
    explicit FakeBackEnd(const std::vector<std::string>& steps = {});

    // Replaces the script; takes effect at the next start of the stand-in.
    void setScript(const std::vector<std::string>& steps) const;

    // Options that run a program in console mode against the stand-in: the stand-in first on PATH, KIV_JAR
    // naming the placeholder jar, HOME an empty directory of its own (so no settings file is read unless the
    // test writes one there), KIV_VIEW=browser, so that the console is the back end's with no display,
    // NOCONSOLE, PEXTRACE, CPPFONT, KIV_PICTURES and DISPLAY removed, unless the environment given here sets
    // them, and that environment.
    ProcessOptions options(const std::map<std::string, std::string>& environment = {}) const;

    // Points this process's PATH, KIV_FAKE_BACKEND and KIV_JAR at the stand-in, for tests that launch it
    // themselves.
    void useInThisProcess() const;

    // The command lines the stand-in read, in order.
    std::vector<std::string> commands() const;
    // The stand-in's arguments, one per entry.
    std::vector<std::string> arguments() const;
    // The working directory it was started in.
    std::string directory() const;
    // The variables the program set for it, "KIV_PROGRAM_...=value", sorted.
    std::vector<std::string> environment() const;
    // The variables of its environment that settings may give it (see the stand-in's header), sorted.
    std::vector<std::string> settings() const;
    // What went wrong in the script, one line each; empty when everything went to plan.
    std::string errors() const;

    const std::string& home() const { return homeDir; }
    // The placeholder jar, which the program passes after "-jar".
    std::string jar() const { return dir.path() + "/kiv.jar"; }
    const std::string& path() const { return dir.path(); }

private:
    TempDir dir;
    std::string homeDir;
};

// A fixture for tests that launch the stand-in in the test process itself. launch() starts it with the
// given steps followed by an answer to "Test.sync()", which recorded() sends: once its reply is back, every
// earlier command has been read and recorded. After each test the channel is let go and PATH and KIV_JAR
// restored.
class FakeBackEndTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the stand-in through launchBackEnd, as the program "channel-test".
    void launch(const std::vector<std::string>& steps);
    // The command lines sent so far, after a round trip that makes sure they have all arrived.
    std::vector<std::string> recorded();

    FakeBackEnd backEnd;

private:
    std::string savedPath;
    std::optional<std::string> savedJar;
};

#endif
