// Conversions between UTF-8 and UTF-16 (internal/os/windows/text.h). A byte string that is not UTF-8 is
// converted as Windows converts it, each byte that does not read replaced by U+FFFD, so a name never cuts
// short where it fails.
#include "internal/os/windows/text.h"

#include <climits>

#include "core/sizes.h"

namespace os::windows {

std::wstring wide(const std::string& utf8) {
    if (utf8.empty() || utf8.size() > INT_MAX) return L"";
    int length = detail::toInt(utf8.size());
    int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring text(detail::toSize(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), needed);
    return text;
}

std::string utf8(const wchar_t* text, std::size_t length) {
    if (length == 0 || length > INT_MAX) return "";
    int count = detail::toInt(length);
    int needed = WideCharToMultiByte(CP_UTF8, 0, text, count, nullptr, 0, nullptr, nullptr);
    std::string bytes(detail::toSize(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, count, bytes.data(), needed, nullptr, nullptr);
    return bytes;
}

std::string utf8(const std::wstring& text) {
    return utf8(text.data(), text.size());
}

std::string systemMessage(DWORD code) {
    wchar_t* buffer = nullptr;
    DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&buffer), 0,
                       nullptr);
    std::string message = length > 0 ? utf8(buffer, length) : "";
    LocalFree(buffer);
    while (!message.empty() &&
           (message.back() == '\n' || message.back() == '\r' || message.back() == ' ' || message.back() == '.')) {
        message.pop_back();
    }
    return message.empty() ? "Windows error " + std::to_string(code) : message;
}

}  // namespace os::windows
