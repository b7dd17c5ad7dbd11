#ifndef KIV_INTERNAL_BACK_END_LOCATION_H
#define KIV_INTERNAL_BACK_END_LOCATION_H

#include <string>

// What starts the back end: "java -jar <jar> <programName>", with java taken from the search path.
struct BackEndLocation {
    std::string java;     // the launcher's path
    std::string jar;      // the argument after "-jar"
    std::string problem;  // when not empty, why the back end cannot start and what to do about it
};

// Takes the first jar of these that is a file: the one KIV_JAR names, when it is set and not empty (and then
// no other: a KIV_JAR that names no file is the problem); kiv.jar in the working directory, passed as
// "kiv.jar"; kiv.jar beside the running program; kiv.jar in each installed data folder. Then finds java in
// the folders of PATH, as the system's exec would.
BackEndLocation locateBackEnd();

#endif
