#ifndef KIV_INTERNAL_PLATFORM_OUTPUT_H
#define KIV_INTERNAL_PLATFORM_OUTPUT_H

#include <string>

// Standard output as the plain terminal sees it: the failures of writing it are reported, not suffered.

// Flushes standard output and tells whether everything written to it went out. When not, failure is set to
// the system's text for the error, or left empty when the write that failed is long past.
bool standardOutputDelivered(std::string& failure);

#endif
