#ifndef KIV_TESTS_SUPPORT_PROCESS_H
#define KIV_TESTS_SUPPORT_PROCESS_H

#include <map>
#include <string>
#include <vector>

// Runs programs as child processes for end-to-end tests: standard input from a string, standard output
// and standard error captured, the environment and the working directory chosen by the test. Names are
// UTF-8 on every system. On Windows, where a program's text-mode output writes each newline as a carriage
// return and a newline, out and err hold them as newlines alone, unless the options keep them.

struct ProcessResult {
    int status = -1;        // exit status, or -1 when the child did not exit normally
    int signal = 0;         // the signal that ended the child, or 0
    bool timedOut = false;  // the child was killed because it ran past the time limit
    std::string out;
    std::string err;
};

struct ProcessOptions {
    std::string input;                          // written to the child's standard input, then closed
    bool closeInput = true;                     // false: the child gets no standard input at all (closed fd 0)
    std::map<std::string, std::string> setEnv;  // variables set (or replaced) in the child
    std::vector<std::string> unsetEnv;          // variables removed in the child
    std::string workingDirectory;               // empty: the test's own
    int timeoutSeconds = 60;                    // a guard against hangs, not a measurement
    bool outputReaderGone = false;              // true: standard output is a pipe nobody reads, out stays empty
    bool keepLineEnds = false;                  // Windows: out and err exactly as written, carriage returns too
};

// Options that run a program on the plain terminal (NOCONSOLE=t), with the given standard input.
ProcessOptions terminalMode(const std::string& input = "");

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options = {});

#if !defined(_WIN32)
// In a freshly forked child whose standard streams are set up: applies the options' environment and working
// directory and runs the program found on PATH. Never returns; the child exits with 126 when the directory
// cannot be entered and 127 when the program cannot be run.
[[noreturn]] void execChild(const std::string& program, const std::vector<std::string>& args,
                            const ProcessOptions& options);
#endif

// The path of a program built into build/bin (or the sanitizer build's bin); on Windows runProcess adds the
// ".exe" of a program's file.
std::string binPath(const std::string& name);

// The file of the program at that path, to copy: the path itself, or on Windows with ".exe".
std::string programFile(const std::string& path);

// A fresh empty directory below the system's temporary directory, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return dir; }
    // Writes a file below the directory and returns its full name.
    std::string write(const std::string& name, const std::string& contents) const;

private:
    std::string dir;
};

// The whole contents of a file.
std::string readFile(const std::string& path);

#endif
