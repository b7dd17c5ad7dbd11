// The lexicon's loader, lookups and iterator.
//
// A binary file is "DAWG", a separator byte, the root index and the edge area's length in bytes as decimal
// text with a separator byte after each, then the edges, four big-endian bytes apiece. The file comes from
// outside, so nothing in it is trusted until checked. Before anything is allocated the header must parse,
// the length must fit an int count of edges and the file must really hold that many bytes (a pipe, which
// cannot be measured, is read as far as it goes first), so a forged length cannot make us allocate more
// than the bytes there are. The file is read once, from its start, never sought back, so that either format
// also loads through a pipe. One allocation then takes the edges and one pass turns them to host order
// while checking that every child index lies inside the array. Finally the words are counted by a walk
// over the runs that is iterative (a chain of a million edges needs no deep stack), remembers each run's
// count (a graph of a few hundred bytes can spell billions of words, so without the memo the work would be
// unbounded), fails on a run that leads back into itself and on a run that runs off the end of the array,
// and gives up past the largest int. A graph whose every child run comes after the
// edges that lead to it (lexicon-build writes them so) cannot hold a cycle and is counted instead by one
// sweep from the last edge to the first, with the same checks. Every run reachable from the root is
// counted either way, so afterwards each lookup and the iterator may step through runs without bounds
// checks: they cannot leave the array and cannot loop. A file that fails any check is rejected as a
// whole, and what was allocated for it is released.

#include "collections/lexicon.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <locale>
#include <new>
#include <utility>
#include <vector>

#include "collections/foreach.h"
#include "core/error.h"
#include "core/sizes.h"
#include "core/strings.h"
#include "internal/os/file_system.h"

static_assert(sizeof(Lexicon::Edge) == 4, "the edge area is read straight into the edge array");

namespace {

// A letter code c stands for the byte c + 96, so 1 to 26 are a to z.
constexpr int letterBase = 96;

char letterByte(const Lexicon::Edge* edge) {
    return static_cast<char>(edge->letter() + letterBase);
}

// What a byte is to a lookup: the bit of its letter code among a run's letters (a code c stands for the
// byte c + 96 lower-cased as toLowerCase does it, A to Z only), and the bits of the codes below it. Edges
// carry five bits of letter code, so a byte of no code from 0 to 31 matches no edge and has no bit.
struct LetterBits {
    std::uint32_t bit;
    std::uint32_t below;
};

struct LetterTable {
    LetterBits of[256];
};

constexpr LetterTable makeLetterTable() {
    LetterTable table{};
    for (int byte = 0; byte < 256; ++byte) {
        int lower = byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
        int code = lower - letterBase;
        if (code >= 0 && code < 32) {
            table.of[byte].bit = 1u << code;
            table.of[byte].below = (1u << code) - 1;
        }
    }
    return table;
}

constexpr LetterTable letterTable = makeLetterTable();

std::unique_ptr<Lexicon::Edge[]> newEdges(int count) {
    return std::unique_ptr<Lexicon::Edge[]>(new Lexicon::Edge[detail::toSize(count)]);
}

[[noreturn]] void malformed(const std::string& filename) {
    error("Improperly formed lexicon file " + filename);
}

// Also for a file too large for the memory there is: it cannot be loaded, which must not end the program
// uncontrolled.
[[noreturn]] void cannotOpen(const std::string& filename) {
    error("Couldn't open lexicon file " + filename);
}

// Exactly that many bytes from a stream that cannot be measured; fewer is a malformed file.
std::vector<char> readPiped(std::istream& in, std::size_t bytes, const std::string& filename) {
    std::vector<char> read;
    try {
        char piece[64 * 1024];
        while (read.size() < bytes) {
            std::size_t wanted = std::min(sizeof piece, bytes - read.size());
            in.read(piece, static_cast<std::streamsize>(wanted));
            std::size_t got = detail::toSize(in.gcount());
            read.insert(read.end(), piece, piece + got);
            if (got < wanted) {
                malformed(filename);
            }
        }
    } catch (const std::bad_alloc&) {
        cannotOpen(filename);
    }
    return read;
}

constexpr long long tooManyWords = static_cast<long long>(INT_MAX) + 1;

// countGraphWords for a graph whose every child run starts after the edge that leads to it, as
// lexicon-build writes them: such a graph has no cycle, and one sweep from the last edge to the first
// counts the words of the run that starts at each edge (its own word end, its child's words and the words
// of the rest of its run) before any edge that leads there needs them.
long long countForwardGraphWords(const Lexicon::Edge* edges, int edgeCount, int rootIndex) {
    // Below it, a word count, saturated at tooManyWords; the marker is for a run that reaches past the
    // array's end, which only matters if the root can reach it.
    constexpr std::uint32_t runsOff = UINT32_MAX;
    auto add = [](std::uint32_t a, std::uint32_t b) -> std::uint32_t {
        if (a == runsOff || b == runsOff) {
            return runsOff;
        }
        return static_cast<std::uint32_t>(std::min<long long>(tooManyWords, static_cast<long long>(a) + b));
    };
    std::vector<std::uint32_t> wordsFrom(detail::toSize(edgeCount));
    std::uint32_t restOfRun = runsOff;
    for (int i = edgeCount - 1; i >= 0; --i) {
        const Lexicon::Edge& edge = edges[i];
        std::uint32_t words = edge.endsWord() ? 1 : 0;
        if (edge.childIndex() != 0) {
            words = add(words, wordsFrom[detail::toSize(edge.childIndex())]);
        }
        wordsFrom[detail::toSize(i)] = edge.lastInRun() ? words : add(words, restOfRun);
        restOfRun = wordsFrom[detail::toSize(i)];
    }
    std::uint32_t words = wordsFrom[detail::toSize(rootIndex)];
    if (words == runsOff || words == tooManyWords) {
        return -1;
    }
    return words;
}

// The number of words the runs below root spell, or -1 when the graph has a cycle, a run without an end
// inside the array, or more words than an int holds. The caller has checked every child index.
long long countGraphWords(const Lexicon::Edge* edges, int edgeCount, int rootIndex) {
    // A run's count is at most tooManyWords, so it fits in 32 bits with two markers above it: the table is
    // then four bytes per edge, no larger than the graph itself.
    constexpr std::uint32_t unknown = UINT32_MAX;
    constexpr std::uint32_t onPath = UINT32_MAX - 1;

    // The words of one run are its word ends plus the words of its edges' child runs.
    struct Frame {
        int start;
        int next;  // the next edge of the run to take in
        long long words;
        bool done;
    };
    auto add = [](long long a, long long b) { return a + b > tooManyWords ? tooManyWords : a + b; };

    // Indexed by a run's first edge; every index met here has been checked against edgeCount.
    std::vector<std::uint32_t> wordsOfRunTable(detail::toSize(edgeCount), unknown);
    auto wordsOfRun = [&](int start) -> std::uint32_t& { return wordsOfRunTable[detail::toSize(start)]; };
    std::vector<Frame> frames;
    frames.push_back(Frame{rootIndex, rootIndex, 0, false});
    wordsOfRun(rootIndex) = onPath;
    while (true) {
        Frame& frame = frames.back();
        if (frame.done) {
            long long words = frame.words;
            wordsOfRun(frame.start) = static_cast<std::uint32_t>(words);
            frames.pop_back();
            if (frames.empty()) {
                return words == tooManyWords ? -1 : words;
            }
            frames.back().words = add(frames.back().words, words);
            continue;
        }
        if (frame.next == edgeCount) {
            return -1;
        }
        const Lexicon::Edge& edge = edges[frame.next++];
        frame.words = add(frame.words, edge.endsWord() ? 1 : 0);
        frame.done = edge.lastInRun();
        int child = edge.childIndex();
        if (child == 0) {
            continue;
        }
        std::uint32_t& known = wordsOfRun(child);
        if (known == onPath) {
            return -1;
        }
        if (known != unknown) {
            frame.words = add(frame.words, known);
        } else {
            known = onPath;
            frames.push_back(Frame{child, child, 0, false});
        }
    }
}

// A lookup walks the steps, not the edges: step i is edge i with the letters of its child run beside it,
// one bit per letter code. A letter whose bit is clear has no edge there, and in runs whose letters ascend
// (lexicon-build writes them so; checked here, once) the edge of a letter is the run's first edge plus
// the number of its letters below that one. So a step of a walk is one read of eight bytes, a test and a
// count, with no search of the run. In other runs the edge is searched for, and found, since the bit says
// it is there; a letter that a run holds twice is found at its first edge, as a search from the run's
// start finds it. A run's letters are those from its first edge up to its last, which one sweep from the
// last edge to the first collects for every edge at once; a stretch at the end of the array that never
// ends is no run the word count let through.
struct Steps {
    std::unique_ptr<Lexicon::Step[]> steps;
    std::uint32_t rootLetters = 0;
    bool ascending = false;
};

Steps makeSteps(const Lexicon::Edge* edges, int edgeCount, int rootIndex) {
    std::size_t count = detail::toSize(edgeCount);
    std::vector<std::uint32_t> runLetters(count + 1);
    for (std::size_t i = count; i-- > 0;) {
        runLetters[i] = 1u << edges[i].letter() | (edges[i].lastInRun() ? 0 : runLetters[i + 1]);
    }
    Steps made{std::unique_ptr<Lexicon::Step[]>(new Lexicon::Step[count]), runLetters[detail::toSize(rootIndex)]};
    for (std::size_t i = 0; i < count; ++i) {
        auto child = static_cast<std::size_t>(edges[i].childIndex());
        made.steps[i] = Lexicon::Step{edges[i], child == 0 ? 0 : runLetters[child]};
    }
    // Every run is the end of a stretch of edges up to a last edge, so if the letters ascend through every
    // such stretch they ascend in every run.
    bool ascending = true;
    for (std::size_t i = 1; i < count; ++i) {
        ascending = ascending && (edges[i - 1].lastInRun() || edges[i - 1].letter() < edges[i].letter());
    }
    made.ascending = ascending;
    return made;
}

}  // namespace

Lexicon::Lexicon(const std::string& filename) {
    loadFromFile(filename);
}

Lexicon::Lexicon(const Lexicon& other)
    : edgeCount(other.edgeCount), graphWordCount(other.graphWordCount), addedWords(other.addedWords) {
    if (other.edges) {
        edges = newEdges(edgeCount);
        std::memcpy(edges.get(), other.edges.get(), detail::toSize(edgeCount) * sizeof(Edge));
        root = edges.get() + (other.root - other.edges.get());
        steps.reset(new Step[detail::toSize(edgeCount)]);
        std::memcpy(steps.get(), other.steps.get(), detail::toSize(edgeCount) * sizeof(Step));
        rootLetters = other.rootLetters;
        ascending = other.ascending;
        spelled = other.spelled;
        graphBits = other.graphBits;
        spelledMade = other.spelledMade;
    }
}

// Copying first and swapping after leaves this lexicon untouched when the copy fails.
Lexicon& Lexicon::operator=(const Lexicon& other) {
    if (this != &other) {
        Lexicon copy(other);
        edges.swap(copy.edges);
        std::swap(root, copy.root);
        std::swap(edgeCount, copy.edgeCount);
        std::swap(graphWordCount, copy.graphWordCount);
        std::swap(addedWords, copy.addedWords);
        steps.swap(copy.steps);
        std::swap(rootLetters, copy.rootLetters);
        std::swap(ascending, copy.ascending);
        spelled.swap(copy.spelled);
        std::swap(graphBits, copy.graphBits);
        std::swap(spelledMade, copy.spelledMade);
    }
    return *this;
}

void Lexicon::loadFromFile(const std::string& filename) {
    // A directory, and a file whose reads fail, do not open here, rather than load as empty word lists.
    std::ifstream in;
    os::openStream(in, filename, std::ios::binary);
    if (!in) {
        cannotOpen(filename);
    }
    // The file is read once, from its start: a pipe (a named one, or one a shell makes for <(...)) cannot be
    // sought back, so the bytes that tell the two formats apart are also the first bytes of either.
    char magic[4];
    in.read(magic, sizeof magic);
    std::size_t magicRead = detail::toSize(in.gcount());
    if (magicRead == sizeof magic && std::memcmp(magic, "DAWG", sizeof magic) == 0) {
        if (!isEmpty()) {
            error("Binary files require an empty lexicon");
        }
        readDawgFile(in, filename);
        return;
    }
    // The words are added only once the whole list has been read, so a list that fails half-way adds none.
    // A line too long for memory fails the stream; more lines than memory holds fail the list.
    try {
        std::vector<std::string> lines;
        std::string line;
        for (std::size_t i = 0; i < magicRead; i++) {
            if (magic[i] == '\n') {
                lines.push_back(std::move(line));
                line.clear();
            } else {
                line += magic[i];
            }
        }
        // The rest of the file goes on with the line the first bytes began.
        std::string rest;
        if (std::getline(in, rest)) {
            lines.push_back(line + rest);
            while (std::getline(in, line)) {
                lines.push_back(std::move(line));
            }
        } else if (!line.empty()) {
            lines.push_back(std::move(line));
        }
        if (in.bad()) {
            cannotOpen(filename);
        }
        for (std::string& word : lines) {
            add(std::move(word));
        }
    } catch (const std::bad_alloc&) {
        cannotOpen(filename);
    }
}

// The edge area, read into one array. A length far beyond the file must not make us allocate for it, so the
// file's size bounds the length before the one allocation. A pipe cannot be measured: it is read in pieces
// as far as it goes, and what came is then copied into the array.
std::unique_ptr<Lexicon::Edge[]> Lexicon::readEdgeArea(std::istream& in, int count, long long length,
                                                       const std::string& filename) {
    std::size_t areaBytes = detail::toSize(count) * sizeof(Edge);
    std::vector<char> piped;
    std::streampos areaStart = in.tellg();
    bool measured = areaStart != std::streampos(-1);
    if (!measured) {
        piped = readPiped(in, areaBytes, filename);
    } else {
        in.seekg(0, std::ios::end);
        std::streampos fileEnd = in.tellg();
        if (fileEnd == std::streampos(-1) || fileEnd - areaStart < length) {
            malformed(filename);
        }
        in.seekg(areaStart);
    }
    std::unique_ptr<Edge[]> loaded(new (std::nothrow) Edge[detail::toSize(count)]);
    if (!loaded) {
        cannotOpen(filename);
    }
    if (!measured) {
        std::memcpy(loaded.get(), piped.data(), areaBytes);
    } else {
        in.read(reinterpret_cast<char*>(loaded.get()), static_cast<std::streamsize>(areaBytes));
        if (detail::toSize(in.gcount()) != areaBytes) {
            malformed(filename);
        }
    }
    return loaded;
}

// The stream stands right after the magic "DAWG".
void Lexicon::readDawgFile(std::istream& in, const std::string& filename) {
    in.imbue(std::locale::classic());
    long long rootIndex = -1;
    long long length = -1;
    in.ignore(1);
    in >> rootIndex;
    in.ignore(1);
    in >> length;
    in.ignore(1);
    if (in.fail() || rootIndex < 0 || length < 0) {
        malformed(filename);
    }
    // Bytes past the last whole edge are not part of any edge and are ignored.
    long long count = length / static_cast<long long>(sizeof(Edge));
    if (count == 0 || count > INT_MAX || rootIndex >= count) {
        malformed(filename);
    }
    int fresh = detail::toInt(count);
    std::unique_ptr<Edge[]> loaded = readEdgeArea(in, fresh, length, filename);
    bool childrenFollow = true;
    for (int i = 0; i < fresh; ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(&loaded[i]);
        std::uint32_t bits = std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
        loaded[i].bits = bits;
        int child = loaded[i].childIndex();
        if (child >= fresh) {
            malformed(filename);
        }
        childrenFollow = childrenFollow && (child == 0 || child > i);
    }
    long long words = -1;
    Steps lookups;
    try {
        words = childrenFollow ? countForwardGraphWords(loaded.get(), fresh, detail::toInt(rootIndex))
                               : countGraphWords(loaded.get(), fresh, detail::toInt(rootIndex));
        lookups = makeSteps(loaded.get(), fresh, detail::toInt(rootIndex));
    } catch (const std::bad_alloc&) {
        cannotOpen(filename);
    }
    if (words < 0) {
        malformed(filename);
    }

    forgetSpelling();
    graphBits = detail::WordBits();
    edges = std::move(loaded);
    root = edges.get() + rootIndex;
    edgeCount = fresh;
    graphWordCount = detail::toInt(words);
    steps = std::move(lookups.steps);
    rootLetters = lookups.rootLetters;
    ascending = lookups.ascending;
    makeGraphBits();
}

namespace {

// The number of bits set in x, as the compiler counts them for the processor it builds for.
#if defined(__GNUC__) || defined(__clang__)
#define KIV_ALWAYS_INLINE inline __attribute__((always_inline))
KIV_ALWAYS_INLINE unsigned bitsSet(std::uint32_t x) {
    return static_cast<unsigned>(__builtin_popcount(x));
}
#else
#define KIV_ALWAYS_INLINE inline
inline unsigned bitsSet(std::uint32_t x) {
    x = x - (x >> 1 & 0x55555555u);
    x = (x & 0x33333333u) + (x >> 2 & 0x33333333u);
    return ((x + (x >> 4)) & 0x0F0F0F0Fu) * 0x01010101u >> 24;
}
#endif

// Where the step of a letter stands in a run that holds it. In a run whose letters ascend, it is the run's
// first step plus the number of the run's letters below that one.
struct AscendingRun {
    static KIV_ALWAYS_INLINE const Lexicon::Step* find(const Lexicon::Step* steps, std::size_t run,
                                                       std::uint32_t letters, const LetterBits& letter) {
        return steps + run + bitsSet(letters & letter.below);
    }
};

// In a run whose letters come in any order, a search from its first edge finds the letter's first edge.
struct RunInAnyOrder {
    static KIV_ALWAYS_INLINE const Lexicon::Step* find(const Lexicon::Step* steps, std::size_t run, std::uint32_t,
                                                       const LetterBits& letter) {
        const Lexicon::Step* step = steps + run;
        while ((1u << step->edge.letter()) != letter.bit) {
            ++step;
        }
        return step;
    }
};

// The step of the word's last letter, or null when the graph has no path for the word (the empty word
// has none).
template <typename Run>
KIV_ALWAYS_INLINE const Lexicon::Step* walkSteps(const Lexicon::Step* steps, std::size_t run, std::uint32_t letters,
                                                 const std::string& word) {
    const Lexicon::Step* step = nullptr;
    for (char byte : word) {
        const LetterBits& letter = letterTable.of[static_cast<unsigned char>(byte)];
        if ((letters & letter.bit) == 0) {
            return nullptr;
        }
        step = Run::find(steps, run, letters, letter);
        run = static_cast<std::size_t>(step->edge.childIndex());
        letters = step->below;
    }
    return step;
}

using Walk = const Lexicon::Step* (*)(const Lexicon::Step* steps, std::size_t run, std::uint32_t letters,
                                      const std::string& word);

const Lexicon::Step* walkAscending(const Lexicon::Step* steps, std::size_t run, std::uint32_t letters,
                                   const std::string& word) {
    return walkSteps<AscendingRun>(steps, run, letters, word);
}

// Every x86-64 processor made since about 2008 counts bits in one instruction, but the compiler's
// baseline is older than that and counts them in a dozen. There the walk is made a second time with the
// instruction, and the processor in hand chooses, on the first lookup.
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__)) && !defined(__POPCNT__)
__attribute__((target("popcnt"))) const Lexicon::Step*
walkAscendingCountingFast(const Lexicon::Step* steps, std::size_t run, std::uint32_t letters, const std::string& word) {
    return walkSteps<AscendingRun>(steps, run, letters, word);
}

Walk ascendingWalk() {
    static const Walk chosen = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") ? walkAscendingCountingFast : walkAscending;
    }();
    return chosen;
}
#else
Walk ascendingWalk() {
    return walkAscending;
}
#endif

const Lexicon::Step* walkInAnyOrder(const Lexicon::Step* steps, std::size_t run, std::uint32_t letters,
                                    const std::string& word) {
    return walkSteps<RunInAnyOrder>(steps, run, letters, word);
}

}  // namespace

const Lexicon::Step* Lexicon::followPath(const std::string& word) const {
    if (root == nullptr) {
        return nullptr;
    }
    auto rootIndex = static_cast<std::size_t>(root - edges.get());
    return (ascending ? ascendingWalk() : walkInAnyOrder)(steps.get(), rootIndex, rootLetters, word);
}

bool Lexicon::graphHolds(const std::string& word) const {
    const Step* step = followPath(word);
    return step != nullptr && step->edge.endsWord();
}

namespace {

// Whether toLowerCase would change the word: most words have no capitals, and then the word itself is
// what the set holds or is to hold, with no lower-cased copy made.
bool hasCapitals(const std::string& word) {
    return std::any_of(word.begin(), word.end(), [](char byte) { return byte >= 'A' && byte <= 'Z'; });
}

// Apart from the lookups of the graph, so that they need not prepare for its lower-cased copy.
#if defined(__GNUC__) || defined(__clang__)
[[gnu::noinline]]
#endif
bool setHolds(const Set<std::string>& words, const std::string& word) {
    return hasCapitals(word) ? words.contains(toLowerCase(word)) : words.contains(word);
}

}  // namespace

// Adding a word the set already holds changes nothing, so the set is searched only once, by the add
// itself, except when a new word could not be counted.
void Lexicon::add(std::string word) {
    if (hasCapitals(word)) {
        word = toLowerCase(std::move(word));
    }
    if (graphHolds(word)) {
        return;
    }
    if (size() == INT_MAX && !addedWords.contains(word)) {
        error("add: Lexicon is full");
    }
    addedWords.add(word);
}

// The graph is searched with the word as given, its bytes lower-cased one by one; only the set needs a
// lower-cased copy, and only when it holds any word.
bool Lexicon::walkOrSearchHolds(const std::string& word) const {
    return graphHolds(word) || (addedWords.size() != 0 && setHolds(addedWords, word));
}

// The set is walked in place rather than through a copy: nothing changes it during the walk.
bool Lexicon::containsPrefix(std::string prefix) const {
    if (prefix.empty()) {
        return true;
    }
    prefix = toLowerCase(std::move(prefix));
    if (followPath(prefix) != nullptr) {
        return true;
    }
    for (const std::string& word : addedWords) {
        if (startsWith(word, prefix)) {
            return true;
        }
        if (prefix < word) {
            return false;
        }
    }
    return false;
}

void Lexicon::clear() {
    forgetSpelling();
    graphBits = detail::WordBits();
    steps.reset();
    edges.reset();
    root = nullptr;
    edgeCount = 0;
    graphWordCount = 0;
    addedWords.clear();
}

void Lexicon::forEachWord(void (*fn)(std::string)) const {
    foreach (std::string word, *this) {
        fn(word);
    }
}

void Lexicon::forEachWord(void (*fn)(const std::string&)) const {
    foreach (std::string word, *this) {
        fn(word);
    }
}

// A spelling writes each word as the number of letters it keeps of the word before it, the number of
// letters it adds, and those letters; both numbers in groups of seven bits, the lowest first, each group
// but the last with its top bit set (under 128, one byte). Words of a dictionary share most of their
// letters with the word before them, so the spelling of the bundled one is about 1.4 times the size of its
// graph, and a walk over it reads bytes in order instead of stepping through the graph.
namespace {

void putNumber(std::vector<unsigned char>& out, std::size_t number) {
    while (number >= 128) {
        out.push_back(static_cast<unsigned char>(number & 127) | 128);
        number >>= 7;
    }
    out.push_back(static_cast<unsigned char>(number));
}

std::size_t takeNumber(const unsigned char*& at) {
    std::size_t number = 0;
    for (int shift = 0;; shift += 7) {
        unsigned char group = *at++;
        number |= static_cast<std::size_t>(group & 127) << shift;
        if (group < 128) {
            return number;
        }
    }
}

}  // namespace

// Depth first in stored edge order, as the word count was taken: down into an edge's child run when it has
// one, else to the next edge of the nearest run on the path that has one left; every edge that ends a word
// spells one.
bool Lexicon::Speller::spell(std::vector<unsigned char>& out, long long words) {
    bool spelledAny = false;
    while (words > 0 && !finished) {
        if (edge == nullptr) {
            edge = lexicon->root;
            letters.assign(1, letterByte(edge));
        } else {
            do {
                if (edge->childIndex() != 0) {
                    path.push_back(edge);
                    edge = lexicon->childRun(edge);
                } else {
                    while (edge->lastInRun()) {
                        if (path.empty()) {
                            finished = true;
                            return spelledAny;
                        }
                        edge = path.back();
                        path.pop_back();
                    }
                    ++edge;
                }
                std::size_t at = path.size();
                if (at == letters.size()) {
                    letters += letterByte(edge);
                } else {
                    letters[at] = letterByte(edge);
                }
                unchanged = std::min(unchanged, at);
            } while (!edge->endsWord());
        }
        if (edge->endsWord()) {
            std::size_t length = path.size() + 1;
            std::size_t kept = std::min(unchanged, lastLength);
            putNumber(out, kept);
            putNumber(out, length - kept);
            out.insert(out.end(), letters.begin() + static_cast<std::ptrdiff_t>(kept),
                       letters.begin() + static_cast<std::ptrdiff_t>(length));
            lastLength = length;
            unchanged = length;
            spelledAny = true;
            --words;
        }
    }
    return spelledAny;
}

// One spelling serves every walk while it is at most a few times the size of the graph: a graph of a few
// hundred bytes can spell billions of words, and then each walk spells its own, a piece at a time.
const std::vector<unsigned char>* Lexicon::spelling() const {
    constexpr long long wordsPerEdge = 8;
    if (static_cast<long long>(graphWordCount) > wordsPerEdge * edgeCount) {
        return nullptr;
    }
    if (!spelledMade && root != nullptr) {
        Speller(this).spell(spelled, graphWordCount);
        spelled.resize(spelled.size() + iterator::spare);
        spelled.shrink_to_fit();
    }
    spelledMade = true;
    return &spelled;
}

void Lexicon::forgetSpelling() {
    spelled.clear();
    spelled.shrink_to_fit();
    spelledMade = false;
}

Lexicon::iterator::iterator(const Lexicon* walked, bool atEnd) : lexicon(walked) {
    if (atEnd) {
        index = lexicon->size();
        return;
    }
    nextAdded = lexicon->addedWords.begin();
    addedEnd = lexicon->addedWords.end();
    if (lexicon->root != nullptr) {
        const std::vector<unsigned char>* all = lexicon->spelling();
        if (all != nullptr) {
            nextStep = all->data();
            stepsEnd = all->data() + (all->size() - spare);
        } else {
            speller = Speller(lexicon);
        }
        advanceGraph();
    }
    advanceAdded();
}

// Compares the graph word with the current added word, so the two sources merge into one ascending
// sequence.
bool Lexicon::iterator::graphWordPrecedesAdded() const {
    std::size_t prefixLength = graphLength - 1;
    int order = currentAdded.compare(0, prefixLength, letters, 0, prefixLength);
    if (order != 0) {
        return order > 0;
    }
    if (currentAdded.size() == prefixLength) {
        return false;
    }
    return static_cast<unsigned char>(currentAdded[prefixLength]) >= static_cast<unsigned char>(letters[prefixLength]);
}

// The next word of the spelling, however it is written; past the last, graphLength becomes 0.
void Lexicon::iterator::advanceGraphSlowly() {
    if (nextStep == stepsEnd && !spellMore()) {
        graphLength = 0;
        return;
    }
    std::size_t kept = takeNumber(nextStep);
    std::size_t added = takeNumber(nextStep);
    graphLength = kept + added;
    if (letters.size() < graphLength + spare) {
        letters.resize(graphLength + spare);
    }
    std::memcpy(&letters[kept], nextStep, added);
    nextStep += added;
}

// This iterator's own speller writes the next piece, when there is one.
bool Lexicon::iterator::spellMore() {
    constexpr long long wordsAPiece = 256;
    piece.clear();
    if (!speller.spell(piece, wordsAPiece)) {
        return false;
    }
    piece.resize(piece.size() + spare);
    nextStep = piece.data();
    stepsEnd = piece.data() + (piece.size() - spare);
    return true;
}

void Lexicon::iterator::advanceAdded() {
    addedLeft = nextAdded != addedEnd;
    if (addedLeft) {
        currentAdded = *nextAdded;
        ++nextAdded;
    } else {
        currentAdded.clear();
    }
}

// Depth first over the graph, in stored edge order as the speller goes, keeping beside each edge on the path
// the hash of the letters above it, so that each edge costs one step of the hash. Word lists have a word or
// two per edge; a graph of far more words than edges, or of a few words along very many paths, would make
// the table large or the walk long, and past limits that real word lists stay far below the lexicon goes
// without the table.
void Lexicon::makeGraphBits() {
    graphBits = detail::WordBits();
    constexpr long long wordsPerEdge = 8;
    constexpr long long stepsPerEdge = 32;
    if (root == nullptr || graphWordCount > wordsPerEdge * edgeCount) {
        return;
    }
    try {
        detail::WordBits made(graphWordCount);
        struct Above {
            const Edge* edge;
            std::uint64_t hash;  // of the letters above edge
        };
        std::vector<Above> path;
        const Edge* edge = root;
        std::uint64_t hash = detail::WordBits::emptyHash;
        for (long long stepsLeft = stepsPerEdge * edgeCount; stepsLeft > 0; --stepsLeft) {
            std::uint64_t down = detail::WordBits::hashOn(hash, static_cast<unsigned char>(letterByte(edge)));
            if (edge->endsWord()) {
                made.add(down);
            }
            if (edge->childIndex() != 0) {
                path.push_back(Above{edge, hash});
                hash = down;
                edge = childRun(edge);
                continue;
            }
            while (edge->lastInRun()) {
                if (path.empty()) {
                    graphBits = std::move(made);
                    return;
                }
                edge = path.back().edge;
                hash = path.back().hash;
                path.pop_back();
            }
            ++edge;
        }
    } catch (const std::bad_alloc&) {
        graphBits = detail::WordBits();
    }
}
