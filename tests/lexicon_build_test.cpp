// lexicon-build run as a child process, its output checked byte by byte and loaded into Lexicon.
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>

#include "internal/os/windows/text.h"
#else
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "collections/lexicon.h"
#include "core/version.h"
#include "support/process.h"

namespace {

// Exercises the command-line tool from end to end: the tests write a word list into a temporary
// directory, run the tool on it, and compare its exit status and both output streams with exact
// text. The file it produces is examined along two separate paths. parseGraph decodes the raw
// edges and expectMinimalAndOrdered checks their structure, while wordsOf iterates a Lexicon
// loaded from the same file, to be compared with a fixed list or with expectedWords. The later
// tests turn to the directory itself: what is replaced, refused or left behind when a run
// succeeds, fails or is ended by a signal.
const std::string sourceList = "/usr/share/dict/american-english";

// The decoded file. An edge holds the index of its child run above the low eight bits, 0x40 for
// the end of a word, 0x20 for the last edge of a run, and a letter code from 1 for a in the low
// five bits. So 0x00000161 is the letter a, which ends both a word and its run and leads to the
// run at index 1.
struct Graph {
    long long root = -1;
    std::vector<std::uint32_t> edges;
};

// Reads the binary format independently of Lexicon, insisting on the exact header the tool writes.
Graph parseGraph(const std::string& bytes) {
    Graph graph;
    std::istringstream in(bytes);
    std::string magic(5, '\0');
    long long length = -1;
    char colon1 = 0;
    char colon2 = 0;
    in.read(&magic[0], 5);
    in >> graph.root >> colon1 >> length >> colon2;
    EXPECT_EQ(magic, "DAWG:");
    EXPECT_EQ(colon1, ':');
    EXPECT_EQ(colon2, ':');
    EXPECT_EQ(graph.root, 0);
    // The formatted reads stop just behind the second colon, so the stream position is where the
    // edges begin: 10 for a header of DAWG:0:32: and so on. The area is cut from the original
    // string because its bytes are binary and must not go through formatted input, which skips
    // white space.
    std::string area = bytes.substr(static_cast<std::size_t>(in.tellg()));
    EXPECT_EQ(static_cast<long long>(area.size()), length);
    // A tail of fewer than four bytes yields no edge.
    for (std::size_t i = 0; i + 4 <= area.size(); i += 4) {
        std::uint32_t edge = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            // Edges are stored with the highest byte first: 00 00 01 61 becomes 0x161. Without the
            // cast, a byte from 0x80 up could be sign-extended where char is signed, and would set
            // all the higher bits.
            edge = edge << 8 | static_cast<unsigned char>(area[i + k]);
        }
        graph.edges.push_back(edge);
    }
    return graph;
}

// Collects the edges from start through the first one marked as last. The result is empty if start
// lies past the edges, and its final edge lacks the mark if the array ends first;
// expectMinimalAndOrdered tests for both.
std::vector<std::uint32_t> runAt(const Graph& graph, std::size_t start) {
    std::vector<std::uint32_t> run;
    for (std::size_t i = start; i < graph.edges.size(); ++i) {
        run.push_back(graph.edges[i]);
        if (graph.edges[i] & 0x20u) {
            break;
        }
    }
    return run;
}

// Minimal: no two child runs (or the root run) have the same edges, so no subtree is stored twice; each
// run lists its letters in ascending order, which puts the words in order; and every child run comes after
// the edge that leads to it, which lets the loader count the words in one sweep.
void expectMinimalAndOrdered(const Graph& graph) {
    // Runs have no table of their own in the file, so their starts are gathered from the root and
    // from the child indices. A set is needed because a shared run is reached from several edges
    // but must be counted once.
    std::set<std::size_t> starts{static_cast<std::size_t>(graph.root)};
    for (std::size_t i = 0; i < graph.edges.size(); ++i) {
        std::size_t child = graph.edges[i] >> 8;
        // Index 0 means that the edge has no children. This works because the root run stands at 0
        // and is nobody's child.
        if (child != 0) {
            EXPECT_GT(child, i) << "the child run of edge " << i;
            starts.insert(child);
        }
    }
    std::map<std::vector<std::uint32_t>, std::size_t> runs;
    std::size_t edgesInRuns = 0;
    for (std::size_t start : starts) {
        std::vector<std::uint32_t> run = runAt(graph, start);
        // This must come before the call to back, which is undefined on an empty vector. A failing
        // ASSERT leaves only this helper, so the calling test still goes on.
        ASSERT_FALSE(run.empty());
        ASSERT_TRUE(run.back() & 0x20u) << "run at " << start << " has no end";
        for (std::size_t i = 1; i < run.size(); ++i) {
            // The comparison is strict, so a letter that occurs twice in one run fails as well as
            // one out of order.
            EXPECT_LT(run[i - 1] & 0x1Fu, run[i] & 0x1Fu) << "run at " << start;
        }
        // The whole edge values are the key, child indices and flags included. With every subtree
        // stored once, equal subtrees have equal child indices, so comparing single runs is enough
        // to find a repeated subtree of any depth. When the key is already there, emplace returns
        // the earlier entry, whose start goes into the message.
        auto [previous, added] = runs.emplace(run, start);
        EXPECT_TRUE(added) << "the runs at " << previous->second << " and " << start << " are identical";
        edgesInRuns += run.size();
    }
    // The sum is too small if some edges cannot be reached from the root, and too large if one run
    // begins inside another.
    EXPECT_EQ(edgesInRuns, graph.edges.size()) << "every edge belongs to exactly one run";
}

// The words the tool is meant to keep from a list: lower-cased lines of a to z, sorted, once each; with
// noCapitals only the lines that were lower case already.
std::vector<std::string> expectedWords(const std::string& list, bool noCapitals = false) {
    std::vector<std::string> words;
    std::istringstream in(list);
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the newline, so a list with Windows line ends still has a carriage
        // return here, which would make every line fail the letter test.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::string typed = line;
        std::transform(line.begin(), line.end(), line.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
        // A line that lower-casing changed held a capital: Bill becomes bill and is dropped, while
        // a separate line bill is kept.
        if (noCapitals && line != typed) {
            continue;
        }
        if (!line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
            words.push_back(line);
        }
    }
    std::sort(words.begin(), words.end());
    // unique drops only neighbours that are equal, so the sort has to come first.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

std::vector<std::string> wordsOf(const Lexicon& lexicon) {
    std::vector<std::string> words;
    for (const std::string& word : lexicon) {
        words.push_back(word);
    }
    return words;
}

class LexiconBuild : public ::testing::Test {
protected:
    // Runs the tool with the options first, then the list, then the output path. The list is
    // always written to list.txt, so a second call in one test replaces the first list, and both
    // calls write to the same output.
    ProcessResult build(const std::string& list, std::vector<std::string> flags = {}) {
        flags.push_back(dir.write("list.txt", list));
        flags.push_back(output);
        return runProcess(binPath("lexicon-build"), flags);
    }

    // Must be declared before output, whose initializer calls dir.path(); members are initialized
    // in the order of their declaration.
    TempDir dir;
    std::string output = dir.path() + "/words.dat";
};

TEST_F(LexiconBuild, WordsAreLowerCasedSortedAndKeptOnceAndOtherLinesReported) {
    ProcessResult run = build("Dog\ncat\r\nCAT\n\nzebra's\ncaf\xC3\xA9\n  \nant\nx-ray\ndog");
    ASSERT_EQ(run.status, 0) << run.err;
    Graph graph = parseGraph(readFile(output));
    expectMinimalAndOrdered(graph);
    // The expected report is built from the edge count found in the file, so it checks that the
    // tool's figures agree with what it wrote. Here the count is 8: a, c and d in the root run,
    // then n, a, o and g in runs of their own, and one final t shared by ant and cat. That makes
    // 32 bytes of edges behind a 10-byte header.
    std::size_t edges = graph.edges.size();
    // The four lines are zebra's, the accented word, the line of two spaces and x-ray; the empty
    // line is not reported. The line of spaces appears as four spaces, two of them the indent. The
    // two repeats are CAT and the second dog.
    EXPECT_EQ(run.out, "Left out 4 lines not made of the letters a to z alone:\n"
                       "  zebra's\n  caf\xC3\xA9\n    \n  x-ray\n"
                       "Merged 2 repeated words (counted after lower-casing).\n"
                       "Wrote " +
                           output + ": 3 words, " + std::to_string(edges) + " edges, " + std::to_string(4 * edges) +
                           " bytes of edges (" + std::to_string(readFile(output).size()) + " bytes in the file).\n");
    EXPECT_EQ(run.err, "") << "no progress for a short list";
    EXPECT_EQ(wordsOf(Lexicon(output)), (std::vector<std::string>{"ant", "cat", "dog"}));
}

TEST_F(LexiconBuild, NoCapitalsLeavesOutProperNamesAndAbbreviations) {
    ProcessResult run = build("Bill\nbill\nNASA\nParis\nparis\nrun\n", {"--no-capitals"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the rest of the report open.
    EXPECT_EQ(run.out.rfind("Left out 3 lines not made of the letters a to z alone:\n  Bill\n  NASA\n  Paris\n", 0), 0u)
        << run.out;
    EXPECT_EQ(wordsOf(Lexicon(output)), (std::vector<std::string>{"bill", "paris", "run"}));
}

TEST_F(LexiconBuild, IdenticalSubtreesAreStoredOnce) {
    struct Case {
        std::string list;
        std::size_t edges;
    };
    // The counts follow from sharing whole runs. For tap, taps, top and tops the edges are t, then
    // a and o, then one p and one s for both branches: 5. For b and ab the count is 3 and not 2,
    // because the child run holding b is stored by itself although the root run ends in an equal
    // edge.
    for (const Case& c : std::vector<Case>{{"a\n", 1},
                                           {"b\nab\n", 3},
                                           {"tap\ntaps\ntop\ntops\n", 5},
                                           {"walk\nwalked\ntalk\ntalked\n", 7},
                                           {"cats\ndogs\nrats\ncat\ndog\nrat\n", 8},
                                           {"abc\nbc\nc\n", 5}}) {
        ProcessResult run = build(c.list);
        ASSERT_EQ(run.status, 0) << run.err;
        Graph graph = parseGraph(readFile(output));
        EXPECT_EQ(graph.edges.size(), c.edges) << c.list;
        expectMinimalAndOrdered(graph);
        EXPECT_EQ(wordsOf(Lexicon(output)), expectedWords(c.list)) << c.list;
    }
}

TEST_F(LexiconBuild, TheBundledListRoundTripsThroughLexicon) {
    std::ifstream probe(sourceList);
    if (!probe) {
        GTEST_SKIP() << sourceList << " is missing: scripts/install-deps installs wamerican";
    }
    std::string list = readFile(sourceList);
    ProcessResult run = build(list, {"--no-capitals"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string bytes = readFile(output);
    // The comparison stands inside EXPECT_TRUE so that a failure prints the message and not two
    // whole binary files.
    EXPECT_TRUE(bytes == readFile(std::string(KIV_SOURCE_DIR) + "/data/EnglishWords.dat"))
        << "data/EnglishWords.dat is no longer what lexicon-build makes of " << sourceList;
    EXPECT_TRUE(bytes == readFile(binPath("EnglishWords.dat"))) << "the build copies the dictionary";
    expectMinimalAndOrdered(parseGraph(bytes));

    std::vector<std::string> expected = expectedWords(list, true);
    EXPECT_GT(expected.size(), 50000u);
    std::set<std::string> known(expected.begin(), expected.end());
    Lexicon lexicon(output);
    ASSERT_EQ(lexicon.size(), static_cast<int>(expected.size()));
    EXPECT_TRUE(wordsOf(lexicon) == expected) << "iteration yields the list in order";

    int checked = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string& word = expected[i];
        ASSERT_TRUE(lexicon.contains(word)) << word;
        // Every word is looked up, but only each 41st gets the variants below. Each sampled word
        // has 30 of them, so more than 50000 words give at least 1220 samples and 36600 checks,
        // well over the 10000 demanded at the end.
        if (i % 41 != 0) {
            continue;
        }
        std::string upper = word;
        // Subtracting 32 is right only for a to z, which expectedWords guarantees.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return static_cast<char>(c - 32); });
        EXPECT_TRUE(lexicon.contains(upper)) << upper;
        std::vector<std::string> variants{word + "q", word + "zz", word.substr(0, word.size() - 1), "x" + word};
        // The last letter is replaced by each of the 26 letters, so one variant is the word itself
        // and others may be real words. That is why the expected answer is looked up in known and
        // not assumed to be false.
        for (char c = 'a'; c <= 'z'; ++c) {
            variants.push_back(word.substr(0, word.size() - 1) + c);
        }
        for (const std::string& variant : variants) {
            EXPECT_EQ(lexicon.contains(variant), known.count(variant) == 1) << variant;
            // In a sorted list the words that begin with variant stand together, starting at the
            // first word not less than it, so looking at that one word decides the matter. An
            // empty variant, made from a word of one letter, is a prefix of the first word.
            auto next = std::lower_bound(expected.begin(), expected.end(), variant);
            bool prefix = next != expected.end() && next->compare(0, variant.size(), variant) == 0;
            EXPECT_EQ(lexicon.containsPrefix(variant), prefix) << variant;
            ++checked;
        }
    }
    EXPECT_GT(checked, 10000) << "a broad sample of near-words was tried";
    for (const char* nonWord : {"", "qzx", "zzzzzz", "aaaaaaaa", "xyzzyx", "dictionaryz", "abc's"}) {
        EXPECT_FALSE(lexicon.contains(nonWord)) << nonWord;
    }
}

TEST_F(LexiconBuild, ProgressIsShownOnLargeLists) {
    std::string list;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            for (char c = 'a'; c <= 'z'; c += 1) {
                list += std::string{a, b, c} + "\n";
            }
        }
    }
    ProcessResult run = build(list);
    ASSERT_EQ(run.status, 0) << run.err;
    // A tenth of 17576 is 1757.6, so the first line is due at word 1758, the first count to reach
    // 10%.
    EXPECT_NE(run.err.find("Building the word graph: 10% (1758 of 17576 words)\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Building the word graph: 100% (17576 of 17576 words)\n"), std::string::npos);
    EXPECT_EQ(Lexicon(output).size(), 17576);
    // What may follow does not depend on the letters before it, so all 26 edges of a level lead to
    // one run: three runs of 26 edges, 78 in all, for 17576 words.
    EXPECT_EQ(parseGraph(readFile(output)).edges.size(), 26u * 3) << "every level is one shared run";
}

TEST_F(LexiconBuild, ManyLeftOutLinesAreShortenedUnlessAllAreAskedFor) {
    std::string list = "good\n";
    for (int i = 0; i < 12; ++i) {
        list += "bad" + std::to_string(i) + "\n";
    }
    ProcessResult shortened = build(list);
    ASSERT_EQ(shortened.status, 0);
    // Ten of the twelve lines are listed, bad0 to bad9, and the other two are only counted.
    EXPECT_NE(shortened.out.find("  bad9\n  (and 2 more; --all-left-out lists them all)\n"), std::string::npos)
        << shortened.out;
    ProcessResult all = build(list, {"--all-left-out"});
    ASSERT_EQ(all.status, 0);
    // The summary follows directly after bad11, so this also shows that neither the shortening
    // note nor a line about repeated words is printed here.
    EXPECT_NE(all.out.find("  bad10\n  bad11\nWrote "), std::string::npos) << all.out;
}

TEST_F(LexiconBuild, FailuresAreReportedAndLeaveNoFile) {
    ProcessResult missing = runProcess(binPath("lexicon-build"), {dir.path() + "/absent.txt", output});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "lexicon-build: cannot open " + dir.path() + "/absent.txt\n");

    ProcessResult noWords = build("12\n\nit's\n");
    EXPECT_EQ(noWords.status, 1);
    EXPECT_EQ(noWords.err, "lexicon-build: " + dir.path() + "/list.txt holds no word made of the letters a to z\n");

    // The parent folders do not exist, so the failure comes from the output path while the list
    // itself is good.
    std::string unwritable = dir.path() + "/no/such/dir/words.dat";
    ProcessResult cannotWrite = runProcess(binPath("lexicon-build"), {dir.write("ok.txt", "fine\n"), unwritable});
    EXPECT_EQ(cannotWrite.status, 1);
#if defined(_WIN32)
    // The text for this error is fetched from the system, not spelled out as in the other branch.
    const std::string noSuchFolder = os::windows::systemMessage(ERROR_PATH_NOT_FOUND);
#else
    const std::string noSuchFolder = "No such file or directory";
#endif
    EXPECT_EQ(cannotWrite.err, "lexicon-build: cannot write " + unwritable + ": " + noSuchFolder + "\n");

    // The first two failing runs named this path as their output; the third named another one.
    std::ifstream none(output);
    EXPECT_FALSE(none.good()) << "no output file after a failure";

    // Too few arguments, too many, and an unknown option beside the right number of paths. These
    // end with status 2, while a run that fails at its work ends with 1.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{}, {"one"}, {"a", "b", "c"}, {"--frobnicate", "a", "b"}}) {
        ProcessResult usage = runProcess(binPath("lexicon-build"), args);
        EXPECT_EQ(usage.status, 2);
        EXPECT_EQ(usage.err.rfind("usage: lexicon-build", 0), 0u) << usage.err;
    }
}

TEST_F(LexiconBuild, VersionSaysWhichKivItBelongsToAndWritesNothing) {
    ProcessOptions inDir;
    inDir.workingDirectory = dir.path();
    // The two names are relative and the working directory is empty, so the list does not exist
    // and an output would appear in that directory. Success with an empty directory shows that the
    // option is answered before either name is used.
    ProcessResult version = runProcess(binPath("lexicon-build"), {"--version", "list.txt", "words.dat"}, inDir);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "lexicon-build (kiv) " KIV_VERSION "\n");
    EXPECT_EQ(version.err, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The names in the directory, sorted.
std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().u8string());
    // The directory iterator gives its entries in no specified order, and the tests compare the
    // result with fixed lists.
    std::sort(names.begin(), names.end());
    return names;
}

#if defined(_WIN32)
// Windows replaces a file keeping its attributes; a folder or a device is no file to replace.
TEST_F(LexiconBuild, TheNewFileKeepsTheAttributesOfTheOneItReplacesAndAFolderOrADeviceIsRefused) {
    dir.write("words.dat", "old");
    std::wstring name(output.begin(), output.end());
    ASSERT_TRUE(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_HIDDEN));
    ProcessResult result = build("cat\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(readFile(output).substr(0, 4), "DAWG");
    EXPECT_NE(GetFileAttributesW(name.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    // The exact list of names also shows that no temporary file stays beside the output.
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"list.txt", "words.dat"}));

    std::filesystem::create_directory(dir.path() + "/folder");
    for (const std::string& refused : {dir.path() + "/folder", std::string("NUL")}) {
        ProcessResult refusal = runProcess(binPath("lexicon-build"), {dir.write("list.txt", "cat\n"), refused});
        EXPECT_EQ(refusal.status, 1) << refused;
        EXPECT_EQ(refusal.err, "lexicon-build: cannot write " + refused + ": not a regular file\n");
    }
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"folder", "list.txt", "words.dat"}));
}
#else
// A list whose many left-out lines fill a pipe: with --all-left-out, lexicon-build reports them all on
// standard output before it builds the graph, so a run whose output nobody reads stops there.
std::string listWithManyLeftOutLines() {
    std::string list;
    // The spaces make the first line of each pair one to leave out, and word gives the list
    // something to keep. With their indent the left-out lines come to nearly 470000 bytes of
    // report, far more than the 64 KiB a pipe holds by default on Linux.
    for (int i = 0; i < 20000; i++) list += "left out number " + std::to_string(i) + "\nword\n";
    return list;
}

TEST_F(LexiconBuild, AnOutputThatIsASymbolicLinkReplacesTheFileItLeadsTo) {
    std::string real = dir.write("real.dat", "old");
    // The link is at the path given to the tool, so a tool that simply renamed its new file onto
    // that path would replace the link and leave real.dat old.
    std::filesystem::create_symlink(real, output);
    ProcessResult result = build("cat\ndog\n");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::is_symlink(output)) << "the link stays a link";
    EXPECT_EQ(readFile(real).substr(0, 4), "DAWG");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"list.txt", "real.dat", "words.dat"}));
}

TEST_F(LexiconBuild, AnOutputThatIsNotARegularFileIsRefusedAndLeftAsItWas) {
    // A plain open of a named pipe for writing waits until a reader comes, and there is none, so
    // the tool has to find out what the path is before it opens it that way.
    ASSERT_EQ(mkfifo(output.c_str(), 0644), 0);
    std::filesystem::create_directory(dir.path() + "/folder");
    for (const std::string& name : {output, dir.path() + "/folder"}) {
        ProcessResult result = runProcess(binPath("lexicon-build"), {dir.write("list.txt", "cat\n"), name});
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_EQ(result.err, "lexicon-build: cannot write " + name + ": not a regular file\n");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(output)) << "the pipe is still a pipe";
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"folder", "list.txt", "words.dat"}));
}

// The owner can only be kept where the system lets the tool give a file away, which it does for root.
TEST_F(LexiconBuild, TheNewFileKeepsTheModeAndOwnerOfTheOneItReplacesAndLeavesOtherFilesAlone) {
    dir.write("words.dat", "old");
    ASSERT_EQ(chmod(output.c_str(), 0640), 0);
    bool root = geteuid() == 0;
    if (root) {
        // The owner is set to user 1, so that a new file left with root as its owner would be
        // noticed.
        ASSERT_EQ(chown(output.c_str(), 1, 1), 0);
    }
    // A name that a temporary file might plausibly have: its contents must survive the run, so the
    // tool may neither write over it nor remove it.
    std::string part = dir.write("words.dat.part", "someone else's");
    ProcessResult result = build("cat\n");
    ASSERT_EQ(result.status, 0) << result.err;
    struct stat written {};
    ASSERT_EQ(stat(output.c_str(), &written), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also holds.
    EXPECT_EQ(written.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(written.st_uid, 1u);
    }
    EXPECT_EQ(readFile(part), "someone else's");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"list.txt", "words.dat", "words.dat.part"}));
}

// Each run is stopped while its temporary file exists: by a signal while its report of left-out lines waits
// for a reader that never comes, or, with a file-size limit below the graph's size, by SIGXFSZ in the middle
// of its write.
TEST_F(LexiconBuild, ARunEndedByASignalLeavesNoTemporaryFileAndTheOldOutput) {
    // Words of letters drawn at random share few subtrees, so their graph is far larger than the limit.
    std::string randomWords;
    std::uint32_t state = 1;
    for (int word = 0; word < 2000; word++) {
        for (int letter = 0; letter < 8; letter++) {
            // Unsigned arithmetic wraps at 32 bits, and the start value is fixed, so each run of
            // the test gets the same words. The letter is taken from the upper half: the first
            // state is 1103527590, which shifted by 16 gives 16838, and 16838 % 26 is 16, the
            // letter q.
            state = state * 1103515245u + 12345u;
            randomWords += static_cast<char>('a' + (state >> 16) % 26);
        }
        randomWords += '\n';
    }
    std::string stopsAtItsReport = dir.write("report.txt", listWithManyLeftOutLines());
    std::string largeGraph = dir.write("words.txt", randomWords);
    // In the sorted order of namesIn. Its size also serves below as the number of files when no
    // temporary one exists.
    const std::vector<std::string> left = {"report.txt", "words.dat", "words.txt"};
    const std::pair<int, bool> cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGXFSZ, true}};
    for (const auto& [signalNumber, midWrite] : cases) {
        dir.write("words.dat", "old");
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The tool's standard output becomes the pipe. The parent holds the reading end open
            // without reading, so once the pipe is full the tool blocks in its write.
            dup2(report[1], 1);
            close(report[0]);
            close(report[1]);
            if (midWrite) {
                // The limits are set in the child after the fork, so they do not touch the test
                // process, and they stay in force across exec. 4096 bytes have room for fewer than
                // 1024 edges.
                rlimit fileSize{4096, 4096};
                // SIGXFSZ ends a process with a core dump by default; a limit of zero keeps a core
                // file from being written.
                rlimit noCore{0, 0};
                setrlimit(RLIMIT_FSIZE, &fileSize);
                setrlimit(RLIMIT_CORE, &noCore);
            }
            // This list has only lines of a to z, so there is nothing to leave out and no long
            // report to block on: the run gets as far as writing its graph.
            if (midWrite) execChild(binPath("lexicon-build"), {largeGraph, output}, ProcessOptions{});
            execChild(binPath("lexicon-build"), {"--all-left-out", stopsAtItsReport, output}, ProcessOptions{});
        }
        close(report[1]);
        if (!midWrite) {
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            // The signal must not be sent before the temporary file exists, or the test would pass
            // without any cleaning up. The deadline ends the wait if the file never appears.
            while (namesIn(dir.path()).size() == left.size() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // An EXPECT and not an ASSERT, so that after a failure the child is still signalled
            // and waited for.
            EXPECT_EQ(namesIn(dir.path()).size(), left.size() + 1) << "a temporary file beside words.dat";
            kill(child, signalNumber);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The reading end is closed only after the child has ended. Closed earlier, it would break
        // the pipe under the blocked write, and the run would end for that reason and not by the
        // signal under test.
        close(report[0]);
        // The run must really end by the signal: a tool that cleaned up and then exited with a
        // status of its own would fail here.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << strsignal(signalNumber);
        EXPECT_EQ(namesIn(dir.path()), left) << strsignal(signalNumber);
        EXPECT_EQ(readFile(output), "old") << strsignal(signalNumber);
    }
}
#endif

}  // namespace
