#ifndef KIV_CORE_STRINGS_H
#define KIV_CORE_STRINGS_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

/// \file
/// Free functions over byte strings. No character encoding is interpreted: whitespace, printable bytes and
/// case are those of the classic locale, so bytes from 128 up are never whitespace, never printable and
/// have no case.
/// \addtogroup core
/// @{

/// The bytes that end an unquoted string in readQuoted and make needsQuoting ask for quotes:
/// comma, colon, ')', '}', ']' and newline.
inline constexpr std::string_view quoteDelimiters = ",:)}]\n";

/// The value in decimal, with a minus sign when negative and nothing else.
std::string integerToString(int n);

/// The value in the general format with 6 significant digits and upper-case letters:
/// 0.1, 100, 1E+06, 0.333333, INF, NAN.
std::string realToString(double d);

/// The int that the whole string holds, blanks around it allowed. Anything else, the empty string and
/// values out of range raise "stringToInteger: Illegal integer format (<str>)".
int stringToInteger(const std::string& str);

/// The double that the whole string holds, blanks around it allowed. Anything else, the empty string and
/// values out of range raise "stringToReal: Illegal floating-point format (<str>)".
double stringToReal(const std::string& str);

/// The string with its ASCII letters in upper case; every other byte stays and the length never changes.
std::string toUpperCase(std::string str);
/// The string with its ASCII letters in lower case; every other byte stays and the length never changes.
std::string toLowerCase(std::string str);

/// Whether the strings are equal when ASCII case is ignored.
bool equalsNoCase(const std::string& s1, const std::string& s2);

/// Whether the string begins with the prefix. An empty prefix always matches; a character never matches
/// an empty string.
bool startsWith(const std::string& str, const std::string& prefix);
/// Whether the string's first character is the character; never for an empty string.
bool startsWith(const std::string& str, char prefix);
/// Whether the string ends with the suffix. An empty suffix always matches; a character never matches an
/// empty string.
bool endsWith(const std::string& str, const std::string& suffix);
/// Whether the string's last character is the character; never for an empty string.
bool endsWith(const std::string& str, char suffix);

/// The string without whitespace at either end; whitespace inside it stays.
std::string trim(const std::string& str);

/// Whether a quoteDelimiters byte comes before the first whitespace byte of the string.
bool needsQuoting(const std::string& str);

/// Writes the string with backslash escapes for the bell, backspace, tab, newline, vertical tab, form
/// feed, carriage return, backslash and double quote (as \042), and three octal digits for any other byte
/// that is not printable, so that readQuoted reads it back.
/// \param os where it is written
/// \param str the string
/// \param forceQuotes whether double quotes go around it in any case; without them they do only when
/// needsQuoting(str) is true. The escapes are written either way.
void writeQuoted(std::ostream& os, const std::string& str, bool forceQuotes);

/// Reads one string, written quoted or not, into str (which is emptied first). Leading whitespace is
/// skipped. A string in double or single quotes ends at its matching quote and its backslash escapes are
/// decoded; the input ending inside it raises "Unterminated string", leaving in str what was read. An
/// unquoted string runs up to a quoteDelimiters byte, which stays unread, or to the end of input, and
/// loses its trailing whitespace. At the end of input str stays empty and the stream fails.
void readQuoted(std::istream& is, std::string& str);

/// @}

namespace detail {

// The whole-string parses behind stringToInteger and stringToReal, for callers that handle a malformed
// string themselves: true and the value when the text holds exactly one number with blanks around it.
bool parseInteger(const std::string& text, int& value);
bool parseReal(const std::string& text, double& value);

// The byte that a backslash and this byte stand for in both quoted forms, readQuoted's and the token
// scanner's: \a \b \f \n \r \t \v give the control bytes, any other byte stands for itself. Numeric
// escapes are not decoded here, because the two forms read their digits differently.
char escapedByte(char ch);

// The escape that writeQuoted writes for the byte, in out, and its length: the byte itself, a backslash
// and a letter, or a backslash and three octal digits. It touches nothing but out, so that code that may
// use nothing else (a crash's report, inside a signal handler) escapes as writeQuoted does.
constexpr std::size_t longestEscape = 4;
std::size_t escapeByte(char c, char (&out)[longestEscape]);

// The value of a hexadecimal digit in either case (0 to 15), or -1 for any other byte.
int hexDigitValue(int ch);

// The classic locale's character classes, independent of any locale the program sets.
inline bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
inline bool isPrint(char c) {
    return c >= ' ' && c <= '~';
}

}  // namespace detail

#endif
