#ifndef KIV_INTERNAL_OS_WINDOWS_TEXT_H
#define KIV_INTERNAL_OS_WINDOWS_TEXT_H

#include <windows.h>

#include <string>

// The library's texts are UTF-8 and Windows' wide-character API takes UTF-16: the two conversions, and the
// system's own words for an error code, which the layer reports as POSIX systems report strerror's.
namespace os::windows {

std::wstring wide(const std::string& utf8);
std::string utf8(const wchar_t* text, std::size_t length);
std::string utf8(const std::wstring& text);

// FormatMessage's text for the error code, without the period and line end it closes with: "The system
// cannot find the file specified". A code without a text is given by its number.
std::string systemMessage(DWORD code);

}  // namespace os::windows

#endif
