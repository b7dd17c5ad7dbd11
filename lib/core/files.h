#ifndef KIV_CORE_FILES_H
#define KIV_CORE_FILES_H

#include <string>

// Both the slash and the backslash separate directories when names are taken apart.

// The name without its extension: the bytes before the last period that follows the last separator.
std::string dropExtension(const std::string& filename);

// The bytes after the last separator; the whole name when there is none.
std::string lastPathComponent(const std::string& filename);

#endif
