// What a program that includes <windows.h> and kiv.h, in one order or the other, may then say: kiv's WORD,
// KEY_EVENT, MOUSE_EVENT and MOUSE_MOVED, and Windows' API.
static_assert(KEY_EVENT == 0x020 && MOUSE_EVENT == 0x100 && MOUSE_MOVED == MOUSE_EVENT + 4, "kiv's events");
static_assert(WORD == 1, "the token scanner's word");

int programMain() {
    TokenScanner scanner("hello");
    TokenType type = scanner.classifyToken(scanner.nextToken());
    DWORD process = GetCurrentProcessId();
    USHORT windowsWord = 7;
    return type == WORD && process != 0 && windowsWord == 7 ? 0 : 1;
}
