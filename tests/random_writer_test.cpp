// random-writer end to end, on the plain terminal: the dialogue, the model's starting window and the text.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/process.h"

namespace {

// The prompts end without a newline and typed input is not echoed, so in the expected output one
// prompt follows directly on the other.
const std::string kSourcePrompt = "Enter the source text: ";
const std::string kOrderPrompt = "Enter the Markov order [1-10]: ";
const std::string kProcessing = "Processing file...\n";

class RandomWriter : public ::testing::Test {
protected:
    // The input is everything the person types, with a newline after each answer. When it runs
    // out, the program sees the end of its input.
    ProcessResult run(const std::string& input) {
        return runProcess(binPath("random-writer"), {}, terminalMode(input));
    }

    // The whole output of a run that opens the source at once and takes the order at once.
    std::string textFor(const std::string& source, int k) {
        // Writes the source to a file, answers both questions, checks status, error output and
        // dialogue, and returns what follows the dialogue, including the final newline.
        std::string path = dir.write("source.txt", source);
        ProcessResult result = run(path + "\n" + std::to_string(k) + "\n");
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        std::string dialogue = kSourcePrompt + kOrderPrompt + kProcessing;
        EXPECT_EQ(result.out.substr(0, dialogue.size()), dialogue);
        // substr throws when its start lies past the end. A run that stopped early therefore gives
        // an empty text, and the failed checks above tell what happened.
        return result.out.size() < dialogue.size() ? "" : result.out.substr(dialogue.size());
    }

    TempDir dir;
};

// A text of words in a random order, so that its windows have many different successors.
std::string wordSalad(std::size_t length) {
    const char* words[] = {"the ",  "quick ",    "brown ", "fox ", "jumps ", "over ", "a ",  "lazy ", "dog, ", "and ",
                           "then ", "sleeps.\n", "Where ", "is ",  "my ",    "hat? ", "It ", "was ",  "here "};
    std::string text;
    // The start value is fixed, so each run tests the same text. Unsigned arithmetic wraps round
    // by definition, and the shift drops the low bits, which repeat after short periods in a
    // generator of this kind.
    unsigned state = 12345;
    while (text.size() < length) {
        state = state * 1103515245U + 12345U;
        text += words[(state >> 16) % (sizeof words / sizeof words[0])];
    }
    return text;
}

// The window of k bytes with the most successors in the text, the first in byte order among equals.
std::string mostFrequentWindow(const std::string& text, std::size_t k) {
    std::map<std::string, int> counts;
    // A window is counted only where a byte follows it, so the one that ends the text does not
    // count. In "bab" with k = 1, b and a count once each. A text of at most k bytes gives no
    // window and an empty result.
    for (std::size_t i = 0; i + k < text.size(); i++) counts[text.substr(i, k)]++;
    std::string best;
    int bestCount = 0;
    for (const auto& [window, count] : counts) {
        // The map runs in byte order and only a greater count replaces the best, so the first
        // among equals stays.
        if (count > bestCount) {
            best = window;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace

TEST_F(RandomWriter, FiveHundredLettersAAtOrderOneGiveTwoThousandLettersA) {
    EXPECT_EQ(textFor(std::string(500, 'a'), 1), std::string(2000, 'a') + "\n");
}

TEST_F(RandomWriter, ATieForTheMostFrequentWindowStartsFromTheOneThatSortsFirst) {
    std::string alternating;
    for (int i = 0; i < 1000; i++) alternating += "ab";
    // Both letters have one successor, so the text starts with a. If the final b counted as a
    // window, b would win with two.
    EXPECT_EQ(textFor("bab", 1), alternating + "\n");
}

// A source as long as the order has one window but nothing that follows it, so there is no start
// to choose.
TEST_F(RandomWriter, TextsOfAtMostKBytesGiveAnEmptyLine) {
    EXPECT_EQ(textFor("", 1), "\n");
    EXPECT_EQ(textFor("abc", 3), "\n");
    EXPECT_EQ(textFor("abcdefghij", 10), "\n");
}

TEST_F(RandomWriter, TheTextStopsAtAWindowThatOnlyEndsTheFile) {
    // d occurs only at the end, so no successor can be drawn after it and the text stops far short
    // of 2000 bytes.
    EXPECT_EQ(textFor("abcd", 1), "abcd\n");
    EXPECT_EQ(textFor("abcdefghijk", 10), "abcdefghijk\n");
}

TEST_F(RandomWriter, EveryByteCountsAsItIsNewlinesAndNulsIncluded) {
    // The newline has two successors and \xff one, since the last \xff ends the file; the text
    // therefore starts with the newline.
    std::string source("\n\xff\n\xff", 4);
    std::string expected;
    for (int i = 0; i < 1000; i++) expected += "\n\xff";
    EXPECT_EQ(textFor(source, 1), expected + "\n");

    // The length is given because the constructor would otherwise stop at the first NUL. A and NUL
    // have two successors each, and NUL sorts first.
    std::string withNul("A\0A\0A", 5);
    std::string fromNul;
    for (int i = 0; i < 1000; i++) fromNul += std::string("\0A", 2);
    EXPECT_EQ(textFor(withNul, 1), fromNul + "\n");
}

TEST_F(RandomWriter, OrdersOutsideOneToTenAndMalformedOrdersAreAskedAgain) {
    std::string path = dir.write("a.txt", std::string(500, 'a'));
    // 0, 11 and -3 are numbers out of range, 5x and the blank line are no integers, and 10 is the
    // upper bound and is taken.
    ProcessResult result = run(path + "\n0\n11\n-3\n5x\n\n10\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    std::string outOfRange = "That value is out of range.\n";
    std::string malformed = "Illegal integer format. Try again.\n";
    EXPECT_EQ(result.out, kSourcePrompt + kOrderPrompt + outOfRange + kOrderPrompt + outOfRange + kOrderPrompt +
                              outOfRange + kOrderPrompt + malformed + kOrderPrompt + malformed + kOrderPrompt +
                              kProcessing + std::string(2000, 'a') + "\n");
}

TEST_F(RandomWriter, AFileThatDoesNotOpenIsAskedForAgain) {
    std::string path = dir.write("a.txt", "aaaa");
    // The second answer is a directory, which must be refused just like a missing file.
    ProcessResult result = run(dir.path() + "/missing.txt\n" + dir.path() + "\n" + path + "\n1\n");
    EXPECT_EQ(result.status, 0);
    std::string again = "Unable to open that file.  Try again.\n";
    EXPECT_EQ(result.out, kSourcePrompt + again + kSourcePrompt + again + kSourcePrompt + kOrderPrompt + kProcessing +
                              std::string(2000, 'a') + "\n");
}

TEST_F(RandomWriter, ClosedInputEndsWithOneErrorLineAndStatusOne) {
    ProcessResult atFile = run("");
    // A program that kept asking on closed input would not end by itself, so the time limit is
    // checked before the status.
    EXPECT_FALSE(atFile.timedOut);
    EXPECT_EQ(atFile.status, 1);
    EXPECT_EQ(atFile.out, kSourcePrompt);
    EXPECT_EQ(atFile.err, "Error: promptAndOpenFile: End of input\n");

    // The end of input must also be noticed on the question that follows a failed answer, here and
    // for the order below.
    ProcessResult afterFailures = run(dir.path() + "/missing.txt\n");
    EXPECT_EQ(afterFailures.status, 1);
    EXPECT_EQ(afterFailures.err, "Error: promptAndOpenFile: End of input\n");

    std::string path = dir.write("a.txt", "aaaa");
    ProcessResult atOrder = run(path + "\n0\n");
    EXPECT_FALSE(atOrder.timedOut);
    EXPECT_EQ(atOrder.status, 1);
    EXPECT_EQ(atOrder.out, kSourcePrompt + kOrderPrompt + "That value is out of range.\n" + kOrderPrompt);
    EXPECT_EQ(atOrder.err, "Error: getInteger: End of input\n");
}

TEST_F(RandomWriter, OnALargeTextEveryRunOfTheOutputOccursInTheSource) {
    std::string source = wordSalad(200000);
    // The draws are random, so the test checks what must hold for each of them: the length, the
    // starting window and the runs that occur.
    for (std::size_t k : {1U, 3U, 6U, 10U}) {
        std::string text = textFor(source, static_cast<int>(k));
        ASSERT_FALSE(text.empty());
        ASSERT_EQ(text.back(), '\n');
        text.pop_back();
        EXPECT_EQ(text.size(), 2000U) << "order " << k;
        EXPECT_EQ(text.substr(0, k), mostFrequentWindow(source, k)) << "order " << k;
        // Each run of k + 1 bytes is a window and the byte drawn after it, so it must stand
        // somewhere in the source.
        for (std::size_t i = 0; i + k < text.size(); i++) {
            ASSERT_NE(source.find(text.substr(i, k + 1)), std::string::npos)
                << "order " << k << ": \"" << text.substr(i, k + 1) << "\" at " << i;
        }
    }
}

TEST_F(RandomWriter, SuccessorsAreDrawnInProportionToHowOftenTheyFollow) {
    // After "a" comes "b" three times as often as "c"; both lead straight back to "a".
    std::string source;
    // Each repeat has four a's, three followed by b and one by c, and the c leads to the a of the
    // next repeat. With 400 successors a is the most frequent window, so the text starts with it.
    for (int i = 0; i < 100; i++) source += "abababac";
    std::string text = textFor(source, 1);
    int b = 0, c = 0;
    for (std::size_t i = 0; i + 1 < text.size(); i++) {
        if (text[i] != 'a') continue;
        b += text[i + 1] == 'b';
        c += text[i + 1] == 'c';
    }
    // Every other byte of the 2000 is an a, so there are exactly 1000 draws to count.
    ASSERT_EQ(b + c, 1000);
    // 750 expected; over 16 standard deviations (about 13.7 each) from any fair draw of one of the two.
    EXPECT_GT(b, 600);
    // Drawing evenly among the different successors would give about 500 b's, and taking the most
    // frequent one each time would give 1000; both fall outside the bounds.
    EXPECT_LT(b, 900);
}
