#ifndef KIV_INTERNAL_OS_WINDOWS_COMMAND_LINE_H
#define KIV_INTERNAL_OS_WINDOWS_COMMAND_LINE_H

#include <string>
#include <vector>

namespace os::windows {

// The command line that CreateProcessW gives a program for the arguments (UTF-8, the first the name it runs
// under), each quoted so that the C runtime and CommandLineToArgvW read back exactly that argument: between
// quotes when it holds a blank, a tab or a quote, or is empty; a quote inside becomes \", and the
// backslashes before a quote, or before the closing quote, are doubled.
std::wstring commandLine(const std::vector<std::string>& arguments);

}  // namespace os::windows

#endif
