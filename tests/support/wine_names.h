#ifndef KIV_TESTS_SUPPORT_WINE_NAMES_H
#define KIV_TESTS_SUPPORT_WINE_NAMES_H

#include <string>

// Under wine, a file's Linux name and its Windows one, both UTF-8; each is the name given, unchanged, where
// wine does not know it (or on Windows itself, where there is no wine).
std::string linuxNameOf(const std::string& windowsName);
std::string windowsNameOf(const std::string& linuxName);

#endif
