// Lookups in a word graph reuse the edges of the walk before them, so that words sharing their first
// letters (as the ladder search asks them) walk only the rest. These tests check that the reuse never
// answers from a stale walk: not across words that diverge anywhere, not after the graph changes.
#include "collections/lexicon.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

const std::string dictionary = std::string(KIV_SOURCE_DIR) + "/data/EnglishWords.dat";

// The two words "a" and "at" as a word graph: the root run holds a, whose child run holds t.
std::string aAndAt() {
    return std::string("DAWG:0:8:") + std::string("\0\0\x01\x61\0\0\0\x74", 8);
}

std::string lowered(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

TEST(LexiconLookup, WordsAskedOneLetterChangeAtATimeGetTheAnswersOfTheWordList) {
    Lexicon lexicon(dictionary);
    std::set<std::string> words;
    for (const std::string& word : Lexicon(dictionary)) words.insert(word);
    ASSERT_GT(words.size(), 1000u);

    // Every word of a sample with each letter replaced by each of a to z, then by its capital, and the
    // sample's prefixes and extensions: the order a ladder search asks in, and its reverse.
    std::vector<std::string> probes;
    int taken = 0;
    for (const std::string& word : words) {
        if (taken++ % 97 != 0) continue;
        for (std::size_t i = 0; i < word.size(); ++i) {
            std::string changed = word;
            for (char c = 'a'; c <= 'z'; ++c) {
                changed[i] = c;
                probes.push_back(changed);
            }
            changed[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])));
            probes.push_back(changed);
            probes.push_back(word.substr(0, i));
        }
        probes.push_back(word + "s");
        probes.push_back(word + "\xE9");
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& probe : probes) {
            EXPECT_EQ(lexicon.contains(probe), words.count(lowered(probe)) == 1) << probe;
        }
        probes.assign(probes.rbegin(), probes.rend());
    }
}

TEST(LexiconLookup, ALexiconThatGetsAnotherGraphAnswersFromTheNewOne) {
    TempDir dir;
    std::string small = dir.write("small.dat", aAndAt());
    Lexicon lexicon(dictionary);
    ASSERT_TRUE(lexicon.contains("an"));
    ASSERT_TRUE(lexicon.contains("cats"));

    // The last walk went down c, a, t, s in the old graph; "an" and "at" share letters with it.
    lexicon = Lexicon(small);
    EXPECT_FALSE(lexicon.contains("cats"));
    EXPECT_FALSE(lexicon.contains("an"));
    EXPECT_TRUE(lexicon.contains("at"));
    EXPECT_TRUE(lexicon.contains("a"));

    Lexicon copy(lexicon);
    lexicon.clear();
    EXPECT_FALSE(lexicon.contains("at"));
    EXPECT_FALSE(lexicon.containsPrefix("a"));
    EXPECT_TRUE(copy.contains("at"));

    lexicon.loadFromFile(dictionary);
    EXPECT_TRUE(lexicon.contains("cats"));
    EXPECT_TRUE(lexicon.contains("an"));
    copy = lexicon;
    EXPECT_TRUE(copy.contains("an"));
    EXPECT_FALSE(copy.contains("aq"));
}

}  // namespace
