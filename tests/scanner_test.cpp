/*
 * Checks how TokenScanner cuts text into tokens under its various options, and how it treats
 * pushed-back tokens, raw bytes and errors. Most tests build a scanner on a string or stream,
 * switch on options before the first token is read, drain it with allTokens and compare the whole
 * list, so a missing, extra or wrongly split token shows up. The empty string stands for the end
 * of input throughout, which is what stops the draining. Without an option its characters fall
 * back to plain rules, so several tests also pin down the behaviour with the option off.
 */
#include "core/scanner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/error.h"
#include "support/error_of.h"

namespace {

// Reads until nextToken gives the empty string, so the scanner is left at the end of its input. An
// error raised by nextToken passes through, and the tokens gathered so far are lost.
std::vector<std::string> allTokens(TokenScanner& scanner) {
    std::vector<std::string> tokens;
    for (std::string token = scanner.nextToken(); !token.empty(); token = scanner.nextToken()) {
        tokens.push_back(token);
        if (tokens.size() > 100000) break;  // a scanner that never ends must fail the test, not hang it
    }
    return tokens;
}

// The scanner as the back-end readers set it up: whitespace skipped, numbers scanned.
std::vector<std::string> numberTokens(const std::string& text) {
    TokenScanner scanner(text);
    scanner.skipWhitespace();
    scanner.readNumbers();
    return allTokens(scanner);
}

struct TokenCase {
    std::string input;
    std::vector<std::string> tokens;
};

using Tokens = std::vector<std::string>;

}  // namespace

// A number starts with a digit, so the sign in "-5" and the period in ".5" are tokens of their
// own. One period is taken, hence "1.2.3" gives "1.2", ".", "3". An exponent counts when a digit
// follows: for "12e+x" the scanner must look past "e+" to see the x, then give both bytes back.
// Hexadecimal is not known, so "0x1F" is the number 0 and the word "x1F".
TEST(TokenScannerNumbers, DigitsPeriodAndExponentFormOneNumberAndIncompleteTailsAreLeftForLaterTokens) {
    const TokenCase cases[] = {
        {"3.14", {"3.14"}},
        {"12.", {"12."}},
        {"1.2.3", {"1.2", ".", "3"}},
        {"-5", {"-", "5"}},
        {".5", {".", "5"}},
        {"1e10", {"1e10"}},
        {"1E+5", {"1E+5"}},
        {"2.5e-3", {"2.5e-3"}},
        {"12.e5", {"12.e5"}},
        {"1.5e3.2", {"1.5e3", ".", "2"}},
        {"12ex", {"12", "ex"}},
        {"12e+x", {"12", "e", "+", "x"}},
        {"12E-", {"12", "E", "-"}},
        {"7e", {"7", "e"}},
        {"7e+", {"7", "e", "+"}},
        {"12abc", {"12", "abc"}},
        {"0x1F", {"0", "x1F"}},
        {"10 20\t30\n", {"10", "20", "30"}},
        {"(3, 4.5)", {"(", "3", ",", "4.5", ")"}},
    };
    for (const TokenCase& c : cases) EXPECT_EQ(numberTokens(c.input), c.tokens) << "input: " << c.input;
}

TEST(TokenScannerNumbers, WithoutNumberScanningDigitsAreWordCharactersButTheTokenStillClassifiesAsNumber) {
    TokenScanner scanner("12abc 3.5");
    scanner.skipWhitespace();
    // Without readNumbers the digits of "12abc" run on into the letters, while the period, not
    // being a word character, splits "3.5" in three.
    EXPECT_EQ(allTokens(scanner), (Tokens{"12abc", "3", ".", "5"}));
    EXPECT_EQ(scanner.classifyToken("12abc"), NUMBER);
}

TEST(TokenScannerStrings, AQuotedStringIsOneTokenThatKeepsItsEscapesUntilUnquoted) {
    // Unescaped, the input is "say \"hi\"" 'it''s' "back\\" x. A doubled quote is no escape, so
    // 'it''s' gives two strings, and the pair of backslashes before the last double quote is one
    // escaped backslash, which leaves that quote free to close the string.
    TokenScanner scanner("\"say \\\"hi\\\"\" 'it''s' \"back\\\\\" x");
    scanner.skipWhitespace();
    scanner.readStrings();
    Tokens tokens = allTokens(scanner);
    EXPECT_EQ(tokens, (Tokens{"\"say \\\"hi\\\"\"", "'it'", "'s'", "\"back\\\\\"", "x"}));
    // An ASSERT, since the lines below index into tokens and a shorter list would be read out of
    // bounds.
    ASSERT_EQ(tokens.size(), 5U);
    EXPECT_EQ(scanner.unquoteToken(tokens[0]), "say \"hi\"");
    EXPECT_EQ(scanner.unquoteToken(tokens[3]), "back\\");
    EXPECT_EQ(scanner.classifyToken(tokens[0]), STRING);
    EXPECT_EQ(scanner.classifyToken(tokens[1]), STRING);
}

TEST(TokenScannerStrings, NewlinesAndTheOtherQuoteAreOrdinaryBytesInsideAString) {
    // The string opens with a double quote, so the apostrophe inside does not close it, and the
    // newline neither ends the token nor raises an error.
    TokenScanner scanner("\"a\nb'c\"");
    scanner.readStrings();
    EXPECT_EQ(allTokens(scanner), (Tokens{"\"a\nb'c\""}));
}

TEST(TokenScannerStrings, AStringLeftOpenAtTheEndOfInputIsAnError) {
    // In the third text the last quote is escaped and so closes nothing. In the fourth the error
    // comes after tokens have been read, which is why the whole draining runs inside errorOf.
    for (const std::string text : {"\"abc", "'abc", "\"abc\\\"", "x \""}) {
        TokenScanner scanner(text);
        scanner.readStrings();
        EXPECT_EQ(errorOf([&] { allTokens(scanner); }), "TokenScanner found unterminated string") << text;
    }
}

TEST(TokenScannerStrings, WithoutStringScanningQuotesAreSingleByteTokens) {
    TokenScanner scanner("\"ab\"");
    EXPECT_EQ(allTokens(scanner), (Tokens{"\"", "ab", "\""}));
}

TEST(TokenScannerOperators, TheLongestRegisteredOperatorWinsAndOtherBytesStandAlone) {
    // Operators are matched from the left: "<<=" starts with "<<", which is not registered, so "<"
    // comes off first and "<=" is found after it. "=" is not registered either and stands alone,
    // as in "=<".
    const TokenCase cases[] = {
        {"<=3", {"<=", "3"}}, {"<3", {"<", "3"}},   {"<>", {"<", ">"}},         {"<", {"<"}},
        {"<=", {"<="}},       {"<<=", {"<", "<="}}, {"a<=b", {"a", "<=", "b"}}, {"=<", {"=", "<"}},
    };
    for (const TokenCase& c : cases) {
        TokenScanner scanner(c.input);
        scanner.skipWhitespace();
        scanner.readNumbers();
        scanner.addOperator("<=");
        scanner.addOperator("<");
        EXPECT_EQ(allTokens(scanner), c.tokens) << "input: " << c.input;
    }
}

TEST(TokenScannerOperators, AMatchThatFailsLateGivesBackEveryByteItReadPastTheOperator) {
    // The input agrees with the 100-byte operator for 99 bytes and fails at the x. From the first
    // "=" one byte is kept as a token and the other 98, with the x, must be read again; the next
    // "=" then repeats this with one byte fewer.
    TokenScanner scanner(std::string(99, '=') + "x");
    scanner.addOperator(std::string(100, '='));
    scanner.addOperator("...");
    Tokens expected(99, "=");
    expected.push_back("x");
    EXPECT_EQ(allTokens(scanner), expected);

    // The operators outlive setInput. The first two dots fail at the x and come out singly, while
    // the four after it make one "..." and a leftover ".".
    scanner.setInput("..x....");
    EXPECT_EQ(allTokens(scanner), (Tokens{".", ".", "x", "...", "."}));
}

TEST(TokenScannerWhitespace, WithoutSkippingEachWhitespaceByteIsASeparatorToken) {
    TokenScanner scanner("a b\t\nc");
    Tokens tokens = allTokens(scanner);
    EXPECT_EQ(tokens, (Tokens{"a", " ", "b", "\t", "\n", "c"}));
    EXPECT_EQ(scanner.classifyToken(" "), SEPARATOR);
}

TEST(TokenScannerComments, SkippedCommentsVanishAndALoneSlashStaysAnOperator) {
    const TokenCase cases[] = {
        {"a // note\nb", {"a", "b"}},
        {"a // note\rb", {"a", "b"}},
        {"a // note", {"a"}},
        {"a /* x */ b", {"a", "b"}},
        {"a/**/b", {"a", "b"}},
        {"a/***/b", {"a", "b"}},
        {"a /*/ b */ c", {"a", "c"}},
        {"a /* never closed", {"a"}},
        {"a / b", {"a", "/", "b"}},
        {"a/", {"a", "/"}},
        {"a /* one */ /* two */ // three\n b", {"a", "b"}},
    };
    for (const TokenCase& c : cases) {
        TokenScanner scanner(c.input);
        scanner.skipWhitespace();
        scanner.skipComments();
        EXPECT_EQ(allTokens(scanner), c.tokens) << "input: " << c.input;
    }
}

TEST(TokenScannerComments, WithoutCommentSkippingSlashesAreTokens) {
    TokenScanner scanner("a // b");
    scanner.skipWhitespace();
    EXPECT_EQ(allTokens(scanner), (Tokens{"a", "/", "/", "b"}));
}

// The first hasMoreTokens has to read "first" to answer and keeps it saved; the second call finds
// it there and reads no further. Saved tokens work as a stack, so y, pushed last, returns before
// x, and the input resumes after both. Asking again at the end keeps giving the empty token.
TEST(TokenScannerSavedTokens, HasMoreTokensKeepsTheTokenItReadAndPushedBackTokensComeBackLastFirst) {
    TokenScanner scanner("first second");
    scanner.skipWhitespace();
    EXPECT_TRUE(scanner.hasMoreTokens());
    EXPECT_TRUE(scanner.hasMoreTokens());
    EXPECT_EQ(scanner.nextToken(), "first");
    scanner.pushBackToken("x");
    scanner.pushBackToken("y");
    EXPECT_EQ(scanner.nextToken(), "y");
    EXPECT_EQ(scanner.nextToken(), "x");
    EXPECT_EQ(scanner.nextToken(), "second");
    EXPECT_FALSE(scanner.hasMoreTokens());
    EXPECT_EQ(scanner.nextToken(), "");
    EXPECT_EQ(scanner.nextToken(), "");
}

// Both forms of setInput, string and stream, are tried with a token pushed back just before, so
// "stale" would lead the list if it survived. The tokens "2.5", "->" and "my_name" each need an
// option set before the switch.
TEST(TokenScannerSavedTokens, SetInputForgetsSavedTokensButKeepsOptionsAndOperators) {
    TokenScanner scanner("a");
    scanner.skipWhitespace();
    scanner.readNumbers();
    scanner.addOperator("->");
    scanner.addWordChars("_");
    scanner.pushBackToken("stale");
    scanner.setInput(" 2.5->my_name ");
    EXPECT_EQ(allTokens(scanner), (Tokens{"2.5", "->", "my_name"}));

    std::istringstream stream("1 -> b");
    scanner.pushBackToken("stale");
    scanner.setInput(stream);
    EXPECT_EQ(allTokens(scanner), (Tokens{"1", "->", "b"}));
}

TEST(TokenScannerSavedTokens, TheDefaultScannerIsAtTheEndOfInput) {
    TokenScanner scanner;
    EXPECT_FALSE(scanner.hasMoreTokens());
    EXPECT_EQ(scanner.nextToken(), "");
    EXPECT_EQ(scanner.getPosition(), 0);
}

TEST(TokenScannerPosition, CountsBytesReadAndStepsBackOverTheLastSavedToken) {
    TokenScanner scanner("ab  cd");
    scanner.skipWhitespace();
    EXPECT_EQ(scanner.getPosition(), 0);
    EXPECT_EQ(scanner.nextToken(), "ab");
    EXPECT_EQ(scanner.getPosition(), 2);
    // To answer, the scanner reads over the two spaces and "cd", 6 bytes in all. The position
    // steps back by the length of the saved token, 6 - 2 = 4, where "cd" starts, and not to the 2
    // reported before the call.
    EXPECT_TRUE(scanner.hasMoreTokens());
    EXPECT_EQ(scanner.getPosition(), 4);
    EXPECT_EQ(scanner.nextToken(), "cd");
    EXPECT_EQ(scanner.getPosition(), 6);
}

TEST(TokenScannerPosition, AStreamIsCountedFromWhereItStood) {
    std::istringstream stream("skip 12e+x");
    // The scanner starts at offset 5, so "12" ends at 7. The lookahead had gone on through "e+x",
    // and the bytes given back must not be counted.
    stream.seekg(5);
    TokenScanner scanner(stream);
    scanner.readNumbers();
    EXPECT_EQ(scanner.nextToken(), "12");
    EXPECT_EQ(scanner.getPosition(), 7);
    EXPECT_EQ(scanner.nextToken(), "e");
    EXPECT_EQ(scanner.nextToken(), "+");
    EXPECT_EQ(scanner.nextToken(), "x");
    EXPECT_EQ(scanner.getPosition(), 10);
}

TEST(TokenScannerStreams, BytesGivenBackAtTheEndOfAStreamAreStillRead) {
    // To learn that no digit follows the e, the scanner has to run into the end of the stream. The
    // e must still come out afterwards, although the stream has nothing left.
    std::istringstream stream("x 7e");
    TokenScanner scanner(stream);
    scanner.skipWhitespace();
    scanner.readNumbers();
    EXPECT_EQ(allTokens(scanner), (Tokens{"x", "7", "e"}));
}

TEST(TokenScannerStreams, ALongStreamIsReadWhole) {
    std::string text;
    Tokens expected;
    // Makes 40000 tokens, under the 100000 at which allTokens gives up. Raising the loop count
    // past 50000 would make the comparison fail for that reason alone.
    for (int i = 0; i < 20000; i++) {
        expected.push_back("w" + std::to_string(i));
        expected.push_back(std::to_string(i) + ".5e-1");
        text += expected[expected.size() - 2] + " " + expected.back() + "\n";
    }
    std::istringstream stream(text);
    TokenScanner scanner(stream);
    scanner.skipWhitespace();
    scanner.readNumbers();
    EXPECT_EQ(allTokens(scanner), expected);
}

TEST(TokenScannerBytes, RawBytesCoverTheWholeByteRangeAndGiveBackInReverse) {
    // The byte 0xff must read as 255. Taken from a signed char it would be -1, the same as the end
    // of input.
    TokenScanner scanner(std::string("a\xff"));
    EXPECT_EQ(scanner.readByte(), 'a');
    EXPECT_EQ(scanner.readByte(), 255);
    EXPECT_EQ(scanner.readByte(), -1);
    scanner.unreadByte(-1);  // gives back the end itself
    EXPECT_EQ(scanner.readByte(), -1);
    // Bytes are given back in the reverse of the order they were read, the end first, so that the
    // next reads see a, 255 and the end again.
    scanner.unreadByte(-1);
    scanner.unreadByte(255);
    scanner.unreadByte('a');
    EXPECT_EQ(scanner.readByte(), 'a');
    EXPECT_EQ(scanner.readByte(), 255);
    EXPECT_EQ(scanner.readByte(), -1);
}

TEST(TokenScannerBytes, AReaderThatAlwaysGivesBackItsLastByteDoesNotRereadTheEnd) {
    TokenScanner scanner("ab");
    std::string word;
    int ch;
    while ((ch = scanner.readByte()) != -1) word += static_cast<char>(ch);
    // Here ch is -1, so the end itself is given back, and the scanner must take it as the end and
    // not as a byte of the next token.
    scanner.unreadByte(ch);
    EXPECT_EQ(word, "ab");
    EXPECT_EQ(scanner.nextToken(), "");
}

TEST(TokenScannerClassify, TheFirstByteDecidesTheType) {
    TokenScanner scanner;
    scanner.addWordChars("_$");
    // A lone double quote is already a STRING, but a lone apostrophe is an OPERATOR and needs more
    // bytes after it to count as a string. "_" and "$" are words because of addWordChars above,
    // and a byte outside ASCII such as \xe9 is an OPERATOR.
    const std::pair<std::string, TokenType> cases[] = {
        {"", END_OF_INPUT}, {" ", SEPARATOR}, {"\n", SEPARATOR}, {"\"", STRING},     {"\"x\"", STRING},
        {"'", OPERATOR},    {"'x'", STRING},  {"7", NUMBER},     {"7up", NUMBER},    {"word", WORD},
        {"_x", WORD},       {"$", WORD},      {"+", OPERATOR},   {"\xe9", OPERATOR},
    };
    for (const auto& [token, type] : cases) EXPECT_EQ(scanner.classifyToken(token), type) << token;
    EXPECT_TRUE(scanner.isWordChar('_'));
    EXPECT_FALSE(scanner.isWordChar('-'));
}

TEST(TokenScannerClassify, AddedWordCharactersJoinWords) {
    TokenScanner scanner("my_var-2");
    scanner.addWordChars("_");
    EXPECT_EQ(allTokens(scanner), (Tokens{"my_var", "-", "2"}));
}

TEST(TokenScannerUnquote, DecodesEveryEscapeAndDropsTheQuotes) {
    TokenScanner scanner;
    // Octal and hexadecimal escapes take as many digits as follow and keep the low byte: \7777 is
    // 4095, or 0xfff, which leaves 0xff, and \x4142 leaves 0x42, "B". An 8 is not octal, so \18 is
    // byte 1 and then "8"; the expected literal is split because C++ would otherwise read \x018 as
    // one escape. An unknown escape such as \q loses its backslash. Escapes are decoded without
    // quotes too, the two outer quotes need not match, and a single quote character is kept as it
    // is.
    const std::pair<std::string, std::string> cases[] = {
        {"\"\\101\"", "A"},
        {"\"\\x41\"", "A"},
        {"\"\\7777\"", "\xff"},
        {"\"\\x41g\"", "Ag"},
        {"\"\\x4142\"", "B"},
        {"\"\\0\"", std::string(1, '\0')},
        {"\"\\18\"", "\x01"
                     "8"},
        {"'\\a\\b\\f\\n\\r\\t\\v'", "\a\b\f\n\r\t\v"},
        {"\"\\\"\\'\\\\\\q\"", "\"'\\q"},
        {"a\\tb", "a\tb"},
        {"\"abc'", "abc"},
        {"\"\"", ""},
        {"\"", "\""},
        {"'", "'"},
        {"plain", "plain"},
        {"\"end\\\"", "end\\"},
    };
    for (const auto& [token, text] : cases) EXPECT_EQ(scanner.unquoteToken(token), text) << token;
}

TEST(TokenScannerExpect, AMismatchNamesTheTokenFoundAndTheOneExpected) {
    TokenScanner scanner("( x");
    scanner.skipWhitespace();
    scanner.expectToken("(");
    try {
        scanner.expectToken(")");
        // Reached if no error was raised; without it a scanner that accepts the wrong token would
        // pass the test.
        FAIL() << "expectToken accepted x";
    } catch (const ErrorException& ex) {
        EXPECT_EQ(ex.getMessage(), "Found \"x\" when expecting \")\"");
    }
}

TEST(TokenScannerExpect, TheEndOfInputIsFoundAsTheEmptyToken) {
    TokenScanner scanner("");
    try {
        scanner.expectToken(")");
        FAIL() << "expectToken accepted the end";
    } catch (const ErrorException& ex) {
        EXPECT_EQ(ex.getMessage(), "Found \"\" when expecting \")\"");
    }
}
