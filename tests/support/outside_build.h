#ifndef KIV_TESTS_SUPPORT_OUTSIDE_BUILD_H
#define KIV_TESTS_SUPPORT_OUTSIDE_BUILD_H

#include <string>
#include <vector>

#include "support/process.h"
#include "support/terminal.h"

// Programs of someone else's, built against an installed kiv the ways its users build them, and run the way
// a person runs them.

// A compiler and the extra compiler and linker flags that a program must share with the library it links
// (the sanitizers', the standard library's).
struct Toolchain {
    std::string compiler;
    std::string flags;
};

// The toolchain this build of kiv was made with.
Toolchain thisBuildsToolchain();
// The system's own C++ compiler with no extra flags, as a package's library is built.
Toolchain systemToolchain();

// Configures and builds the CMake project in source into build, finding kiv through prefixPath
// (CMAKE_PREFIX_PATH), with the further -D arguments given. The empty string on success; otherwise the
// failed step's output.
std::string buildWithCMake(const Toolchain& toolchain, const std::string& source, const std::string& build,
                           const std::string& prefixPath, const std::vector<std::string>& definitions = {});

// Compiles and links one source file into output as C++17 (unless the toolchain's flags name another
// standard) with the flags that pkg-config gives for kiv when it looks in pkgConfigDir. The empty string
// on success; otherwise the compiler's output.
std::string buildWithPkgConfig(const Toolchain& toolchain, const std::string& source, const std::string& output,
                               const std::string& pkgConfigDir);

// Options that run a program as a person would in a fresh terminal session, from the folder given: in
// console mode (or with NOCONSOLE=t, on the plain terminal, when console is false), with no display, so
// that the back end serves the console on the terminal, with no other variable of kiv's set, and a home of
// its own with no settings file in it.
ProcessOptions asAPersonWouldRun(const std::string& folder, const std::string& home, bool console = true);

// The outside program tests/install/hello: asks a name and greets it, then exits with status 7.
std::string helloProject();
// Talks to it through the terminal: its prompt shows, the typed name comes back in the greeting, and its
// status is its own.
void expectHelloTalks(const std::string& program, const ProcessOptions& options);

// The file names below a folder, relative to it, sorted: regular files and symbolic links, not folders.
std::vector<std::string> filesBelow(const std::string& folder);

#endif
