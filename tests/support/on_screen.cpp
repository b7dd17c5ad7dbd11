#include "support/on_screen.h"

#include <algorithm>
#include <fstream>

namespace {

// Starts the program from build/bin, lets the person act, and says how the program ended. The person is
// compiled with the helpers of Screen.java first, so a person that cannot be compiled fails the session.
const char* const sessionScript = R"sh(
classes=$(dirname "$3")/classes
javac -d "$classes" "$3" "$5" || exit 1
cd "$1" || exit 2
"./$2" 2> "$4" &
program=$!
java -cp "$classes" Person "$4"
person=$?
if [ $person -ne 0 ]; then kill $program; fi
wait $program
echo "$2 ended with $?"
exit $person
)sh";

// Why a session cannot run here, or "" (desktop.sh tells when it lacks the virtual screen or its window
// manager).
std::string whyNoSession() {
    if (!std::ifstream(binPath("kiv.jar"))) {
        return "kiv.jar is not built";
    }
    return "";
}

}  // namespace

SessionOnScreen runSessionOnScreen(const std::string& program, const std::string& personSource,
                                   const std::map<std::string, std::string>& environment) {
    SessionOnScreen session;
    session.skipped = whyNoSession();
    if (!session.skipped.empty()) {
        return session;
    }
    TempDir dir;
    std::string person = dir.write("Person.java", personSource);
    std::string script = dir.write("session.sh", sessionScript);
    std::string report = dir.write("report", "");
    ProcessOptions options;
    options.unsetEnv = {"NOCONSOLE", "PEXTRACE"};
    options.setEnv = environment;
    options.timeoutSeconds = 240;
    session.result = runProcess(KIV_TEST_SUPPORT_DIR "/desktop.sh",
                                {"1024x768", "/bin/sh", script, binPath(""), program, person, report,
                                 KIV_TEST_SUPPORT_DIR "/Screen.java"},
                                options);
    session.report = readFile(report);
    if (session.result.status == 77) {
        session.skipped = session.result.out;
    }
    return session;
}

std::vector<std::string> backEndComplaints(const std::string& report) {
    std::vector<std::string> complaints;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = std::min(report.find('\n', start), report.size());
        if (report.compare(start, 9, "kiv.jar: ") == 0) {
            complaints.push_back(report.substr(start, end - start));
        }
        start = end + 1;
    }
    return complaints;
}
