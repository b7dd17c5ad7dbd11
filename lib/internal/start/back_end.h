#ifndef KIV_INTERNAL_START_BACK_END_H
#define KIV_INTERNAL_START_BACK_END_H

#include <string>

#include "internal/os/process.h"

// The back end as a program to start: which java and which kiv.jar, and the process itself. The command
// channel (internal/protocol/channel.h) starts it through startBackEnd and speaks to it over its pipes.

// How messages name the back end: "the back end (java -jar kiv.jar)".
extern const char backEndName[];

// What starts the back end: "java -jar <jar> <programName>", with java taken from the search path, and
// "@<jar>.args" before "-jar" when that file is beside the jar: the options the build wrote for java there
// (its heap, its collector and its class-data-sharing archive; backend/cds/archive.cmake).
struct BackEndLocation {
    std::string java;     // the launcher's path
    std::string options;  // "@<jar>.args", or empty when there is no such file
    std::string jar;      // the argument after "-jar"
    std::string problem;  // when not empty, why the back end cannot start and what to do about it
};

// Takes the first jar of these that is a file: the one KIV_JAR names, when it is set and not empty (and then
// no other: a KIV_JAR that names no file is the problem); kiv.jar in the working directory, passed as
// "kiv.jar"; kiv.jar beside the running program; kiv.jar in each installed data folder. The jar taken must
// be a jar (a zip archive, by its first bytes), or it is the problem. Then finds java in the folders of PATH,
// as the system's exec would.
BackEndLocation locateBackEnd();

// A back end started: its pipes and process, and what was started, for messages about it.
struct StartedBackEnd {
    os::ChildPipes pipes;
    std::string command;  // "/usr/bin/java -jar kiv.jar word-ladder", the java and the arguments after its name
    std::string jar;
};

// Starts "java [@<jar>.args] -jar <jar> <programName()>" with the java and the jar that locateBackEnd finds,
// with the variables of backEndEnvironment (internal/start/console_place.h) and the settings file's entries
// for the back end (backEndSettings, internal/start/settings.h) in its environment, and returns the
// program's ends of the pipes to its standard input and output, and the process. Without the back end there
// is no console to run in: when either is missing, or the process cannot be made, nothing is started and the
// program ends at once with one "Error: " line that says why.
StartedBackEnd startBackEnd();

// Ends the process at once with "Error: ", the message and a newline on standard error, and status 1.
[[noreturn]] void endProgram(const std::string& message);

#endif
