// TokenScanner over any bytes, with the options, word characters and operators chosen by the input:
//
//     byte 0        option bits: 1 skipWhitespace, 2 skipComments, 4 readNumbers, 8 readStrings,
//                   16 read from a stream instead of a string, 32 look ahead with hasMoreTokens before each
//                   token, 64 read a raw byte and give it back after each token, 128 push each token back
//                   and take it again with expectToken
//     byte 1        bits 0-1 the number of word characters, bits 2-3 the number of operators
//     then          the word characters, then each operator as a length byte (1 to 4) and its bytes
//     the rest      the text to scan
//
// Whatever the options, the scanner ends: each token takes at least one byte of the text. Without the
// skipping options the tokens are the text cut into pieces, so they join back into it, and the position
// after each token is the length of the text read so far. Skipping only whitespace, with no strings and no
// whitespace among the word characters and operators, they join into the text without its whitespace.
#include <sstream>

#include "core/scanner.h"
#include "core/strings.h"
#include "fuzz_support.h"

namespace {

class Input {
public:
    Input(const std::uint8_t* bytes, std::size_t count) : data(bytes), size(count) {}
    int byte() { return at < size ? data[at++] : 0; }
    std::string take(std::size_t count) {
        std::string taken;
        while (count-- > 0 && at < size) taken += static_cast<char>(data[at++]);
        return taken;
    }
    std::string rest() { return take(size - at); }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    int options = input.byte();
    int counts = input.byte();
    std::string wordChars = input.take(static_cast<std::size_t>(counts & 3));
    std::vector<std::string> operators;
    for (int i = 0; i < ((counts >> 2) & 3); i++) {
        operators.push_back(input.take(static_cast<std::size_t>(input.byte() % 4 + 1)));
    }
    std::string text = input.rest();

    bool skipping = (options & 3) != 0;
    std::istringstream stream(text);
    TokenScanner scanner;
    if (options & 16) {
        scanner.setInput(stream);
    } else {
        scanner.setInput(text);
    }
    if (options & 1) scanner.skipWhitespace();
    if (options & 2) scanner.skipComments();
    if (options & 4) scanner.readNumbers();
    if (options & 8) scanner.readStrings();
    scanner.addWordChars(wordChars);
    for (const std::string& op : operators) scanner.addOperator(op);

    std::string joined;
    std::size_t tokens = 0;
    fuzz::accepted([&] {
        for (;;) {
            if (options & 32) {
                bool more = scanner.hasMoreTokens();
                if (!skipping) {
                    fuzz::check(scanner.getPosition() == static_cast<int>(joined.size()),
                                "a token looked at but not taken leaves the position before it");
                }
                if (!more) fuzz::check(scanner.nextToken().empty(), "no more tokens means the end of input");
                if (!more) break;
            }
            std::string token = scanner.nextToken();
            if (token.empty()) break;
            fuzz::check(++tokens <= text.size(), "every token takes at least one byte of the text");
            TokenType type = scanner.classifyToken(token);
            fuzz::check(!(options & 1) || type != SEPARATOR, "skipped whitespace never comes back as a token");
            if (type == STRING) scanner.unquoteToken(token);
            if (options & 128) {
                scanner.pushBackToken(token);
                scanner.expectToken(token);
            }
            if (options & 64) scanner.unreadByte(scanner.readByte());
            joined += token;
            if (!skipping) {
                fuzz::check(scanner.getPosition() == static_cast<int>(joined.size()),
                            "the position after a token is the length read so far");
            }
        }
        fuzz::check(!scanner.hasMoreTokens(), "the end of input stays the end");
        fuzz::check(scanner.nextToken().empty(), "the end of input gives the empty token");
        if (!skipping) fuzz::check(joined == text, "without skipping, the tokens join back into the text");
        bool blanksOnlyBetween = (options & (1 | 2 | 8)) == 1;
        for (const std::string& chars : operators) {
            for (char c : chars) blanksOnlyBetween = blanksOnlyBetween && !detail::isSpace(c);
        }
        for (char c : wordChars) blanksOnlyBetween = blanksOnlyBetween && !detail::isSpace(c);
        if (blanksOnlyBetween) {
            std::string visible;
            for (char c : text) {
                if (!detail::isSpace(c)) visible += c;
            }
            fuzz::check(joined == visible, "skipping whitespace drops exactly the whitespace");
        }
    });
    return 0;
}
