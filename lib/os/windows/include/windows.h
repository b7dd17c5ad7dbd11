// <windows.h> for programs built on kiv, which finds this file first on its include path.
//
// Windows names four things as kiv does: WORD is a type there and the token scanner's word here, and
// KEY_EVENT, MOUSE_EVENT and MOUSE_MOVED are its console's input records there and kiv's events here.
// Windows' own header is read here with its type WORD under the name KIV_WINDOWS_WORD, and its macros
// KEY_EVENT, MOUSE_EVENT and MOUSE_MOVED are taken away afterwards, so that a program may include <windows.h>
// and kiv.h in either order and these names mean kiv's. The Windows type WORD is unsigned short (USHORT). Windows'
// macros that name WORD in what they stand for, such as MAKEWORD and LOWORD, cannot be used in such a
// program; the type's own name and a cast to unsigned short do what they do.
#ifndef KIV_WINDOWS_H
#define KIV_WINDOWS_H

// Windows' header is the system's, and so is its reading here.
#pragma GCC system_header

#pragma push_macro("WORD")
#pragma push_macro("TokenType")
#undef WORD
#undef TokenType
#define WORD KIV_WINDOWS_WORD
// A value of Windows' security API, whose name is kiv's type of tokens.
#define TokenType KIV_WINDOWS_TokenType
#include_next <windows.h>
#pragma pop_macro("TokenType")
#pragma pop_macro("WORD")

#undef KEY_EVENT
#undef MOUSE_EVENT
#undef MOUSE_MOVED

#endif
