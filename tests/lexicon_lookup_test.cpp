// Lookups in a word graph reuse the edges of the walk before them, so that words sharing their first
// letters (as the ladder search asks them) walk only the rest. These tests check that the reuse never
// answers from a stale walk: not across words that diverge anywhere, not after the graph changes.
#include "collections/lexicon.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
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

// One edge as the file stores it: three bytes of child index, then the flags and the letter code.
std::string edge(int code, bool last, bool word, int child = 0) {
    std::string bytes;
    bytes += static_cast<char>((child >> 16) & 0xFF);
    bytes += static_cast<char>((child >> 8) & 0xFF);
    bytes += static_cast<char>(child & 0xFF);
    bytes += static_cast<char>((word ? 64 : 0) | (last ? 32 : 0) | code);
    return bytes;
}

// A graph whose runs are out of letter order, hold one letter twice and a letter code past z (27, the
// byte '{'). Lookups take the first edge of a letter in a run.
std::string disorderedGraph() {
    std::string area = edge(2, false, true, 4)     // 0: b, a word, then the run at 4
                       + edge(1, false, false, 7)  // 1: a, then the run at 7
                       + edge(1, true, true, 4)    // 2: a again, never reached by a lookup
                       + edge(0, true, false)      // 3: unused
                       + edge(2, false, true)      // 4: b
                       + edge(27, false, true, 7)  // 5: {, then the run at 7
                       + edge(1, true, true)       // 6: a
                       + edge(3, false, false, 9)  // 7: c, then the run at 9
                       + edge(2, true, true)       // 8: b
                       + edge(1, true, true);      // 9: a
    return "DAWG:0:" + std::to_string(area.size()) + ":" + area;
}

// The answer of a lookup that walks the graph letter by letter, as the file format defines it.
bool walkedAnswer(const std::string& file, const std::string& word) {
    std::size_t start = file.find(':', 7) + 1;
    auto at = [&](std::size_t i) {
        const auto* b = reinterpret_cast<const unsigned char*>(file.data() + start + 4 * i);
        return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
    };
    std::size_t run = 0;
    std::uint32_t found = 0;
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (k > 0 && (found >> 8) == 0) return false;
        if (k > 0) run = found >> 8;
        int code = std::tolower(static_cast<unsigned char>(word[k])) - 96;
        bool matched = false;
        for (std::size_t i = run;; ++i) {
            if (static_cast<int>(at(i) & 31) == code) {
                found = at(i);
                matched = true;
                break;
            }
            if ((at(i) & 32) != 0) break;
        }
        if (!matched) return false;
    }
    return !word.empty() && (found & 64) != 0;
}

TEST(LexiconLookup, AGraphWithRunsOutOfOrderAnswersEveryOrderOfQuestionsAsAWalkDoes) {
    TempDir dir;
    std::string file = disorderedGraph();
    Lexicon lexicon(dir.write("disordered.dat", file));
    const std::string letters = "abc{AB`z";
    std::vector<std::string> words;
    for (char x : letters) {
        words.push_back(std::string(1, x));
        for (char y : letters) {
            for (char z : letters) words.push_back(std::string{x, y, z});
            words.push_back(std::string{x, y});
        }
    }
    for (char w : letters.substr(0, 4)) {
        for (char x : letters.substr(0, 4)) {
            for (char y : letters.substr(0, 4)) {
                for (char z : letters.substr(0, 4)) words.push_back(std::string{w, x, y, z});
            }
        }
    }
    ASSERT_TRUE(walkedAnswer(file, "b{ca"));
    ASSERT_TRUE(walkedAnswer(file, "aca"));
    ASSERT_FALSE(walkedAnswer(file, "a"));
    // In the order built (each letter of the last position in turn, as a ladder search asks), then with
    // one position changing at a time at every position, then backwards.
    std::vector<std::string> asked = words;
    for (const std::string& word : words) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            for (char c : letters) {
                std::string changed = word;
                changed[i] = c;
                asked.push_back(changed);
            }
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& word : asked) {
            EXPECT_EQ(lexicon.contains(word), walkedAnswer(file, word)) << word;
        }
        asked.assign(asked.rbegin(), asked.rend());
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
