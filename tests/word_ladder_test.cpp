// word-ladder run end to end as a child process on the plain terminal.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "collections/lexicon.h"
#include "support/process.h"

namespace {

// Runs word-ladder as a child process, feeds it a whole dialogue as input and compares what it
// writes, and how it exits, with what is expected. The fixture tests run it in a temporary
// directory whose dictionary is small, malformed or absent, so their answers can be written out by
// hand. The last test uses the dictionary in the binary directory instead; there each answer's
// length is checked against a separate breadth-first search and each step against the rules of a
// ladder.
const std::string askStart = "Enter the starting word (or nothing to quit): ";
const std::string askEnd = "Enter the ending word: ";
const std::string noLadder = "No word ladder could be found.";

// What the program writes for one pair of words: the prompts (the typed lines are not echoed), then the
// answer and an empty line.
std::string exchange(const std::string& answer) {
    return askStart + askEnd + "Searching...\n" + answer + "\n\n";
}

// The program asks for another starting word before it can learn that there is none, so the
// farewell follows a prompt on the same line.
std::string goodbye() {
    return askStart + "Goodbye!\n";
}

class WordLadder : public ::testing::Test {
protected:
    // The child starts in the test's own directory, so the EnglishWords.dat it finds is the one
    // the test wrote there, or none.
    ProcessResult run(const std::string& input) {
        ProcessOptions options = terminalMode(input);
        options.workingDirectory = dir.path();
        return runProcess(binPath("word-ladder"), {}, options);
    }

    TempDir dir;
};

class WordLadderSmallDictionary : public WordLadder {
protected:
    // The first five words are linked by one-letter steps, with two equally short ways from cat to
    // dog. The word cats differs from cat only by its length, and abc and xyz have no neighbours.
    // The word cab is absent on purpose, though one letter from cat.
    void SetUp() override { dir.write("EnglishWords.dat", "cat\ncot\ncog\ndot\ndog\ncats\nabc\nxyz\n"); }
};

TEST_F(WordLadderSmallDictionary, AnswersEachPairAndAsksAgain) {
    struct Case {
        const char* start;
        const char* end;
        std::string answer;
    };
    // All pairs go through a single run, so anything left over from one search would show in the
    // next answer. An empty ending word is answered like any other, and spaces around a word are
    // not trimmed.
    std::vector<Case> cases{
        {"cat", "cat", "Ladder found: cat"},
        {"cat", "dog", "Ladder found: cat -> cot -> dot -> dog"},  // dot is found before cog
        {"dog", "cat", "Ladder found: dog -> cog -> cot -> cat"},
        {"cat", "", noLadder},
        {"cat", "cats", noLadder},
        {"CAT", "cot", noLadder},  // CoT marks cot as seen, and cot itself is never made
        {"Cat", "Cot", "Ladder found: Cat -> Cot"},
        {"abc", "xyz", noLadder},
        {"cat", "cab", noLadder},
        {"cab", "cat", noLadder},
        {" cat", "cot ", noLadder},
    };
    std::string input;
    std::string expected;
    for (const Case& c : cases) {
        input += std::string(c.start) + "\n" + c.end + "\n";
        expected += exchange(c.answer);
    }
    // The added empty line is the empty starting word that ends the dialogue.
    ProcessResult result = run(input + "\n");
    EXPECT_EQ(result.out, expected + goodbye());
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
}

TEST_F(WordLadderSmallDictionary, AnEmptyStartingWordEndsTheProgramAtOnce) {
    ProcessResult result = run("\ncat\ndog\n");
    EXPECT_EQ(result.out, goodbye());
    EXPECT_EQ(result.status, 0);
}

TEST_F(WordLadderSmallDictionary, TheEndOfInputEndsTheDialogue) {
    ProcessResult atStart = run("");
    EXPECT_EQ(atStart.out, goodbye());
    EXPECT_EQ(atStart.status, 0);

    // With the input ended at the second prompt, the ending word counts as empty: the search still
    // answers, and the next prompt then meets the end.
    ProcessResult afterStart = run("cat\n");
    EXPECT_EQ(afterStart.out, exchange(noLadder) + goodbye());
    EXPECT_EQ(afterStart.status, 0);

    // A last line without its newline is still taken as a word.
    ProcessResult unfinishedLine = run("cat\ncot");
    EXPECT_EQ(unfinishedLine.out, exchange("Ladder found: cat -> cot") + goodbye());
}

TEST_F(WordLadder, AMissingDictionaryIsOneErrorLineAndStatus1) {
    ProcessResult result = run("cat\ndog\n");
    EXPECT_EQ(result.out, "") << "no prompt before the dictionary is loaded";
    EXPECT_EQ(result.err, "Error: Couldn't open lexicon file EnglishWords.dat\n");
    EXPECT_EQ(result.status, 1);
}

TEST_F(WordLadder, AMalformedDictionaryIsOneErrorLineAndStatus1) {
    // This file can be opened, so the error must come from its contents and differs from the one
    // for a missing file.
    dir.write("EnglishWords.dat", "DAWG:0:-4:");
    ProcessResult result = run("cat\ndog\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "Error: Improperly formed lexicon file EnglishWords.dat\n");
    EXPECT_EQ(result.status, 1);
}

// The fewest words from start to end over the same dictionary, found with standard containers only;
// 0 when there is no ladder.
int shortestLadder(const std::unordered_set<std::string>& words, const std::string& start, const std::string& end) {
    // Counts words, not steps, and doubles as the record of words already reached. From cat to dog
    // in the small dictionary: cat 1, cot 2, dot and cog 3, dog 4. The start is not looked up in
    // words, so it should be a dictionary word.
    std::map<std::string, int> length{{start, 1}};
    std::deque<std::string> queue{start};
    while (!queue.empty()) {
        std::string word = queue.front();
        queue.pop_front();
        // Words leave the queue in order of length, so the first arrival at end is a shortest one;
        // equal start and end give 1.
        if (word == end) {
            return length[word];
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            std::string next = word;
            for (char c = 'a'; c <= 'z'; ++c) {
                // One pass puts back the word's own letter, but that word already has a length and
                // is not queued again.
                next[i] = c;
                if (words.count(next) == 1 && length.count(next) == 0) {
                    length[next] = length[word] + 1;
                    queue.push_back(next);
                }
            }
        }
    }
    return 0;
}

// An answer without the prefix gives an empty ladder, whose size matches the 0 that shortestLadder
// returns.
std::vector<std::string> ladderIn(const std::string& answer) {
    std::vector<std::string> ladder;
    std::string prefix = "Ladder found: ";
    if (answer.rfind(prefix, 0) != 0) {
        return ladder;
    }
    std::string rest = answer.substr(prefix.size());
    std::size_t from = 0;
    while (true) {
        std::size_t arrow = rest.find(" -> ", from);
        // For the last word arrow is npos, and the huge count is cut off at the end of the string.
        // In "cat -> cot" the first arrow is at 3, and the next word starts at 7.
        ladder.push_back(rest.substr(from, arrow - from));
        if (arrow == std::string::npos) {
            return ladder;
        }
        from = arrow + 4;
    }
}

TEST(WordLadderBundledDictionary, LaddersAreShortestChainsOfDictionaryWords) {
    Lexicon dictionary(binPath("EnglishWords.dat"));
    std::unordered_set<std::string> words(dictionary.begin(), dictionary.end());
    std::vector<std::pair<std::string, std::string>> pairs{{"code", "data"}, {"cold", "warm"}, {"sleep", "dream"},
                                                           {"ape", "man"},   {"love", "hate"}, {"black", "white"}};

    std::string input;
    for (const auto& [start, end] : pairs) {
        input += start + "\n" + end + "\n";
    }
    ProcessOptions options = terminalMode(input);
    options.workingDirectory = binPath("");
    ProcessResult result = runProcess(binPath("word-ladder"), {}, options);
    ASSERT_EQ(result.status, 0) << result.err;

    std::istringstream out(result.out);
    std::string line;
    for (const auto& [start, end] : pairs) {
        ASSERT_TRUE(std::getline(out, line));
        EXPECT_EQ(line, askStart + askEnd + "Searching...");
        ASSERT_TRUE(std::getline(out, line));
        int fewest = shortestLadder(words, start, end);
        std::vector<std::string> ladder = ladderIn(line);
        // Only the length is compared, because several ladders can be equally short; the checks
        // below judge the words themselves.
        EXPECT_EQ(static_cast<int>(ladder.size()), fewest) << line;
        if (fewest == 0) {
            EXPECT_EQ(line, noLadder);
        } else {
            EXPECT_EQ(ladder.front(), start);
            EXPECT_EQ(ladder.back(), end);
        }
        for (std::size_t i = 0; i < ladder.size(); ++i) {
            EXPECT_TRUE(dictionary.contains(ladder[i])) << ladder[i];
            if (i > 0) {
                int changed = 0;
                for (std::size_t k = 0; k < ladder[i].size(); ++k) {
                    changed += ladder[i][k] != ladder[i - 1][k] ? 1 : 0;
                }
                EXPECT_EQ(ladder[i].size(), ladder[i - 1].size());
                EXPECT_EQ(changed, 1) << ladder[i - 1] << " -> " << ladder[i];
            }
        }
        ASSERT_TRUE(std::getline(out, line));
        EXPECT_EQ(line, "");
    }
    ASSERT_TRUE(std::getline(out, line));
    // getline drops the newline, so it is taken off the expected text too. No empty line was sent:
    // the end of the input ended this run.
    EXPECT_EQ(line, goodbye().substr(0, goodbye().size() - 1));
}

}  // namespace
