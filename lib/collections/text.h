#ifndef KIV_COLLECTIONS_TEXT_H
#define KIV_COLLECTIONS_TEXT_H

// The text form in which the collections print themselves with << and read themselves back with >>:
//
//     {1, 2, 3}    {"a":1, "b":2}    {{1, 2}, {3, 4}}    {'x', 'y'}    {true, false}    {}
//
// A collection is a list in braces, its items separated by a comma and a space; an item of a map is its
// key, a colon and its value. Strings are written in double quotes and characters in single quotes, with
// a backslash before a backslash or the quote, \n, \t and \r for those characters, and \x and two hex
// digits for any other byte below 32 and for 127; other bytes, UTF-8 among them, stand as they are. bools
// are true and false. Floating-point numbers are written with the fewest digits that read back as the same
// number (0.1, not 0.10000000000000001), unless the stream was told how to write them (std::fixed,
// std::scientific or a precision other than the default 6), and everything else as the stream writes it,
// so a collection of collections, or of a type of the program's own with its own <<, nests.
//
// Reading takes the same form, with any whitespace between the parts. A read that meets anything else,
// or the end of the input, fails the stream (failbit) and leaves the collection as it was; it never
// raises an error. Floating-point numbers are read here rather than by the stream, whose readers differ
// from one standard library to another (one takes nan, another refuses the numbers below the normal
// range): infinities read back as inf and -inf, but NaN, which equals nothing, prints as nan and is not
// read.
//
// This file is included by the collections' headers and not meant to be included on its own.

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <ios>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>

namespace detail {

inline void writeQuoted(std::ostream& out, const std::string& text, char quote) {
    static const char hexDigits[] = "0123456789abcdef";
    std::string written(1, quote);
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == quote) {
            written += '\\';
            written += c;
        } else if (c == '\n') {
            written += "\\n";
        } else if (c == '\t') {
            written += "\\t";
        } else if (c == '\r') {
            written += "\\r";
        } else if (byte < 32 || byte == 127) {
            written += "\\x";
            written += hexDigits[byte >> 4];
            written += hexDigits[byte & 15];
        } else {
            written += c;
        }
    }
    written += quote;
    out << written;
}

template <typename Real>
void writeReal(std::ostream& out, Real value) {
    bool streamsOwnFormat = (out.flags() & std::ios::floatfield) != 0 || out.precision() != 6;
    if constexpr (std::is_same_v<Real, float> || std::is_same_v<Real, double>) {
        if (!streamsOwnFormat) {
            char digits[64];
            std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
            out.write(digits, written.ptr - digits);
            return;
        }
    } else if (!streamsOwnFormat) {
        std::streamsize precision = out.precision(std::numeric_limits<Real>::max_digits10);
        out << value;
        out.precision(precision);
        return;
    }
    out << value;
}

// Writes one item of a collection in the text form.
template <typename T>
void writeElement(std::ostream& out, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        writeQuoted(out, value, '"');
    } else if constexpr (std::is_same_v<T, char>) {
        writeQuoted(out, std::string(1, value), '\'');
    } else if constexpr (std::is_same_v<T, bool>) {
        out << (value ? "true" : "false");
    } else if constexpr (std::is_floating_point_v<T>) {
        writeReal(out, value);
    } else {
        out << value;
    }
}

// Writes {first, second, ...}, each item by writeItem(out, item).
template <typename Iterator, typename WriteItem>
std::ostream& writeList(std::ostream& out, Iterator first, Iterator last, WriteItem writeItem) {
    out << '{';
    for (Iterator at = first; at != last; ++at) {
        if (at != first) out << ", ";
        writeItem(out, *at);
    }
    return out << '}';
}

// The same, each item written as an element.
template <typename Iterator>
std::ostream& writeList(std::ostream& out, Iterator first, Iterator last) {
    return writeList(out, first, last, [](std::ostream& to, const auto& item) { writeElement(to, item); });
}

// A map's item: key:value.
template <typename K, typename V>
void writeEntry(std::ostream& out, const K& key, const V& value) {
    writeElement(out, key);
    out << ':';
    writeElement(out, value);
}

// Fails the stream and says so.
inline bool failed(std::istream& in) {
    in.setstate(std::ios::failbit);
    return false;
}

// Whether the next character after any whitespace is c; it is not taken.
inline bool nextIs(std::istream& in, char c) {
    in >> std::ws;
    return in && in.peek() == std::char_traits<char>::to_int_type(c);
}

// Takes c, after any whitespace, or fails the stream.
inline bool expect(std::istream& in, char c) {
    if (!nextIs(in, c)) return failed(in);
    in.get();
    return true;
}

inline int hexValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted text as writeQuoted writes it.
inline bool readQuoted(std::istream& in, std::string& text, char quote) {
    if (!expect(in, quote)) return false;
    std::string read;
    while (true) {
        int c = in.get();
        if (c == std::char_traits<char>::eof()) return failed(in);
        if (c == quote) break;
        if (c != '\\') {
            read += static_cast<char>(c);
            continue;
        }
        int escaped = in.get();
        switch (escaped) {
        case '\\':
        case '"':
        case '\'': read += static_cast<char>(escaped); break;
        case 'n': read += '\n'; break;
        case 't': read += '\t'; break;
        case 'r': read += '\r'; break;
        case 'x': {
            int high = hexValue(in.get());
            int low = high < 0 ? -1 : hexValue(in.get());
            if (low < 0) return failed(in);
            read += static_cast<char>(high * 16 + low);
            break;
        }
        default: return failed(in);
        }
    }
    text = std::move(read);
    return true;
}

// Reads true or false.
inline bool readBool(std::istream& in, bool& value) {
    in >> std::ws;
    std::string word;
    while (word.size() < 5 && std::isalpha(in.peek())) word += static_cast<char>(in.get());
    if (word == "true" || word == "false") {
        value = word == "true";
        return true;
    }
    return failed(in);
}

// Reads a floating-point number: the longest run of letters, digits, signs and points, which must be one
// number as strtod reads it. A number too large for the type fails; one too small for its normal range
// reads as the nearest value the type holds.
template <typename Real>
bool readReal(std::istream& in, Real& value) {
    in >> std::ws;
    std::string token;
    while (true) {
        int c = in.peek();
        if (c == std::char_traits<char>::eof() || !(std::isalnum(c) || c == '+' || c == '-' || c == '.')) break;
        token += static_cast<char>(in.get());
    }
    if (token.empty()) return failed(in);
    errno = 0;
    char* end = nullptr;
    Real read;
    if constexpr (std::is_same_v<Real, float>) {
        read = std::strtof(token.c_str(), &end);
    } else if constexpr (std::is_same_v<Real, double>) {
        read = std::strtod(token.c_str(), &end);
    } else {
        read = std::strtold(token.c_str(), &end);
    }
    bool overflowed = errno == ERANGE && std::isinf(read);
    if (end != token.c_str() + token.size() || std::isnan(read) || overflowed) return failed(in);
    value = read;
    return true;
}

// Reads one item of a collection in the text form.
template <typename T>
bool readElement(std::istream& in, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return readQuoted(in, value, '"');
    } else if constexpr (std::is_same_v<T, char>) {
        std::string text;
        if (!readQuoted(in, text, '\'')) return false;
        if (text.size() != 1) return failed(in);
        value = text[0];
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return readBool(in, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return readReal(in, value);
    } else {
        in >> std::ws >> value;
        return static_cast<bool>(in);
    }
}

// Reads {item, item, ...}, each item by readItem(in), which says whether it succeeded.
template <typename ReadItem>
bool readList(std::istream& in, ReadItem readItem) {
    if (!expect(in, '{')) return false;
    if (nextIs(in, '}')) {
        in.get();
        return true;
    }
    while (true) {
        if (!readItem(in)) return false;
        if (nextIs(in, '}')) {
            in.get();
            return true;
        }
        if (!expect(in, ',')) return false;
    }
}

// Reads {element, ...}, handing each element to keep as it comes.
template <typename T, typename Keep>
bool readElements(std::istream& in, Keep keep) {
    return readList(in, [&keep](std::istream& from) {
        T element{};
        if (!readElement(from, element)) return false;
        keep(std::move(element));
        return true;
    });
}

// Reads {key:value, ...}, handing each key and its value to keep as they come.
template <typename K, typename V, typename Keep>
bool readEntries(std::istream& in, Keep keep) {
    return readList(in, [&keep](std::istream& from) {
        K key{};
        V value{};
        if (!readElement(from, key) || !expect(from, ':') || !readElement(from, value)) return false;
        keep(std::move(key), std::move(value));
        return true;
    });
}

}  // namespace detail

#endif
