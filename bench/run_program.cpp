/*
 * Starts a program through the bench-measure helper in a forked child and waits for it. The helper
 * writes its figures to a side file next to the program's output, and the parent parses that file
 * into a ProgramCost once the child has ended. Failure to start, measure or report becomes a
 * std::runtime_error.
 */
#include "run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bench {

// The program runs under bench-measure (beside this executable), which reports what it cost.
ProgramCost runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& directory,
                       const std::string& inputFile, const std::string& outputFile) {
    std::string measure = executableDirectory() + "/bench-measure";
    std::string report = outputFile + ".cost";
    // These pointers borrow the strings' own buffers, so measure, report, program and args must
    // stay unchanged until execv. The casts are there because execv takes non-const char pointers.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(measure.c_str()));
    argv.push_back(const_cast<char*>(report.c_str()));
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        // Both files are opened before chdir, so relative names resolve against the caller's
        // directory. The child leaves by _exit, which does not flush stdio buffers inherited from
        // the parent.
        int in = open(inputFile.c_str(), O_RDONLY);
        int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || chdir(directory.c_str()) != 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        close(in);
        close(out);
        setenv("NOCONSOLE", "t", 1);
        execv(measure.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    // The exit codes 126 and 127 set in the child also end up here.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("bench-measure failed for " + program);
    }
    ProgramCost cost;
    long peakKilobytes = 0;
    std::ifstream in(report);
    in >> cost.wallSeconds >> cost.cpuSeconds >> peakKilobytes >> cost.exitStatus;
    if (!in) throw std::runtime_error("no cost report for " + program);
    cost.peakMegabytes = static_cast<double>(peakKilobytes) / 1024.0;
    return cost;
}

std::string executableDirectory() {
    char path[PATH_MAX];
    // readlink adds no terminating null, so the string is built from the returned length.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return ".";
    std::string self(path, static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/'));
}

std::string readWholeFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

}  // namespace bench
