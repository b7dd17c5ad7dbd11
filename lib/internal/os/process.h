#ifndef KIV_INTERNAL_OS_PROCESS_H
#define KIV_INTERNAL_OS_PROCESS_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Other processes and the pipes to them: the back end is started with two pipes, and the command channel
// reads and writes those. Names are UTF-8 on every system.
namespace os {

// One end of a pipe or a socket: a file descriptor on POSIX systems; a HANDLE's value on Windows, where an
// invalid handle is -1 too.
using PipeEnd = std::intptr_t;
constexpr PipeEnd noPipe = -1;

// A child process the program started: its process id on POSIX systems, its process HANDLE's value on
// Windows.
using ProcessId = std::intptr_t;
constexpr ProcessId noProcess = -1;

// The ends the program keeps of the pipes to a child it started, and the child.
struct ChildPipes {
    PipeEnd toChild = noPipe;    // what is written here is the child's standard input
    PipeEnd fromChild = noPipe;  // the child's standard output is read here
    ProcessId process = noProcess;
};

// Starts the program file at path with the arguments (the first is the name it runs under), its standard
// input and output joined to two new pipes, its standard error and working directory the program's own; no
// other descriptor of the program's reaches it. Its environment is the program's with the variables given
// set to their values. True with the program's ends of the pipes and the child; false with the system's
// reason when the pipes or the process could not be made. The program is not told whether the child went
// on to run: a child that cannot become the program writes "<failurePrefix>: <path>: <reason>" on standard
// error and ends with status 127, without returning into the program's code. (On Windows, which makes the
// process and starts the program in one step, a program that cannot start makes this false.)
bool startProcess(const std::string& path, const std::vector<std::string>& arguments,
                  const std::map<std::string, std::string>& environment, const std::string& failurePrefix,
                  ChildPipes& pipes, std::string& failure);

// Waits until the child has ended and returns its exit status, or 128 and the signal's number when a signal
// ended it; -1 when there is no such child of this program (it was waited for already).
int waitForProcess(ProcessId child);

// Ends a child that startProcess started, at once, without a word and without waiting for it: for a child
// that does not do what it was started for.
void stopChild(ProcessId child);

// Waits until a read from the pipe would not wait (something has arrived, or the writer has gone), for at
// most the milliseconds given: false when they ran out first.
bool waitForInput(PipeEnd from, int milliseconds);

// Reads what has arrived, up to size bytes, waiting for at least one: the number read; 0 at the end of the
// stream; -1 when the read failed, with the system's reason, which is empty when the other end has gone.
long readSome(PipeEnd from, char* buffer, std::size_t size, std::string& failure);

// Writes every byte, in as many writes as that takes. False when a write fails, with the system's reason,
// which is empty when the reader has gone.
bool writeAll(PipeEnd to, const char* data, std::size_t size, std::string& failure);

void closePipe(PipeEnd end);

// From now on a write to a pipe whose reader has gone fails, and writeAll says so, instead of ending the
// process.
void ignoreBrokenPipes();

// The first executable file of that name in the folders of the search path (PATH; an empty entry is the
// working directory), or in the system's default folders when PATH is not set, as the system would start
// it; the empty string when there is none.
std::string findProgram(const std::string& name);

// The java launcher to start the back end with: the first java on the search path, as findProgram finds
// it; on Windows java.exe in the bin folder of JAVA_HOME comes first, since Java's installers there set
// JAVA_HOME and need not change PATH. The empty string when there is none.
std::string findJava();

}  // namespace os

#endif
