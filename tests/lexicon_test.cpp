#include "collections/lexicon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/error.h"
#include "support/error_of.h"
#include "support/process.h"

template <typename C>
struct ContainerInspector;

template <>
struct ContainerInspector<Lexicon> {
    // isEmpty cannot tell this, because a graph whose edges end no word counts as empty and is
    // still held. It shows that clear, assignment and a failed load let go of the edges.
    static bool holdsGraph(const Lexicon& lexicon) { return lexicon.edges != nullptr; }
};

namespace {

using Inspect = ContainerInspector<Lexicon>;

// Both flags lie above the five low bits that hold the letter as 1 to 26, so the parts of the byte
// can be joined with | without overlapping.
constexpr int Last = 32;  // last edge of its run
constexpr int Word = 64;  // the path down to this edge spells a word

// One edge as the file stores it: three bytes of child index, then the flags and the letter.
std::string edge(char letter, int flags, int child = 0) {
    // edge('a', Last | Word, 1) gives 00 00 01 61: child 1 with its high byte first, then 32 + 64
    // + 1 = 97. The letter must be a small a to z, and the child at most 0xFFFFFF.
    std::string bytes;
    bytes += static_cast<char>((child >> 16) & 0xFF);
    bytes += static_cast<char>((child >> 8) & 0xFF);
    bytes += static_cast<char>(child & 0xFF);
    bytes += static_cast<char>(flags | (letter - 'a' + 1));
    return bytes;
}

// Both numbers go in unchecked, so a test can write a negative root or a length past the range of
// int.
std::string header(long long root, long long length) {
    return "DAWG:" + std::to_string(root) + ":" + std::to_string(length) + ":";
}

// A whole binary file: the header for this root and edge area, then the area.
std::string graphFile(const std::string& area, long long root = 0) {
    return header(root, static_cast<long long>(area.size())) + area;
}

// The words a and at, as two runs of one edge each.
const std::string exampleFile = header(0, 8) + std::string("\x00\x00\x01\x61\x00\x00\x00\x74", 8);

// Keeps the order and any repeats of the iteration, so a comparison checks those as well.
std::vector<std::string> wordsOf(const Lexicon& lexicon) {
    std::vector<std::string> words;
    for (const std::string& word : lexicon) {
        words.push_back(word);
    }
    return words;
}

// gtest makes a new fixture object, and so a new directory, for each test. Tests that need two
// files side by side give them different names.
class LexiconFile : public ::testing::Test {
protected:
    std::string file(const std::string& contents, const std::string& name = "words.dat") {
        return dir.write(name, contents);
    }
    Lexicon load(const std::string& contents, const std::string& name = "words.dat") {
        return Lexicon(file(contents, name));
    }

    TempDir dir;
};

TEST_F(LexiconFile, TheTwoEdgeExampleHoldsAAndAt) {
    Lexicon lexicon = load(exampleFile);
    EXPECT_EQ(lexicon.size(), 2);
    EXPECT_FALSE(lexicon.isEmpty());
    for (const char* word : {"a", "at", "A", "AT", "aT"}) {
        EXPECT_TRUE(lexicon.contains(word)) << word;
    }
    // The backquote is the byte just before a, which numbering the letters from 1 would turn into
    // 0. t is an edge of the graph but not of the root run, and the last t of att asks for a child
    // where there is none.
    for (const char* word : {"t", "", "ta", "att", "b", "`"}) {
        EXPECT_FALSE(lexicon.contains(word)) << word;
    }
    for (const char* prefix : {"", "a", "AT"}) {
        EXPECT_TRUE(lexicon.containsPrefix(prefix)) << prefix;
    }
    for (const char* prefix : {"t", "ata", "b"}) {
        EXPECT_FALSE(lexicon.containsPrefix(prefix)) << prefix;
    }
    EXPECT_EQ(wordsOf(lexicon), (std::vector<std::string>{"a", "at"}));
}

// cat, cats, cot, do, dog: a root run of two edges, shared suffix runs, and a word inside a longer one.
const std::string smallGraph = graphFile(edge('c', 0, 2) + edge('d', Last, 4) +  // 0-1: root
                                         edge('a', 0, 5) + edge('o', Last, 6) +  // 2-3: after c
                                         edge('o', Last | Word, 7) +             // 4: after d
                                         edge('t', Last | Word, 8) +             // 5: after ca
                                         edge('t', Last | Word) +                // 6: after co
                                         edge('g', Last | Word) +                // 7: after do
                                         edge('s', Last | Word));                // 8: after cat

TEST_F(LexiconFile, LookupsFollowTheGraphAndIgnoreCase) {
    Lexicon lexicon = load(smallGraph);
    // cat runs over edges 0, 2 and 5, and cats goes on to 8. Edges 4 to 8 carry the Word flag, and
    // one path reaches each of them, which makes five words.
    EXPECT_EQ(lexicon.size(), 5);
    struct Case {
        const char* text;
        bool word;
        bool prefix;
    };
    // c and ca end on edges without the Word flag, so they are prefixes but no words. cots and
    // dogs go on from edges whose child index is 0. A digit or a byte from 128 up matches no edge.
    for (const Case& c : std::vector<Case>{{"cat", true, true},
                                           {"CATS", true, true},
                                           {"Cot", true, true},
                                           {"do", true, true},
                                           {"dog", true, true},
                                           {"ca", false, true},
                                           {"c", false, true},
                                           {"cots", false, false},
                                           {"cast", false, false},
                                           {"dogs", false, false},
                                           {"x", false, false},
                                           {"c4t", false, false},
                                           {"ca\xe1", false, false}}) {
        EXPECT_EQ(lexicon.contains(c.text), c.word) << c.text;
        EXPECT_EQ(lexicon.containsPrefix(c.text), c.prefix) << c.text;
    }
    EXPECT_EQ(wordsOf(lexicon), (std::vector<std::string>{"cat", "cats", "cot", "do", "dog"}));
}

// A lookup takes, in each run, the first edge of its letter from the run's first edge on, however the run's
// letters are ordered, wherever the run begins (a child run may begin inside another run) and whatever
// letter codes the edges carry (0 is the byte `, 27 the byte {).
TEST_F(LexiconFile, RunsAreSearchedFromTheirFirstEdgeInAnyOrder) {
    struct Case {
        const char* text;
        bool word;
        bool prefix;
    };
    struct Graph {
        std::string area;
        int size;
        std::vector<Case> cases;
    };
    std::vector<Graph> graphs{
        // Letters in order; the run after b begins inside the run after a.
        {edge('a', Word, 3) + edge('b', Word, 4) + edge('c', Last | Word) + edge('x', Word) + edge('y', Word) +
             edge('z', Last | Word),
         8,
         {{"ax", true, true},
          {"AY", true, true},
          {"az", true, true},
          {"by", true, true},
          {"bZ", true, true},
          {"bx", false, false},
          {"c", true, true},
          {"cx", false, false},
          {"ab", false, false},
          {"d", false, false}}},
        // Letters out of order, d twice in the root run: its second edge, a word, is never reached.
        {edge('d', 0, 5) + edge('b', Word, 6) + edge('{', Word) + edge('`', Word) + edge('d', Last | Word) +
             edge('z', Word) + edge('a', Last | Word),
         7,
         {{"dz", true, true},
          {"DA", true, true},
          {"b", true, true},
          {"ba", true, true},
          {"bz", false, false},
          {"d", false, true},
          {"{", true, true},
          {"`", true, true},
          {"[", false, false},
          {"@", false, false},
          {"{a", false, false}}},
    };
    for (const Graph& graph : graphs) {
        Lexicon lexicon = load(graphFile(graph.area));
        EXPECT_EQ(lexicon.size(), graph.size);
        for (const Case& c : graph.cases) {
            EXPECT_EQ(lexicon.contains(c.text), c.word) << c.text;
            EXPECT_EQ(lexicon.containsPrefix(c.text), c.prefix) << c.text;
        }
    }
}

TEST_F(LexiconFile, TheRootRunMayStandAnywhere) {
    // The root run is the last edge; index 0 is the child run of its edge.
    Lexicon lexicon = load(graphFile(edge('t', Last | Word) + edge('a', Last | Word, 0), 1));
    // The walk starts at edge 1, finds a and stops, as its child index is 0. Were 0 followed like
    // other indices, the t at edge 0 would add at and the size would be 2.
    EXPECT_EQ(lexicon.size(), 1);
    EXPECT_TRUE(lexicon.contains("a"));
    EXPECT_FALSE(lexicon.contains("at"));

    Lexicon pointsAtZero = load(graphFile(edge('i', Last | Word) + edge('h', Last, 0), 1));
    EXPECT_EQ(pointsAtZero.size(), 0) << "child index 0 means no children";
}

TEST_F(LexiconFile, AWordListAddsItsLinesExactlyAsRead) {
    Lexicon repeated = load("dog\ncat\ndog\n", "list.txt");
    EXPECT_EQ(repeated.size(), 2);
    EXPECT_EQ(wordsOf(repeated), (std::vector<std::string>{"cat", "dog"}));

    Lexicon blank = load("one\n\ntwo\n", "blank.txt");
    EXPECT_EQ(blank.size(), 3);
    EXPECT_TRUE(blank.contains(""));

    Lexicon noNewline = load("cat", "cat.txt");
    EXPECT_EQ(wordsOf(noNewline), (std::vector<std::string>{"cat"}));

    // Just the newline ends a line: the carriage return stays part of the word, as does the space
    // in the second line.
    Lexicon crlf = load("Big\r\nsmall word\n", "crlf.txt");
    EXPECT_TRUE(crlf.contains("BIG\r"));
    EXPECT_FALSE(crlf.contains("big"));
    EXPECT_TRUE(crlf.contains("small word"));

    // Files shorter than the magic, or starting like it, are word lists.
    EXPECT_EQ(wordsOf(load("DAW", "short.txt")), (std::vector<std::string>{"daw"}));
    EXPECT_EQ(wordsOf(load("dawg\nx\n", "lower.txt")), (std::vector<std::string>{"dawg", "x"}));
    EXPECT_TRUE(load("", "empty.txt").isEmpty());
}

// Unlike a graph file, a word list may be read into a lexicon that holds words. AT and A match
// graph words whatever their case, so just be is new: 2 + 1 = 3.
TEST_F(LexiconFile, AWordListAddsToWhatIsThere) {
    Lexicon lexicon = load(exampleFile);
    lexicon.loadFromFile(file("AT\nbe\nA\n", "more.txt"));
    EXPECT_EQ(lexicon.size(), 3);
    EXPECT_EQ(wordsOf(lexicon), (std::vector<std::string>{"a", "at", "be"}));
}

TEST_F(LexiconFile, AMissingFileCannotBeOpened) {
    std::string name = dir.path() + "/absent.dat";
    EXPECT_EQ(errorOf([&] { Lexicon lexicon(name); }), "Couldn't open lexicon file " + name);
}

TEST_F(LexiconFile, BinaryFilesRequireAnEmptyLexicon) {
    std::string name = file(exampleFile);
    Lexicon lexicon;
    lexicon.add("word");
    EXPECT_EQ(errorOf([&] { lexicon.loadFromFile(name); }), "Binary files require an empty lexicon");
    EXPECT_EQ(wordsOf(lexicon), (std::vector<std::string>{"word"}));

    Lexicon loaded(name);
    EXPECT_EQ(errorOf([&] { loaded.loadFromFile(name); }), "Binary files require an empty lexicon");
    EXPECT_EQ(loaded.size(), 2);
}

TEST_F(LexiconFile, AGraphWithoutWordsIsReplacedByTheNextBinaryFile) {
    // The edge has no Word flag, so the size is 0 and the binary load is allowed: the number of
    // words decides, not whether a graph is held. The old edges have to go when the new ones come,
    // or the prefix q would still be found.
    Lexicon lexicon = load(graphFile(edge('q', Last)));
    EXPECT_TRUE(lexicon.isEmpty());
    EXPECT_TRUE(lexicon.containsPrefix("q")) << "the edge is there, though it ends no word";
    lexicon.loadFromFile(file(exampleFile, "example.dat"));
    EXPECT_EQ(wordsOf(lexicon), (std::vector<std::string>{"a", "at"}));
    EXPECT_FALSE(lexicon.containsPrefix("q"));
}

TEST_F(LexiconFile, InconsistentFilesAreRejectedAndLeaveNoGraph) {
    std::string two = edge('a', Last | Word, 1) + edge('t', Last | Word);
    struct Case {
        const char* why;
        std::string contents;
    };
    std::vector<Case> cases{
        {"negative length", header(0, -8) + two},
        {"negative root index", header(-1, 8) + two},
        {"root index not a number", "DAWG:x:8:" + two},
        {"length not a number", "DAWG:0::" + two},
        {"length beyond a 64-bit number", "DAWG:0:99999999999999999999:" + two},
        {"header cut short", "DAWG:0"},
        {"magic alone", "DAWG"},
        {"no edges", header(0, 0)},
        {"fewer than four bytes of edges", header(0, 3) + "abc"},
        {"root index past the edges", header(2, 8) + two},
        {"edge area cut short", header(0, 12) + two},
        {"length far beyond the file", header(0, 4000000000LL) + two},
        {"length of more edges than an int counts", header(0, 4LL * INT_MAX + 4) + two},
        {"child index past the edges", graphFile(edge('a', Last | Word, 2) + edge('t', Last | Word))},
        {"child index far past the edges", graphFile(edge('a', Last | Word, 0xFFFFFF) + edge('t', Last))},
        {"a run that leads back into itself", graphFile(edge('a', Last, 1) + edge('b', Last | Word, 1))},
        {"a longer cycle", graphFile(edge('a', Last, 1) + edge('b', Last, 2) + edge('c', Word | Last, 1))},
        {"a cycle through the root", graphFile(edge('z', Last) + edge('a', Last | Word, 1), 1)},
        {"a cycle through runs that overlap", graphFile(edge('a', Last, 1) + edge('b', 0) + edge('c', Last | Word, 2))},
        {"a run with no last edge", graphFile(edge('a', Word, 1) + edge('t', Word))},
        {"a child run with no last edge", graphFile(edge('a', Last | Word, 1) + edge('t', Word))},
        {"a root run with no last edge after its child run",
         graphFile(edge('z', Last) + edge('t', Last | Word) + edge('a', Word, 1), 2)},
    };
    for (const Case& c : cases) {
        std::string name = file(c.contents, "bad.dat");
        Lexicon lexicon;
        EXPECT_EQ(errorOf([&] { lexicon.loadFromFile(name); }), "Improperly formed lexicon file " + name) << c.why;
        EXPECT_TRUE(lexicon.isEmpty()) << c.why;
        EXPECT_FALSE(Inspect::holdsGraph(lexicon)) << c.why;
        EXPECT_FALSE(lexicon.containsPrefix("a")) << c.why;
        EXPECT_EQ(lexicon.begin(), lexicon.end()) << c.why;

        lexicon.loadFromFile(file(exampleFile, "good.dat"));
        EXPECT_EQ(lexicon.size(), 2) << c.why << ": the lexicon still loads a sound file";
    }
}

TEST_F(LexiconFile, BytesAfterTheEdgeAreaAndAfterTheLastWholeEdgeAreIgnored) {
    // The length of 10 covers two edges and the two bytes xy, too few for a third edge. The bytes
    // of more lie beyond the length.
    Lexicon lexicon = load(header(0, 10) + std::string("\x00\x00\x01\x61\x00\x00\x00\x74", 8) + "xy" + "more");
    EXPECT_EQ(wordsOf(lexicon), (std::vector<std::string>{"a", "at"}));
}

TEST_F(LexiconFile, TheHeaderNumbersAreReadAsFormattedIntegers) {
    // A newline, a blank and a semicolon stand here where the other headers have colons. With the
    // extra white space and the plus signs, the root still reads as 0 and the length as 8.
    Lexicon lexicon = load("DAWG\n  +0 \t+8;" + std::string("\x00\x00\x01\x61\x00\x00\x00\x74", 8));
    EXPECT_EQ(lexicon.size(), 2);
}

// Level k is a run of the two edges a and b, both ending a word and both leading to level k + 1, so a file
// of a few hundred bytes spells 2^(levels + 1) - 2 words.
std::string doublingLevels(int levels, int firstIndex) {
    // With levels 2 and firstIndex 1, level 0 takes edges 1 and 2 and leads to 3, and level 1
    // takes edges 3 and 4 with child 0. That spells a, b, aa, ab, ba and bb: 2^3 - 2 = 6.
    // firstIndex must be the place of these edges in the finished area.
    std::string area;
    for (int k = 0; k < levels; ++k) {
        int child = k + 1 < levels ? firstIndex + 2 * (k + 1) : 0;
        area += edge('a', Word, child) + edge('b', Last | Word, child);
    }
    return area;
}

// The same levels with the deepest first, after an unreachable edge (index 0 cannot be a child), then
// the root run: every child run lies before the edge that leads to it.
std::string backwardDoublingGraph(int levels, const std::string& restOfRootRun) {
    std::string area = edge('z', Last);
    // With 2 levels, level 1 takes edges 1 and 2, level 0 takes edges 3 and 4 with child 1, and
    // the root run starts at edge 5 with child 3.
    for (int k = levels - 1; k >= 0; --k) {
        int child = k + 1 < levels ? 1 + 2 * (levels - 2 - k) : 0;
        area += edge('a', Word, child) + edge('b', Last | Word, child);
    }
    int root = static_cast<int>(area.size() / 4);
    // The root's a closes its run unless more edges follow, which then have to end with a Last
    // edge.
    int rootFlags = restOfRootRun.empty() ? Last | Word : Word;
    return graphFile(area + edge('a', rootFlags, 1 + 2 * (levels - 1)) + restOfRootRun, root);
}

TEST_F(LexiconFile, WordCountsUpToTheLargestIntAreAcceptedAndBeyondRejected) {
    // A root edge that ends a word, over 30 levels: 1 + 2^31 - 2 words, exactly INT_MAX.
    std::string full = graphFile(edge('a', Last | Word, 1) + doublingLevels(30, 1));
    // Just 1 + 2 * 30 = 61 edges give this count, because both edges of a level share one child
    // run.
    Lexicon lexicon = load(full);
    EXPECT_EQ(lexicon.size(), INT_MAX);
    EXPECT_TRUE(lexicon.contains(std::string("a") + std::string(30, 'b')));
    EXPECT_FALSE(lexicon.contains(std::string("a") + std::string(31, 'b')));
    EXPECT_EQ(*lexicon.begin(), "a");
    EXPECT_EQ(errorOf([&] { lexicon.add("zzz"); }), "add: Lexicon is full");
    EXPECT_TRUE(lexicon.contains("aab")) << "a word already there is no addition";
    // Must pass without an error although the lexicon is full, since the size does not grow.
    lexicon.add("aab");

    // The second root edge ends a word as well: 2 + 2^31 - 2 = 2^31, one above INT_MAX. The levels
    // start at index 2 to make room for it.
    std::string oneMore = graphFile(edge('a', Word, 2) + edge('b', Last | Word) + doublingLevels(30, 2));
    std::string name = file(oneMore, "too-many.dat");
    EXPECT_EQ(errorOf([&] { Lexicon tooMany(name); }), "Improperly formed lexicon file " + name);

    // The total here is 2^61 - 1, whose low 32 bits are all ones. Cut down to a 32-bit int it
    // would read as -1, so the limit has to be applied before any narrowing.
    std::string farTooMany = graphFile(edge('a', Last | Word, 1) + doublingLevels(60, 1));
    name = file(farTooMany, "far-too-many.dat");
    EXPECT_EQ(errorOf([&] { Lexicon tooMany(name); }), "Improperly formed lexicon file " + name);

    // Child runs before their parents take the loader's other way of counting.
    EXPECT_EQ(load(backwardDoublingGraph(30, "")).size(), INT_MAX);
    name = file(backwardDoublingGraph(30, edge('b', Last | Word)), "too-many-backward.dat");
    EXPECT_EQ(errorOf([&] { Lexicon tooMany(name); }), "Improperly formed lexicon file " + name);
}

// Below a, thirty levels of two edges that lead to the same run and end no word: 2^30 paths, and the one
// word z beside them. Loading it walks no path to its end, and lookups answer as the graph says, in any case.
TEST_F(LexiconFile, AGraphOfManyPathsAndOneWordLoadsAtOnceAndAnswersItsWord) {
    std::string area = edge('a', 0, 2) + edge('z', Last | Word);
    for (int k = 0; k < 30; ++k) {
        int child = k + 1 < 30 ? 2 + 2 * (k + 1) : 0;
        area += edge('a', 0, child) + edge('b', Last, child);
    }
    Lexicon lexicon = load(graphFile(area));
    EXPECT_EQ(lexicon.size(), 1);
    EXPECT_TRUE(lexicon.contains("z"));
    EXPECT_TRUE(lexicon.contains("Z"));
    EXPECT_TRUE(lexicon.containsPrefix("a" + std::string(30, 'B')));
    EXPECT_FALSE(lexicon.contains("a" + std::string(30, 'b')));
    EXPECT_FALSE(lexicon.contains("y"));
}

// Every word of one to `levels` letters a and b, in ascending order.
std::vector<std::string> wordsOfAAndB(int levels) {
    std::vector<std::string> words;
    std::vector<std::string> shorter = {""};
    for (int k = 0; k < levels; ++k) {
        std::vector<std::string> longer;
        for (const std::string& word : shorter) {
            longer.push_back(word + "a");
            longer.push_back(word + "b");
        }
        shorter = longer;
        words.insert(words.end(), longer.begin(), longer.end());
    }
    std::sort(words.begin(), words.end());
    return words;
}

// A walk reads a spelling of the graph's words that the first walk makes and keeps; a graph that spells
// far more words than it has edges is spelled by each walk as it goes, a piece at a time. Both merge the
// added words alike, and copies and later walks read the same words.
TEST_F(LexiconFile, WalksOfSmallAndOfWordRichGraphsYieldTheSameWordsAsAWordList) {
    for (int levels : {3, 11}) {
        Lexicon lexicon = load(graphFile(doublingLevels(levels, 0)));
        std::vector<std::string> expected = wordsOfAAndB(levels);
        for (const char* added : {"aab", "aaz", "b", "ba", "c", ""}) {
            lexicon.add(added);
            if (std::find(expected.begin(), expected.end(), added) == expected.end()) expected.push_back(added);
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(wordsOf(lexicon), expected) << levels << " levels";
        EXPECT_EQ(wordsOf(lexicon), expected) << levels << " levels, walked again";
        EXPECT_EQ(wordsOf(Lexicon(lexicon)), expected) << levels << " levels, a copy";
        Lexicon assigned;
        assigned = lexicon;
        EXPECT_EQ(wordsOf(assigned), expected) << levels << " levels, assigned";
    }
}

TEST_F(LexiconFile, AChainOfAMillionEdgesLoadsAndIsWalkedWithoutDeepRecursion) {
    // A method that called itself once for each letter would need a million nested calls. Loading,
    // lookup, iteration and copying all meet the whole chain here.
    const int length = 1000000;
    std::string area;
    area.reserve(4 * length);
    for (int i = 0; i + 1 < length; ++i) {
        area += edge('a', Last, i + 1);
    }
    area += edge('z', Last | Word);
    Lexicon lexicon = load(graphFile(area));
    std::string word = std::string(length - 1, 'a') + "z";
    EXPECT_EQ(lexicon.size(), 1);
    EXPECT_TRUE(lexicon.contains(word));
    EXPECT_FALSE(lexicon.contains(std::string(length, 'a')));
    EXPECT_TRUE(lexicon.containsPrefix(std::string(length / 2, 'A')));
    EXPECT_EQ(*lexicon.begin(), word);
    EXPECT_EQ(wordsOf(Lexicon(lexicon)).size(), 1u);

    // The last edge now leads back to edge 1, a loop of 999,999 edges that closes at the very end
    // of the chain.
    std::string cycle = area.substr(0, area.size() - 4) + edge('z', Last | Word, 1);
    std::string name = file(graphFile(cycle), "cycle.dat");
    EXPECT_EQ(errorOf([&] { Lexicon looping(name); }), "Improperly formed lexicon file " + name);
}

TEST(Lexicon, ANewLexiconIsEmpty) {
    Lexicon lexicon;
    EXPECT_EQ(lexicon.size(), 0);
    EXPECT_TRUE(lexicon.isEmpty());
    EXPECT_FALSE(lexicon.contains(""));
    EXPECT_TRUE(lexicon.containsPrefix(""));
    EXPECT_FALSE(lexicon.containsPrefix("a"));
    EXPECT_EQ(lexicon.begin(), lexicon.end());
}

TEST(Lexicon, AddedWordsAreKeptLowerCaseAndOnce) {
    Lexicon lexicon;
    lexicon.add("Cat");
    EXPECT_TRUE(lexicon.contains("cAT"));
    EXPECT_EQ(lexicon.size(), 1);
    lexicon.add("CAT");
    EXPECT_EQ(lexicon.size(), 1);
    lexicon.add("");
    // Lower-casing these bytes as Latin-1 would turn C9 into E9, and the lookup of the second
    // spelling would succeed. The word sorts after cat because bytes compare as unsigned values.
    lexicon.add("\xC9t\xE9");
    EXPECT_TRUE(lexicon.contains(""));
    EXPECT_FALSE(lexicon.contains("\xE9t\xE9")) << "bytes from 128 up have no case";
    EXPECT_EQ(wordsOf(lexicon), (std::vector<std::string>{"", "cat", "\xC9t\xE9"}));
}

TEST(Lexicon, PrefixesOfAddedWordsAreFoundInTheSet) {
    Lexicon lexicon;
    for (const char* word : {"banana", "Apple", "cherry", "applesauce"}) {
        lexicon.add(word);
    }
    for (const char* prefix : {"", "APP", "apples", "b", "banana", "cherry", "ch"}) {
        EXPECT_TRUE(lexicon.containsPrefix(prefix)) << prefix;
    }
    // These fall before the first word (0, aa), between two words (applet, bananas, c with a
    // space) or after the last (d, z). Finding a neighbour in the order is not enough: it has to
    // begin with the prefix.
    for (const char* prefix : {"aa", "applet", "bananas", "c ", "d", "z", "0"}) {
        EXPECT_FALSE(lexicon.containsPrefix(prefix)) << prefix;
    }
}

class LexiconWithGraph : public LexiconFile {
protected:
    void SetUp() override { graph = load(smallGraph); }
    Lexicon graph;
};

TEST_F(LexiconWithGraph, AddedWordsJoinTheGraphWordsInOneAscendingSequence) {
    for (const char* word : {"", "b", "ca", "cab", "CATZ", "cast", "co", "dog", "zz", "dot"}) {
        graph.add(word);
    }
    EXPECT_EQ(graph.size(), 14) << "dog is in the graph already";
    EXPECT_EQ(wordsOf(graph), (std::vector<std::string>{"", "b", "ca", "cab", "cast", "cat", "cats", "catz", "co",
                                                        "cot", "do", "dog", "dot", "zz"}));
    EXPECT_TRUE(graph.containsPrefix("catz"));
    EXPECT_TRUE(graph.containsPrefix("Z"));
}

TEST_F(LexiconWithGraph, CopiesAreDeepAndIndependent) {
    graph.add("extra");
    Lexicon copy(graph);
    graph.clear();
    graph.add("other");
    EXPECT_EQ(wordsOf(copy), (std::vector<std::string>{"cat", "cats", "cot", "do", "dog", "extra"}));
    EXPECT_FALSE(copy.contains("other"));

    Lexicon assigned;
    assigned.add("gone");
    assigned = copy;
    copy.clear();
    EXPECT_EQ(assigned.size(), 6);
    EXPECT_FALSE(assigned.contains("gone"));
    EXPECT_TRUE(assigned.contains("cats"));

    // The alias makes the lexicon its own source, so dropping the old words before copying would
    // lose them.
    Lexicon& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned.size(), 6);

    assigned = Lexicon();
    EXPECT_TRUE(assigned.isEmpty());
    EXPECT_FALSE(Inspect::holdsGraph(assigned));

    // The root run is at index 1; a copy that started at edge 0 would find t instead of a.
    Lexicon rooted = load(graphFile(edge('t', Last | Word) + edge('a', Last | Word, 0), 1));
    Lexicon rootedCopy;
    rootedCopy = rooted;
    EXPECT_TRUE(rootedCopy.contains("a")) << "the copy's root keeps its place";
}

TEST_F(LexiconWithGraph, ClearDropsTheGraphSoABinaryFileLoadsAgain) {
    graph.add("more");
    graph.clear();
    EXPECT_TRUE(graph.isEmpty());
    EXPECT_FALSE(Inspect::holdsGraph(graph));
    EXPECT_FALSE(graph.contains("cat"));
    EXPECT_FALSE(graph.containsPrefix("c"));
    EXPECT_EQ(graph.begin(), graph.end());
    graph.loadFromFile(file(exampleFile, "again.dat"));
    EXPECT_EQ(graph.size(), 2);
}

TEST_F(LexiconFile, TheWalkSpellsEachWordAfreshAfterLongerOnes) {
    // The root run holds a, b and c; a leads down a chain that spells a word of twenty letters and a
    // shorter one on the way, b ends a word at once, and c has a child run of its own.
    const std::string chain = "abcdefghijklmnopqrst";
    std::string area = edge('a', 0, 3) + edge('b', Word, 0) + edge('c', Last, 3 + 19);
    for (int i = 1; i < 20; ++i) {
        bool last = i == 19;
        // The root run takes edges 0 to 2, so letter i stands at edge 2 + i and 3 + i is the next.
        // e at i = 4 ends abcde, t at i = 19 ends the chain at edge 21, and the run below c
        // follows at 22.
        area += edge(chain[static_cast<std::size_t>(i)], Last | (last || i == 4 ? Word : 0), last ? 0 : 3 + i);
    }
    area += edge('a', Word, 0) + edge('b', Last | Word, 0);
    Lexicon lexicon = load(graphFile(area));
    // After the twenty letters of the chain comes b alone, where letters left over from the deeper
    // path would show.
    EXPECT_EQ(wordsOf(lexicon), (std::vector<std::string>{"abcde", chain, "b", "ca", "cb"}));
    EXPECT_EQ(lexicon.size(), 5);
}

TEST_F(LexiconWithGraph, IteratorsStopAtTheEndAndCompareByPosition) {
    Lexicon::iterator it = graph.begin();
    Lexicon::iterator second = graph.begin();
    EXPECT_EQ(it, second);
    ++second;
    EXPECT_NE(it, second);
    EXPECT_EQ(*second, "cats");
    for (int i = 0; i < 5; ++i) {
        ++it;
    }
    EXPECT_EQ(it, graph.end());
    ++it;
    EXPECT_EQ(it, graph.end());
    Lexicon copy(graph);
    EXPECT_NE(copy.begin(), graph.begin()) << "iterators of different lexicons differ";
}

// The functions given to forEachWord capture nothing, so they reach their results and the lexicon
// through these. Values last from one test to the next unless cleared.
std::vector<std::string> visited;
Lexicon* walked = nullptr;

TEST_F(LexiconWithGraph, ForEachWordWalksACopyWithEitherKindOfFunction) {
    visited.clear();
    walked = &graph;
    graph.add("b");
    // Each call adds to the lexicon being walked. Without the copy, b would add bx, bx would add
    // bxx, and the walk would not end. Six words are visited and six added, hence 12 below.
    graph.forEachWord([](const std::string& word) {
        visited.push_back(word);
        walked->add(word + "x");
    });
    EXPECT_EQ(visited, (std::vector<std::string>{"b", "cat", "cats", "cot", "do", "dog"}));
    EXPECT_EQ(graph.size(), 12);
    EXPECT_TRUE(graph.contains("catsx"));

    visited.clear();
    Lexicon small;
    small.add("one");
    small.add("two");
    small.forEachWord([](std::string word) { visited.push_back(word + "!"); });
    EXPECT_EQ(visited, (std::vector<std::string>{"one!", "two!"}));
    walked = nullptr;
}

}  // namespace
