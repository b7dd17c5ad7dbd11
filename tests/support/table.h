#ifndef KIV_TESTS_SUPPORT_TABLE_H
#define KIV_TESTS_SUPPORT_TABLE_H

#include <cstddef>
#include <string>
#include <vector>

// The rows of a file of tab-separated columns, such as the protocol's shared tables in protocol/. Empty lines
// and lines beginning with "#" are skipped; a file that does not open, and a line that is not exactly that
// many columns, fail the test (and the line is left out).
std::vector<std::vector<std::string>> readTable(const std::string& path, std::size_t columns);

#endif
