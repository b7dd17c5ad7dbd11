#ifndef KIV_PLATFORM_FILESYSTEM_H
#define KIV_PLATFORM_FILESYSTEM_H

#include <string>

namespace detail {

// The expansion behind Platform::expandPathname, for callers that treat an unknown home directory as a
// name that does not open rather than as an error: true and the expanded name in result, or false and
// the error message in result.
bool expandPathname(const std::string& filename, std::string& result);

}  // namespace detail

#endif
