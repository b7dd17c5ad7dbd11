// Wine's kernel32 has two functions of its own that turn a Windows file name into the Linux one and back.
#include "support/wine_names.h"

#include <windows.h>

#include "internal/os/windows/text.h"

namespace {

using ToLinux = char* (*)(const wchar_t*);
using ToWindows = wchar_t* (*)(const char*);

template <typename Function>
Function wineFunction(const char* name) {
    // The lookup gives null where kernel32 has no such export, so callers must test the pointer
    // before calling it.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), name)));
}

}  // namespace

std::string linuxNameOf(const std::string& windowsName) {
    // Looked up on the first call only; a null result is kept as well.
    static const ToLinux convert = wineFunction<ToLinux>("wine_get_unix_file_name");
    char* converted = convert != nullptr ? convert(os::windows::wide(windowsName).c_str()) : nullptr;
    // Null here means either no such function or a name it could not convert.
    if (converted == nullptr) return windowsName;
    std::string name = converted;
    // The string lies on the process heap and is the caller's to free, once copied.
    HeapFree(GetProcessHeap(), 0, converted);
    return name;
}

std::string windowsNameOf(const std::string& linuxName) {
    static const ToWindows convert = wineFunction<ToWindows>("wine_get_dos_file_name");
    // This direction takes narrow bytes and returns wide text, so only the result needs
    // converting.
    wchar_t* converted = convert != nullptr ? convert(linuxName.c_str()) : nullptr;
    if (converted == nullptr) return linuxName;
    std::string name = os::windows::utf8(converted);
    HeapFree(GetProcessHeap(), 0, converted);
    return name;
}
