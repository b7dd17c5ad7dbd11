/*
 * Checks how getLine, getInteger and getReal prompt, read, reject and retry on the standard
 * streams. A test feeds input with answers(), calls a reader, then compares the returned value and
 * the exact text from written(), so a prompt or complaint too many fails as surely as a wrong
 * number. Loops call answers() afresh for each case, and the failing input is streamed into the
 * message to tell the cases apart.
 */
#include "core/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/error_of.h"
#include "support/standard_streams.h"

namespace {

class ConsoleInput : public StandardStreamsTest {};

const std::string integerComplaint = "Illegal integer format. Try again.\n";
const std::string realComplaint = "Illegal numeric format. Try again.\n";

}  // namespace

TEST_F(ConsoleInput, GetLineWritesThePromptAsItIsAndReturnsOneLineWithoutItsNewline) {
    // The carriage return and the outer blanks stay in the result, and the last line counts
    // although no newline ends it.
    answers("  hello world \r\nnext\nlast");
    EXPECT_EQ(getLine("> "), "  hello world \r");
    EXPECT_EQ(getLine(""), "next");
    EXPECT_EQ(getLine("?"), "last");
    EXPECT_EQ(written(), "> ?");
}

TEST_F(ConsoleInput, GetLineAtTheEndOfInputReturnsTheEmptyStringAndWritesNothingForAnEmptyPrompt) {
    answers("");
    EXPECT_EQ(getLine(""), "");
    EXPECT_EQ(getLine(""), "");
    EXPECT_EQ(written(), "");
}

TEST_F(ConsoleInput, GetLineAskedOnceMoreAfterTheEndOfInputsTwoEmptyLinesRaisesEndOfInput) {
    answers("last");
    EXPECT_EQ(getLine("? "), "last");
    EXPECT_EQ(getLine("? "), "");
    EXPECT_EQ(getLine("? "), "");
    EXPECT_EQ(errorOf([] { getLine("? "); }), "getLine: End of input");
    // Input that comes again, once the stream is cleared, is read as before.
    answers("more\n");
    EXPECT_EQ(getLine(""), "more");
    // An empty line again, not an error: the successful read has renewed what getLine grants at
    // the end of input.
    EXPECT_EQ(getLine(""), "");
}

TEST_F(ConsoleInput, GetIntegerAcceptsOneDecimalIntegerWithBlanksAround) {
    // A leading zero does not mean octal: 010 is ten. The smallest int is written as a subtraction
    // because 2147483648 alone does not fit an int.
    const std::vector<std::pair<std::string, int>> cases = {
        {"42", 42},
        {"+7", 7},
        {"-0", 0},
        {"  42", 42},
        {"42  ", 42},
        {"\t-13\t", -13},
        {"010", 10},
        {"42\r", 42},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [line, value] : cases) {
        answers(line + "\n");
        EXPECT_EQ(getInteger("Number: "), value) << line;
        EXPECT_EQ(written(), "Number: ") << line;
    }
}

TEST_F(ConsoleInput, GetIntegerComplainsAboutAnyOtherLineAndAsksAgain) {
    // The element type is spelled out because auto would give const char*, which + cannot join to
    // another literal. The two ten-digit cases lie one beyond either end of int.
    for (std::string line :
         {"", " ", "abc", "4 2", "3.0", "1e3", "0x10", "12abc", "2147483648", "-2147483649", "+", "- 1"}) {
        answers(line + "\n7\n");
        EXPECT_EQ(getInteger("Number: "), 7) << line;
        EXPECT_EQ(written(), "Number: " + integerComplaint + "Number: ") << line;
    }
}

TEST_F(ConsoleInput, GetRealAcceptsOneNumberWithBlanksAround) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"3", 3.0}, {"-2.5", -2.5}, {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0}, {"  2.5E-2  ", 0.025}, {"+4", 4.0},
    };
    for (const auto& [line, value] : cases) {
        answers(line + "\n");
        EXPECT_DOUBLE_EQ(getReal("x = "), value) << line;
        EXPECT_EQ(written(), "x = ") << line;
    }
}

TEST_F(ConsoleInput, GetRealComplainsAboutAnyOtherLineAndAsksAgain) {
    // 1e400 is well formed but too large for a double; inf and nan are refused though they are
    // spellings strtod accepts.
    for (std::string line : {"", "1e", "abc", "1.5x", "1 2", "1e400", ".", "inf", "nan"}) {
        answers(line + "\n0.5\n");
        EXPECT_DOUBLE_EQ(getReal("x = "), 0.5) << line;
        EXPECT_EQ(written(), "x = " + realComplaint + "x = ") << line;
    }
}

TEST_F(ConsoleInput, AnEmptyPromptIsReplacedOnlyAfterTheFirstFailure) {
    answers("x\ny\n5\n");
    EXPECT_EQ(getInteger(""), 5);
    EXPECT_EQ(written(), integerComplaint + "Enter an integer: " + integerComplaint + "Enter an integer: ");

    answers("x\n2.5\n");
    EXPECT_DOUBLE_EQ(getReal(""), 2.5);
    EXPECT_EQ(written(), realComplaint + "Enter a number: ");

    // A first answer that is valid leaves the output empty, so the substitute prompt does not
    // carry over from the calls before.
    answers("9\n");
    EXPECT_EQ(getInteger(""), 9);
    EXPECT_EQ(written(), "");
}

TEST_F(ConsoleInput, AGivenPromptIsRepeatedAfterEachFailure) {
    answers("x\ny\n5\n");
    EXPECT_EQ(getInteger("Order: "), 5);
    EXPECT_EQ(written(), "Order: " + integerComplaint + "Order: " + integerComplaint + "Order: ");

    answers("x\n1\n");
    EXPECT_DOUBLE_EQ(getReal("Rate: "), 1.0);
    EXPECT_EQ(written(), "Rate: " + realComplaint + "Rate: ");
}

TEST_F(ConsoleInput, NumbersAreReadOneWholeLineAtATime) {
    // The newline after 12 is consumed with the number; otherwise getLine would return an empty
    // string instead of the second line.
    answers("12\n  rest  \n34");
    EXPECT_EQ(getInteger("a "), 12);
    EXPECT_EQ(getLine("b "), "  rest  ");
    EXPECT_DOUBLE_EQ(getReal("c "), 34.0);
    EXPECT_EQ(written(), "a b c ");
}

TEST_F(ConsoleInput, TheEndOfInputWhileWaitingForANumberIsAnError) {
    answers("");
    EXPECT_EQ(errorOf([] { getInteger("Number: "); }), "getInteger: End of input");
    EXPECT_EQ(written(), "Number: ");

    // The complaint and the second prompt come first, then the retry meets the end of input and
    // raises instead of asking forever.
    answers("abc\n");
    EXPECT_EQ(errorOf([] { getInteger(""); }), "getInteger: End of input");
    EXPECT_EQ(written(), integerComplaint + "Enter an integer: ");

    answers("");
    EXPECT_EQ(errorOf([] { getReal("x = "); }), "getReal: End of input");
    EXPECT_EQ(written(), "x = ");

    answers("1.5x\n");
    EXPECT_EQ(errorOf([] { getReal(""); }), "getReal: End of input");
    EXPECT_EQ(written(), realComplaint + "Enter a number: ");
}
