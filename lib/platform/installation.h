#ifndef KIV_PLATFORM_INSTALLATION_H
#define KIV_PLATFORM_INSTALLATION_H

#include <string>

/// \file
/// Finding the data files installed with the library.
///
/// The files installed with the library, such as the back end kiv.jar and the dictionary EnglishWords.dat,
/// sit in one folder of the installation, share/kiv beside the include folder. A program finds that folder
/// wherever the library was installed, unpacked or moved afterwards, because every program that includes
/// kiv.h tells the library where the compiler found this header.
/// \addtogroup console
/// @{

/// The name itself when the working directory holds a file of that name; otherwise the copy of that file
/// installed with the library, when there is one; otherwise the name unchanged, so that opening it fails
/// and names the file as it was asked for.
std::string findDataFile(const std::string& name);

namespace detail {

// Takes the path of this header as the compiler found it. Only an absolute path into an installation
// counts; the library's own source tree, for one, is no installation.
bool noteInstalledHeader(const char* path);

// Made once per program, before main, by every program that includes this header.
inline const bool installedHeaderNoted = noteInstalledHeader(__FILE__);

}  // namespace detail

/// @}

#endif
