#include "core/strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/error.h"
#include "support/error_of.h"

namespace {

// Collects what writeQuoted sends to a stream. With force false, the quotes appear only when the
// text needs them.
std::string quoted(const std::string& text, bool force) {
    std::ostringstream out;
    writeQuoted(out, text, force);
    return out.str();
}

struct ReadResult {
    std::string value;
    std::string rest;
};

ReadResult readFrom(const std::string& input) {
    std::istringstream in(input);
    ReadResult result;
    readQuoted(in, result.value);
    // Reading up to the end of input can set eofbit or failbit; clearing them lets the remaining
    // characters be collected below.
    in.clear();
    // Stream buffer iterators do not skip whitespace, so blanks and newlines left behind show up
    // in rest.
    result.rest.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
}

// A case of readQuoted: the input, the string read from it, and what stays unread after that string.
using ReadCase = std::tuple<std::string, std::string, std::string>;

void expectReads(const std::vector<ReadCase>& cases) {
    for (const auto& [input, value, rest] : cases) {
        ReadResult result = readFrom(input);
        EXPECT_EQ(result.value, value) << input;
        EXPECT_EQ(result.rest, rest) << input;
    }
}

// A locale that writes 1234.5 as "1.234,5", to show that numbers do not follow the program's locale.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte value 3, not the digit, means groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

class GlobalLocale : public ::testing::Test {
protected:
    // The new locale takes ownership of the facet, so there is no matching delete.
    // std::locale::global returns the previous locale, which TearDown puts back so that later
    // tests are not affected.
    void SetUp() override { saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal)); }
    void TearDown() override { std::locale::global(saved); }
    std::locale saved;
};

}  // namespace

TEST(IntegerToString, WritesPlainDecimal) {
    EXPECT_EQ(integerToString(0), "0");
    EXPECT_EQ(integerToString(42), "42");
    EXPECT_EQ(integerToString(-7), "-7");
    EXPECT_EQ(integerToString(INT_MAX), "2147483647");
    EXPECT_EQ(integerToString(INT_MIN), "-2147483648");
}

TEST(RealToString, WritesSixSignificantDigitsWithUpperCaseLetters) {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<std::pair<double, std::string>> cases = {
        {0.1, "0.1"},     {100.0, "100"},        {1e6, "1E+06"},
        {1e-05, "1E-05"}, {1.0 / 3, "0.333333"}, {1.5e8, "1.5E+08"},
        {0.0, "0"},       {-2.5, "-2.5"},        {123456789.0, "1.23457E+08"},
        {2.0, "2"},       {inf, "INF"},          {-inf, "-INF"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(realToString(value), text) << value;
    EXPECT_EQ(realToString(std::nan("")), "NAN");
}

TEST(StringToInteger, AcceptsOneDecimalIntegerWithBlanksAround) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"12", 12}, {" 12 ", 12}, {"\t42\n", 42},          {"+7", 7},
        {"-0", 0},  {"010", 10},  {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(stringToInteger(text), value) << '"' << text << '"';
}

TEST(StringToInteger, RejectsAnythingElseNamingTheArgumentUnchanged) {
    for (std::string text :
         {"", " ", "12x", "1.0", " 4 2 ", "0x10", "1e3", "-", "+", "2147483648", "-2147483649", "abc"}) {
        EXPECT_EQ(errorOf([&] { stringToInteger(text); }), "stringToInteger: Illegal integer format (" + text + ")");
    }
}

TEST(StringToReal, AcceptsOneNumberWithOptionalPointAndExponent) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"2", 2.0},          {"1e3", 1000.0}, {" .5 ", 0.5},  {"5.", 5.0},
        {"-2.5E-2", -0.025}, {"+1.25", 1.25}, {"\t3\n", 3.0}, {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(stringToReal(text), value) << '"' << text << '"';
}

TEST(StringToReal, ANumberTooSmallForADoubleIsRoundedTowardsZeroNotRejected) {
    // This is below the smallest normal double but still representable as a subnormal, so it must
    // keep its value.
    EXPECT_DOUBLE_EQ(stringToReal("1e-320"), 1e-320);
    // Too small even for a subnormal. The comparison accepts negative zero, since -0.0 == 0.0.
    EXPECT_EQ(stringToReal("-1e-400"), 0.0);
}

TEST(StringToReal, RejectsAnythingElseNamingTheArgumentUnchanged) {
    for (std::string text : {".", "", "  ", "1e", "abc", "1.5x", "1 2", "1e400", "-", "inf", "nan", "0x1p3"}) {
        EXPECT_EQ(errorOf([&] { stringToReal(text); }), "stringToReal: Illegal floating-point format (" + text + ")");
    }
}

TEST_F(GlobalLocale, NumberConversionsIgnoreTheProgramsLocale) {
    // Under the comma locale a stream would write this as 1.234,5 unless given another locale.
    EXPECT_EQ(realToString(1234.5), "1234.5");
    EXPECT_EQ(integerToString(1234567), "1234567");
    EXPECT_DOUBLE_EQ(stringToReal("1234.5"), 1234.5);
    EXPECT_EQ(stringToInteger("1234567"), 1234567);
}

TEST(CaseConversion, ChangesOnlyAsciiLetters) {
    // The literal holds 17 ASCII characters and three bytes above 0x7F, hence the length of 20.
    // The zero byte is appended as a char, because appending it as a C string would add nothing.
    // The z after it shows that conversion does not stop there.
    const std::string mixed = std::string("Hello, World! 09 \xC3\xA9\xFF", 20) + '\0' + "z";
    const std::string upper = std::string("HELLO, WORLD! 09 \xC3\xA9\xFF", 20) + '\0' + "Z";
    const std::string lower = std::string("hello, world! 09 \xC3\xA9\xFF", 20) + '\0' + "z";
    EXPECT_EQ(toUpperCase(mixed), upper);
    EXPECT_EQ(toLowerCase(mixed), lower);
    EXPECT_EQ(toUpperCase(""), "");
}

TEST(EqualsNoCase, ComparesBytesIgnoringAsciiCase) {
    EXPECT_TRUE(equalsNoCase("Hello", "hELLO"));
    EXPECT_TRUE(equalsNoCase("", ""));
    EXPECT_TRUE(equalsNoCase("a-1", "A-1"));
    EXPECT_FALSE(equalsNoCase("Hello", "Hello!"));
    EXPECT_FALSE(equalsNoCase("Hello!", "Hello"));
    EXPECT_FALSE(equalsNoCase("abc", "abd"));
    EXPECT_FALSE(equalsNoCase("\xC3\xA9", "\xC3\x89"));  // no case beyond ASCII
    EXPECT_FALSE(equalsNoCase("[", "{"));                // 0x5B and 0x7B differ by the case bit only
}

TEST(StartsAndEndsWith, MatchPrefixesSuffixesAndSingleBytes) {
    EXPECT_TRUE(startsWith("hello", "he"));
    EXPECT_TRUE(startsWith("hello", "hello"));
    EXPECT_TRUE(startsWith("hello", ""));
    EXPECT_TRUE(startsWith("", ""));
    EXPECT_FALSE(startsWith("he", "hello"));
    EXPECT_FALSE(startsWith("hello", "el"));
    EXPECT_TRUE(startsWith("hello", 'h'));
    EXPECT_FALSE(startsWith("hello", 'o'));
    EXPECT_FALSE(startsWith("", 'h'));
    // An empty string has no first byte, so even the zero byte must not match; a check that looked
    // at the terminator would get this wrong.
    EXPECT_FALSE(startsWith("", '\0'));

    EXPECT_TRUE(endsWith("hello", "lo"));
    EXPECT_TRUE(endsWith("hello", "hello"));
    EXPECT_TRUE(endsWith("hello", ""));
    EXPECT_TRUE(endsWith("", ""));
    EXPECT_FALSE(endsWith("lo", "hello"));
    EXPECT_FALSE(endsWith("hello", "ll"));
    EXPECT_TRUE(endsWith("hello", 'o'));
    EXPECT_FALSE(endsWith("hello", 'h'));
    EXPECT_FALSE(endsWith("", 'o'));
    EXPECT_FALSE(endsWith("", '\0'));
}

TEST(Trim, RemovesWhitespaceAtBothEndsOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"   ", ""},  {"", ""},     {"\ta b\n", "a b"},         {"abc", "abc"}, {" \v\f\rx\r\f\v ", "x"},
        {"x  ", "x"}, {"  x", "x"}, {"\xA0x\xA0", "\xA0x\xA0"},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(trim(text), trimmed) << '"' << text << '"';
}

TEST(NeedsQuoting, ADelimiterCountsOnlyBeforeTheFirstWhitespace) {
    EXPECT_TRUE(needsQuoting("a,b"));
    EXPECT_TRUE(needsQuoting(":"));
    EXPECT_TRUE(needsQuoting("f(x)"));
    EXPECT_TRUE(needsQuoting("a}"));
    EXPECT_TRUE(needsQuoting("a]"));
    // The scan ends at the blank, so the comma after it is not seen.
    EXPECT_FALSE(needsQuoting("a b,c"));
    EXPECT_FALSE(needsQuoting("abc"));
    EXPECT_FALSE(needsQuoting(""));
    EXPECT_FALSE(needsQuoting("a\nb"));  // the newline is a delimiter but also whitespace
    // Closing brackets are delimiters, but opening ones are not.
    EXPECT_FALSE(needsQuoting("([{"));
}

TEST(WriteQuoted, EscapesByTheTableWhetherQuotedOrNot) {
    struct Case {
        std::string text;
        bool force;
        std::string written;
    };
    // Quoting and escaping are separate decisions. In a, newline, b, colon the newline ends the
    // scan before the colon, so no quotes are added, yet the newline is still written as an
    // escape. A double quote becomes \042, and bytes without a short escape get three octal
    // digits, such as \177 for 0x7F.
    const std::vector<Case> cases = {
        {"\"\t", true, "\"\\042\\t\""},
        {"a,b", false, "\"a,b\""},
        {"a b,c", false, "a b,c"},
        {"abc", false, "abc"},
        {"abc", true, "\"abc\""},
        {"", true, "\"\""},
        {"", false, ""},
        {"a\nb:", false, "a\\nb:"},
        {"\a\b\t\n\v\f\r\\", false, "\\a\\b\\t\\n\\v\\f\\r\\\\"},
        {"it's", true, "\"it's\""},
        {std::string("\x01\x7F\xFF\x80", 4) + '\0' + "~ ", false, "\\001\\177\\377\\200\\000~ "},
        {"x,\"", false, "\"x,\\042\""},
    };
    for (const Case& c : cases) EXPECT_EQ(quoted(c.text, c.force), c.written) << c.written;
}

TEST(WriteQuoted, EveryByteSurvivesARoundTripThroughReadQuoted) {
    std::string all;
    // Goes through all 256 byte values, including zero, the quote and the backslash.
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    const std::string written = quoted(all, true);
    for (char c : written) EXPECT_TRUE(c >= ' ' && c <= '~') << static_cast<int>(c);
    // A search from position 1 skips the opening quote. Finding the next one at the very end shows
    // that the quote inside the data was written as an escape.
    EXPECT_EQ(written.find('"', 1), written.size() - 1);
    EXPECT_EQ(readFrom(written + "rest").value, all);
    EXPECT_EQ(readFrom(written + "rest").rest, "rest");
}

TEST(ReadQuoted, DecodesQuotedStringsAndLeavesWhatFollowsUnread) {
    const std::vector<ReadCase> cases = {
        {"'say \"hi\"' more", "say \"hi\"", " more"},
        {"\"it's\",x", "it's", ",x"},
        {"  \n\"abc\"", "abc", ""},
        {"\"\\101\"", "A", ""},
        {"\"\\x41\"", "A", ""},
        {"\"\\X41\"", "X41", ""},
        {"\"\\q\"", "q", ""},
        {"\"\\a\\b\\f\\n\\r\\t\\v\\\\\\\"\\'\"", "\a\b\f\n\r\t\v\\\"'", ""},
        {"\"\\19\"", "\x11", ""},
        {"\"\\777\"", "\xFF", ""},
        {"\"\\1234\"", "S4", ""},
        {"\"\\0\"", std::string(1, '\0'), ""},
        {"\"\\x\"", std::string(1, '\0'), ""},
        {"\"\\x4g\"", "\x04g", ""},
        {"\"\\xfFf\"",
         "\xFF"
         "f",
         ""},
        {"\"\\12a\"", "\na", ""},
        {"\"a\\\"\"b", "a\"", "b"},
        {"\"\"", "", ""},
        {"''x", "", "x"},
    };
    expectReads(cases);
}

TEST(ReadQuoted, ReadsUnquotedStringsUpToADelimiter) {
    const std::vector<ReadCase> cases = {
        {"abc  :", "abc", ":"},         {"x,", "x", ","},         {"a b\tc)", "a b\tc", ")"},
        {"a\\n\"b'}", "a\\n\"b'", "}"}, {"word  \t", "word", ""}, {"  lead]", "lead", "]"},
        {":x,y", ":x", ",y"},           {",", ",", ""},           {"line\nnext", "line", "\nnext"},
    };
    expectReads(cases);
}

TEST(ReadQuoted, EndOfInputInsideAQuotedStringIsAnErrorThatKeepsWhatWasRead) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\"abc", "abc"}, {"'abc\\", "abc"}, {"\"ab\\12", "ab"}, {"\"ab\\x4", "ab"}, {"'a\"", "a\""}, {"\"", ""},
    };
    for (const auto& [input, kept] : cases) {
        std::istringstream in(input);
        std::string value = "old";
        try {
            readQuoted(in, value);
            ADD_FAILURE() << "no error for " << input;
        } catch (const ErrorException& ex) {
            EXPECT_EQ(ex.getMessage(), "Unterminated string");
            EXPECT_EQ(value, kept) << input;
        }
    }
}

TEST(ReadQuoted, AtTheEndOfInputGivesTheEmptyStringAndAFailedStream) {
    for (std::string input : {"", "  \t\n"}) {
        std::istringstream in(input);
        std::string value = "old";
        readQuoted(in, value);
        EXPECT_EQ(value, "");
        EXPECT_TRUE(in.fail());
    }
}

TEST(ReadQuoted, ReadsOneStringPerCallAndDoesNotFailTheStreamAfterOne) {
    std::istringstream in("\"a b\", c d :e");
    std::string value;
    readQuoted(in, value);
    EXPECT_EQ(value, "a b");
    // The delimiter is left in the stream, so the caller must take it before reading the next
    // string.
    EXPECT_EQ(in.get(), ',');
    readQuoted(in, value);
    EXPECT_EQ(value, "c d");
    EXPECT_EQ(in.get(), ':');
    readQuoted(in, value);
    EXPECT_EQ(value, "e");
    // The last string ran into the end of input, but because something was read the stream has not
    // failed. A loop can therefore tell a final string from no string.
    EXPECT_FALSE(in.fail());
}
