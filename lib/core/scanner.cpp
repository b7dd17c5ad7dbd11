// The token scanner reads its input one byte at a time and decides each token from its first byte. It
// often reads a few bytes too far (the byte after a word, the "e+" of an exponent that never comes, the
// tail of an operator that turns out shorter), so it keeps the bytes it read most recently and can give
// them back; a given-back byte is read again before anything else. The scanner keeps that list itself
// instead of asking the stream to unget, because a stream refuses to unget once it has reported its end,
// and the bytes read before the end must stay available. The list is trimmed from the front when it grows
// past twice the deepest give-back the scanner can make, so memory stays small on a long stream.
//
// Nothing here trusts the input: an unterminated string is an error, an unterminated block comment simply
// runs to the end, and every escape decodes to some byte.
#include "core/scanner.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <sstream>
#include <string_view>

#include "core/error.h"
#include "core/sizes.h"
#include "core/strings.h"

namespace {

// Numbers give back at most three bytes and operators one less than they read; the rest is slack for
// callers of unreadByte.
constexpr std::string::size_type kMinimumGiveBack = 64;

bool isSpace(int ch) {
    return ch != -1 && detail::isSpace(static_cast<char>(ch));
}

bool isDigit(int ch) {
    return ch >= '0' && ch <= '9';
}

bool isExponentLetter(int ch) {
    return ch == 'e' || ch == 'E';
}

// The value of a digit in base 8 or 16, or -1 when the byte is not such a digit. Unlike readQuoted's
// octal escapes, these take no 8 or 9.
int digitValue(char ch, int base) {
    int digit = detail::hexDigitValue(ch);
    return digit < base ? digit : -1;
}

// Decodes the digits of a numeric escape from body[i] on, as many as there are, and moves i past them.
// Taking the value modulo 256 at each step gives the same byte as at the end, and cannot overflow.
char decodeDigits(std::string_view body, std::string_view::size_type& i, int base) {
    int value = 0;
    for (int digit; i < body.size() && (digit = digitValue(body[i], base)) >= 0; ++i) {
        value = (value * base + digit) % 256;
    }
    return static_cast<char>(value);
}

}  // namespace

TokenScanner::TokenScanner() {
    setInput(std::string());
}

TokenScanner::TokenScanner(std::string text) {
    setInput(std::move(text));
}

TokenScanner::TokenScanner(std::istream& stream) {
    setInput(stream);
}

TokenScanner::~TokenScanner() = default;

void TokenScanner::setInput(std::string text) {
    ownStream = std::make_unique<std::istringstream>(std::move(text));
    input = ownStream.get();
    startPosition = 0;
    startInput();
}

void TokenScanner::setInput(std::istream& stream) {
    ownStream.reset();
    input = &stream;
    std::streamoff start = stream.tellg();
    startPosition = start < 0 ? 0 : start;
    startInput();
}

void TokenScanner::startInput() {
    savedTokens.clear();
    pending.clear();
    recent.clear();
    endJustRead = false;
    consumed = 0;
}

bool TokenScanner::hasMoreTokens() {
    std::string token = nextToken();
    bool more = !token.empty();
    pushBackToken(std::move(token));
    return more;
}

std::string TokenScanner::nextToken() {
    if (!savedTokens.empty()) {
        std::string token = std::move(savedTokens.back());
        savedTokens.pop_back();
        return token;
    }

    int ch = nextSignificantByte();
    if (ch == -1) return "";
    if ((ch == '"' || ch == '\'') && scanStringsFlag) {
        putBack();
        return scanString();
    }
    if (isDigit(ch) && scanNumbersFlag) {
        putBack();
        return scanNumber();
    }
    if (isWordChar(static_cast<char>(ch))) {
        putBack();
        return scanWord();
    }
    return scanOperator(ch);
}

int TokenScanner::nextSignificantByte() {
    while (true) {
        if (ignoreWhitespaceFlag) {
            int space;
            while (isSpace(space = get())) {
            }
            if (space != -1) putBack();
        }
        int ch = get();
        if (ch != '/' || !ignoreCommentsFlag) return ch;
        int next = get();
        if (next == '/') {
            int skipped;
            while ((skipped = get()) != -1 && skipped != '\n' && skipped != '\r') {
            }
        } else if (next == '*') {
            // The star of the opening pair must not close the comment too, so "/*/" stays open.
            int previous = -1;
            int skipped;
            while ((skipped = get()) != -1 && !(previous == '*' && skipped == '/')) previous = skipped;
        } else {
            if (next != -1) putBack();
            return ch;
        }
    }
}

// Reads as far as some operator could reach, then gives back bytes until the text is a whole operator; a
// byte that begins no operator stays a token of its own.
std::string TokenScanner::scanOperator(int first) {
    std::string token(1, static_cast<char>(first));
    while (isOperatorPrefix(token)) {
        int next = get();
        if (next == -1) break;
        token += static_cast<char>(next);
    }
    while (token.size() > 1 && !isOperator(token)) {
        putBack();
        token.pop_back();
    }
    return token;
}

void TokenScanner::pushBackToken(std::string token) {
    savedTokens.push_back(std::move(token));
}

int TokenScanner::getPosition() const {
    long long position = startPosition + consumed;
    if (!savedTokens.empty()) position -= static_cast<long long>(savedTokens.back().size());
    return detail::toInt(position, "getPosition: position out of range");
}

void TokenScanner::skipWhitespace() {
    ignoreWhitespaceFlag = true;
}

void TokenScanner::skipComments() {
    ignoreCommentsFlag = true;
}

void TokenScanner::readNumbers() {
    scanNumbersFlag = true;
}

void TokenScanner::readStrings() {
    scanStringsFlag = true;
}

void TokenScanner::addWordChars(const std::string& chars) {
    wordChars += chars;
}

void TokenScanner::addOperator(const std::string& op) {
    operators.push_back(op);
    longestOperator = std::max(longestOperator, op.size());
}

void TokenScanner::expectToken(const std::string& expected) {
    std::string token = nextToken();
    if (token != expected) error("Found \"" + token + "\" when expecting \"" + expected + "\"");
}

TokenType TokenScanner::classifyToken(const std::string& token) const {
    if (token.empty()) return END_OF_INPUT;
    char first = token[0];
    if (detail::isSpace(first)) return SEPARATOR;
    if (first == '"' || (first == '\'' && token.size() > 1)) return STRING;
    if (isDigit(first)) return NUMBER;
    if (isWordChar(first)) return WORD;
    return OPERATOR;
}

bool TokenScanner::isWordChar(char ch) const {
    return std::isalnum(static_cast<unsigned char>(ch)) != 0 || wordChars.find(ch) != std::string::npos;
}

std::string TokenScanner::unquoteToken(const std::string& token) const {
    std::string_view body = token;
    if (body.size() >= 2 && (body[0] == '"' || body[0] == '\'')) body = body.substr(1, body.size() - 2);

    std::string result;
    std::string_view::size_type i = 0;
    while (i < body.size()) {
        char ch = body[i++];
        // A backslash with nothing after it has nothing to decode and is kept.
        if (ch != '\\' || i == body.size()) {
            result += ch;
        } else if (isDigit(body[i])) {
            // An octal escape's first digit is the byte right after the backslash.
            result += decodeDigits(body, i, 8);
        } else if (body[i] == 'x') {
            ++i;
            result += decodeDigits(body, i, 16);
        } else {
            result += detail::escapedByte(body[i++]);
        }
    }
    return result;
}

int TokenScanner::readByte() {
    return get();
}

void TokenScanner::unreadByte(int /*ch*/) {
    if (endJustRead) {
        endJustRead = false;
        return;
    }
    putBack();
}

int TokenScanner::get() {
    int ch;
    if (!pending.empty()) {
        ch = static_cast<unsigned char>(pending.back());
        pending.pop_back();
    } else {
        ch = input->get();
        if (ch == std::char_traits<char>::eof()) {
            endJustRead = true;
            return -1;
        }
    }
    endJustRead = false;
    recent += static_cast<char>(ch);
    std::string::size_type keep = std::max(kMinimumGiveBack, longestOperator + 1);
    if (recent.size() > 2 * keep) recent.erase(0, recent.size() - keep);
    consumed++;
    return ch;
}

// Gives back the newest byte that was read and not given back yet; the next get() returns it.
void TokenScanner::putBack() {
    endJustRead = false;
    if (recent.empty()) return;
    pending += recent.back();
    recent.pop_back();
    consumed--;
}

std::string TokenScanner::scanWord() {
    std::string token;
    int ch;
    while ((ch = get()) != -1 && isWordChar(static_cast<char>(ch))) token += static_cast<char>(ch);
    if (ch != -1) putBack();
    return token;
}

// Digits, then optionally a period and more digits, then optionally an exponent. An exponent letter, or
// letter and sign, without digits after it is not part of the number: it is given back for the following
// tokens.
std::string TokenScanner::scanNumber() {
    enum class State { Start, Integer, Fraction, ExponentLetter, ExponentSign, ExponentDigits, Done };
    std::string token;
    State state = State::Start;
    while (state != State::Done) {
        int ch = get();
        State next = state;
        switch (state) {
        case State::Start:
            if (!isDigit(ch)) error("Internal error: illegal call to scanNumber");
            next = State::Integer;
            break;
        case State::Integer:
            if (ch == '.') {
                next = State::Fraction;
            } else if (isExponentLetter(ch)) {
                next = State::ExponentLetter;
            } else if (!isDigit(ch)) {
                next = State::Done;
            }
            break;
        case State::Fraction:
            if (isExponentLetter(ch)) {
                next = State::ExponentLetter;
            } else if (!isDigit(ch)) {
                next = State::Done;
            }
            break;
        case State::ExponentLetter:
            if (ch == '+' || ch == '-') {
                next = State::ExponentSign;
            } else if (isDigit(ch)) {
                next = State::ExponentDigits;
            } else {
                if (ch != -1) putBack();
                putBack();
                token.pop_back();
                return token;
            }
            break;
        case State::ExponentSign:
            if (isDigit(ch)) {
                next = State::ExponentDigits;
            } else {
                if (ch != -1) putBack();
                putBack();
                putBack();
                token.resize(token.size() - 2);
                return token;
            }
            break;
        case State::ExponentDigits:
            if (!isDigit(ch)) next = State::Done;
            break;
        case State::Done: break;
        }
        if (next == State::Done) {
            if (ch != -1) putBack();
        } else {
            token += static_cast<char>(ch);
        }
        state = next;
    }
    return token;
}

// Escapes stay in the token undecoded; only an unescaped copy of the opening quote ends it.
std::string TokenScanner::scanString() {
    int quote = get();
    std::string token(1, static_cast<char>(quote));
    bool escaped = false;
    while (true) {
        int ch = get();
        if (ch == -1) error("TokenScanner found unterminated string");
        token += static_cast<char>(ch);
        if (ch == quote && !escaped) return token;
        escaped = ch == '\\' && !escaped;
    }
}

bool TokenScanner::isOperator(const std::string& text) const {
    return std::find(operators.begin(), operators.end(), text) != operators.end();
}

bool TokenScanner::isOperatorPrefix(const std::string& text) const {
    return std::any_of(operators.begin(), operators.end(),
                       [&text](const std::string& op) { return startsWith(op, text); });
}
