// Byte-string utilities. The one place where outside bytes enter is readQuoted, which reads back what
// writeQuoted writes, and the same form typed by hand. A string in double or single quotes runs to the
// next unescaped quote of its own kind, and every escape decodes to exactly one byte: octal escapes take
// at most three digits (8 and 9 included, at their decimal values), hexadecimal ones at most two, and the
// value is kept modulo 256, so no input can overflow or produce more than one byte per escape. The
// invariant is that readQuoted consumes nothing beyond its string: a closing quote is consumed, but the
// delimiter that ends an unquoted string and the byte that ends a numeric escape are only peeked at, so
// the caller's grammar (a comma between fields, a closing bracket) finds them still in the stream. Input
// that ends inside quotes is an error, never a silently shortened string.
#include "core/strings.h"

#include <cmath>
#include <istream>
#include <limits>
#include <locale>
#include <ostream>
#include <sstream>

#include "core/error.h"

namespace {

// Numbers are read and written in the classic locale whatever the program's global locale is, so that
// the text of a number never depends on where the program runs.
template <typename T>
bool parseWhole(const std::string& text, T& value) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    stream >> value;
    if (stream.fail()) return false;
    stream >> std::ws;
    return stream.eof();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether text is one decimal number with blanks around it: an optional sign, digits with an optional
// point or a point and digits, then an optional exponent.
bool isDecimalNumber(const std::string& text) {
    std::string::size_type i = 0;
    auto skip = [&](bool (*wanted)(char)) {
        std::string::size_type from = i;
        while (i < text.size() && wanted(text[i])) ++i;
        return i - from;
    };
    auto skipSign = [&] {
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    };
    skip(detail::isSpace);
    skipSign();
    std::string::size_type mantissa = skip(isDigit);
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += skip(isDigit);
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        skipSign();
        if (skip(isDigit) == 0) return false;
    }
    skip(detail::isSpace);
    return i == text.size();
}

char toUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string::size_type lengthWithoutTrailingSpace(const std::string& str) {
    std::string::size_type end = str.size();
    while (end > 0 && detail::isSpace(str[end - 1])) --end;
    return end;
}

bool isDelimiter(char c) {
    return quoteDelimiters.find(c) != std::string_view::npos;
}

[[noreturn]] void unterminated() {
    error("Unterminated string");
}

// The next byte inside a quoted string, where the end of input means the closing quote never came.
int nextOrUnterminated(std::istream& is) {
    int ch = is.get();
    if (ch == std::char_traits<char>::eof()) unterminated();
    return ch;
}

// Octal escapes take the decimal digits 8 and 9 at their decimal values: "\19" is 17.
int digitValue(int ch, int base) {
    int digit = detail::hexDigitValue(ch);
    return base == 8 && digit > 9 ? -1 : digit;
}

// Reads the rest of a numeric escape whose value so far is given. The byte that ends the escape is only
// peeked at, so it stays in the stream as ordinary input.
char readNumericEscape(std::istream& is, int base, int value, int digitsLeft) {
    for (; digitsLeft > 0; --digitsLeft) {
        int ch = is.peek();
        if (ch == std::char_traits<char>::eof()) unterminated();
        int digit = digitValue(ch, base);
        if (digit < 0) break;
        is.get();
        value = base * value + digit;
    }
    return static_cast<char>(static_cast<unsigned char>(value & 0xFF));
}

// Decodes the escape after a backslash. A hexadecimal escape takes at most two digits after the x, an
// octal one at most three counting the digit right after the backslash.
char readEscape(std::istream& is) {
    int ch = nextOrUnterminated(is);
    if (ch == 'x') return readNumericEscape(is, 16, 0, 2);
    if (ch >= '0' && ch <= '9') return readNumericEscape(is, 8, ch - '0', 2);
    return detail::escapedByte(static_cast<char>(ch));
}

void readQuotedBody(std::istream& is, std::string& str, int delimiter) {
    for (;;) {
        int ch = nextOrUnterminated(is);
        if (ch == delimiter) return;
        str += ch == '\\' ? readEscape(is) : static_cast<char>(ch);
    }
}

void readUnquoted(std::istream& is, std::string& str, int first) {
    str += static_cast<char>(first);
    for (;;) {
        int ch = is.peek();
        if (ch == std::char_traits<char>::eof() || isDelimiter(static_cast<char>(ch))) break;
        str += static_cast<char>(is.get());
    }
    str.erase(lengthWithoutTrailingSpace(str));
}

}  // namespace

namespace detail {

bool parseInteger(const std::string& text, int& value) {
    return parseWhole(text, value);
}

bool parseReal(const std::string& text, double& value) {
    // Standard libraries' streams differ beyond the decimal numbers: some also read "inf", "nan" and
    // hexadecimal numbers, and some fail a number too small for a double that others round towards zero.
    // So the form is checked here, and a well-formed number fails only when it overflows; the stream then
    // leaves the largest double or infinity in value, and otherwise the value the C library reads.
    if (!isDecimalNumber(text)) return false;
    return parseWhole(text, value) || std::fabs(value) < std::numeric_limits<double>::max();
}

char escapedByte(char ch) {
    switch (ch) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return ch;
    }
}

int hexDigitValue(int ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace detail

std::string integerToString(int n) {
    return std::to_string(n);
}

std::string realToString(double d) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::uppercase << d;
    return stream.str();
}

int stringToInteger(const std::string& str) {
    int value = 0;
    if (!detail::parseInteger(str, value)) error("stringToInteger: Illegal integer format (" + str + ")");
    return value;
}

double stringToReal(const std::string& str) {
    double value = 0;
    if (!detail::parseReal(str, value)) error("stringToReal: Illegal floating-point format (" + str + ")");
    return value;
}

std::string toUpperCase(std::string str) {
    for (char& c : str) c = toUpper(c);
    return str;
}

std::string toLowerCase(std::string str) {
    for (char& c : str) c = toLower(c);
    return str;
}

bool equalsNoCase(const std::string& s1, const std::string& s2) {
    if (s1.size() != s2.size()) return false;
    for (std::string::size_type i = 0; i < s1.size(); ++i) {
        if (toLower(s1[i]) != toLower(s2[i])) return false;
    }
    return true;
}

bool startsWith(const std::string& str, const std::string& prefix) {
    return str.size() >= prefix.size() && str.compare(0, prefix.size(), prefix) == 0;
}

bool startsWith(const std::string& str, char prefix) {
    return !str.empty() && str.front() == prefix;
}

bool endsWith(const std::string& str, const std::string& suffix) {
    return str.size() >= suffix.size() && str.compare(str.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool endsWith(const std::string& str, char suffix) {
    return !str.empty() && str.back() == suffix;
}

std::string trim(const std::string& str) {
    std::string::size_type end = lengthWithoutTrailingSpace(str);
    std::string::size_type start = 0;
    while (start < end && detail::isSpace(str[start])) ++start;
    return str.substr(start, end - start);
}

bool needsQuoting(const std::string& str) {
    for (char c : str) {
        if (detail::isSpace(c)) return false;
        if (isDelimiter(c)) return true;
    }
    return false;
}

void writeQuoted(std::ostream& os, const std::string& str, bool forceQuotes) {
    bool quoted = forceQuotes || needsQuoting(str);
    if (quoted) os.put('"');
    char escape[detail::longestEscape];
    for (char c : str) {
        os.write(escape, static_cast<std::streamsize>(detail::escapeByte(c, escape)));
    }
    if (quoted) os.put('"');
}

namespace detail {

std::size_t escapeByte(char c, char (&out)[longestEscape]) {
    const char* named = nullptr;
    switch (c) {
    case '\a': named = "\\a"; break;
    case '\b': named = "\\b"; break;
    case '\t': named = "\\t"; break;
    case '\n': named = "\\n"; break;
    case '\v': named = "\\v"; break;
    case '\f': named = "\\f"; break;
    case '\r': named = "\\r"; break;
    case '\\': named = "\\\\"; break;
    default: break;
    }
    if (named != nullptr) {
        out[0] = named[0];
        out[1] = named[1];
        return 2;
    }
    // A double quote is written in octal, so the text stays free of quotes that a reader might take for the
    // closing one.
    if (isPrint(c) && c != '"') {
        out[0] = c;
        return 1;
    }
    auto byte = static_cast<unsigned char>(c);
    out[0] = '\\';
    out[1] = static_cast<char>('0' + (byte >> 6));
    out[2] = static_cast<char>('0' + ((byte >> 3) & 7));
    out[3] = static_cast<char>('0' + (byte & 7));
    return 4;
}

}  // namespace detail

void readQuoted(std::istream& is, std::string& str) {
    str.clear();
    int ch = is.get();
    while (ch != std::char_traits<char>::eof() && detail::isSpace(static_cast<char>(ch))) ch = is.get();
    if (ch == std::char_traits<char>::eof()) return;
    if (ch == '"' || ch == '\'') {
        readQuotedBody(is, str, ch);
    } else {
        readUnquoted(is, str, ch);
    }
}
