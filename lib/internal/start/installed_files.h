#ifndef KIV_INTERNAL_START_INSTALLED_FILES_H
#define KIV_INTERNAL_START_INSTALLED_FILES_H

#include <string>
#include <vector>

// Takes the path of platform/installation.h as a program's compiler found it, which
// detail::noteInstalledHeader passes on before main.
void noteInstalledHeaderPath(const char* path);

// The folders that may hold the files installed with the library, the likeliest first and each once:
// share/kiv of the installation whose kiv.h the program was compiled with, of the installation whose bin
// folder holds the running program (kiv's own programs), and of the prefix the library was built for.
// They are listed whether they exist or not.
std::vector<std::string> installedDataFolders();

#endif
