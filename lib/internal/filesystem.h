#ifndef KIV_INTERNAL_FILESYSTEM_H
#define KIV_INTERNAL_FILESYSTEM_H

#include <string>

namespace detail {

// The expansion behind Platform::expandPathname, for callers that treat an unknown home directory as a
// name that does not open rather than as an error: true and the expanded name in result, or false and
// the error message in result.
bool expandPathname(const std::string& filename, std::string& result);

// Whether the file's first byte can be read, asked of the system without consuming anything: false for a
// name that does not open, a directory and a file whose reads fail, which some standard libraries' file
// streams open and then report as an empty file. A pipe or a terminal, read from where it stands, counts
// as readable.
bool canReadFirstByte(const std::string& filename);

}  // namespace detail

#endif
