#ifndef KIV_BENCH_RUN_PROGRAM_H
#define KIV_BENCH_RUN_PROGRAM_H

// Runs a program as a child process with its standard input and output on files, the way a user's shell
// would, and reports what it cost: wall time, processor time and peak resident memory (from wait4, taken
// by bench-measure).

#include <string>
#include <vector>

namespace bench {

struct ProgramCost {
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user and system time of the child
    double peakMegabytes = 0;
    int exitStatus = -1;  // -1 when the child did not exit normally
};

// Runs program with args in directory, NOCONSOLE=t in its environment (so kiv programs use the
// terminal), standard input from inputFile and standard output to outputFile.
ProgramCost runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& directory,
                       const std::string& inputFile, const std::string& outputFile);

// The directory of the running executable: build/bin, where the programs and the dictionary are.
std::string executableDirectory();

std::string readWholeFile(const std::string& name);

}  // namespace bench

#endif
