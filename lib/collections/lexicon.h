#ifndef KIV_COLLECTIONS_LEXICON_H
#define KIV_COLLECTIONS_LEXICON_H

// Lexicon: a set of lower-case words with fast membership and prefix tests, made for large dictionaries.
//
// Most words come from a binary file holding a directed acyclic word graph: a letter tree in which
// identical subtrees are stored once. It is loaded as one array of 32-bit edges, and beside it an array of
// steps that adds to each edge the letters of its child run, so that a lookup reads one step per letter
// of its word, and a table of bits set by the words' hashes, which turns most absent words away before
// any walk. Words from plain word lists and words added one at a time live beside the graph in an ordered
// set. Lookups ignore ASCII case. No word is ever in both places, so size() is the graph's word count plus
// the set's size.

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "collections/set.h"
#include "collections/text.h"
#include "collections/word_bits.h"
#include "core/sizes.h"

/// \file
/// Lexicon, a word list made for dictionaries.
/// \addtogroup collections
/// @{

/// A set of lower-case words with fast membership and prefix tests, made for large dictionaries.
///
/// \exampleprints{Lexicon}
///
/// It loads a binary word-graph file such as EnglishWords.dat, or a plain list of words, and its lookups
/// ignore case.
class Lexicon {
public:
    // The word graph's own form, which only the lexicon and lexicon-build read, so the manual leaves it out.
    /// \cond
    /// One edge of the word graph, as a 32-bit word in host order: the letter (1 for a to 26 for z) in bits
    /// 0-4, "last edge of its run" in bit 5, "the path down to here spells a word" in bit 6, and in bits
    /// 8-31 the index of the first edge of the child run, 0 for none.
    struct Edge {
        std::uint32_t bits;  ///< the edge as the file holds it

        /// The letter, 1 for a to 26 for z.
        int letter() const { return static_cast<int>(bits & 0x1Fu); }
        /// Whether this is the last edge of its run.
        bool lastInRun() const { return (bits & 0x20u) != 0; }
        /// Whether the path down to this edge spells a word.
        bool endsWord() const { return (bits & 0x40u) != 0; }
        /// The index of the first edge of the child run, 0 for none.
        int childIndex() const { return static_cast<int>(bits >> 8); }
    };

    // What a lookup walks instead of the edges (lexicon.cpp says how): beside each edge, the letters of
    // its child run, so that one step of a walk reads eight bytes and finds the next edge without a search.
    struct Step {
        Edge edge;
        std::uint32_t below;  // bit c set when the child run has an edge of letter code c; 0 for no children
    };

    /// \endcond

    /// \cond
    // Spells the graph's words in iteration order, a piece at a time (lexicon.cpp says how).
    class Speller {
    public:
        Speller() = default;
        explicit Speller(const Lexicon* spelled) : lexicon(spelled), finished(false) {}
        // Appends the spelling of up to `words` more words; false when none was left.
        bool spell(std::vector<unsigned char>& out, long long words);

    private:
        const Lexicon* lexicon = nullptr;
        const Edge* edge = nullptr;     // the edge of the word spelled last, null before the first
        bool finished = true;           // a speller of no lexicon spells nothing
        std::vector<const Edge*> path;  // the edges above it
        std::string letters;            // the letters of path and edge
        std::size_t unchanged = 0;      // how many of letters stand as they did for the word before
        std::size_t lastLength = 0;     // that word's length
    };
    /// \endcond

    /// An input iterator over every word exactly once, in ascending byte order when the graph's runs are
    /// stored in letter order (as lexicon-build writes them).
    ///
    /// \exampleprints{Lexicon-iterator}
    ///
    /// It yields copies and stays meaningful only
    /// while its lexicon is neither changed nor destroyed.
    class iterator {
    public:
        /// \cond
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = std::string;
        /// \endcond

        /// An iterator that walks nothing.
        iterator() = default;

        /// A copy of the word the iterator stands at.
        std::string operator*() const;
        /// Past the last word this does nothing.
        iterator& operator++();
        /// Equal when both walk the same lexicon object and have passed the same number of words.
        bool operator==(const iterator& other) const { return lexicon == other.lexicon && index == other.index; }
        /// The opposite of operator==.
        bool operator!=(const iterator& other) const { return !(*this == other); }

    private:
        friend class Lexicon;
        iterator(const Lexicon* lexicon, bool atEnd);

        // Whether the next word comes from the graph rather than from the added words.
        bool graphWordComesFirst() const { return graphLength != 0 && (!addedLeft || graphWordPrecedesAdded()); }
        bool graphWordPrecedesAdded() const;
        std::string graphWord() const;
        void advanceGraph();
        void advanceGraphSlowly();
        bool spellMore();
        void advanceAdded();

        const Lexicon* lexicon = nullptr;
        int index = 0;
        // The current graph word is the first graphLength of these letters, and graphLength is 0 once the
        // graph is used up (it spells no empty word). Places past those hold letters of words passed.
        std::string letters;
        std::size_t graphLength = 0;
        // The spelling of the graph words still to come (lexicon.cpp says how): the lexicon's, or, for a
        // graph that spells far more words than it has edges, pieces that this iterator's own speller
        // writes as it goes.
        static constexpr std::size_t spare = 16;
        const unsigned char* nextStep = nullptr;
        const unsigned char* stepsEnd = nullptr;  // the spare bytes follow
        std::vector<unsigned char> piece;
        Speller speller;
        std::string currentAdded;  // meaningful only while addedLeft
        bool addedLeft = false;    // the empty word is a word, so emptiness cannot say "used up"
        Set<std::string>::iterator nextAdded;
        Set<std::string>::iterator addedEnd;
    };

    /// An empty lexicon.
    Lexicon() = default;
    /// An empty lexicon that then loads the file, raising loadFromFile's errors.
    explicit Lexicon(const std::string& filename);
    /// A deep copy of the other lexicon.
    Lexicon(const Lexicon& other);
    /// Makes this lexicon a deep copy of the other; assigning a lexicon to itself changes nothing.
    Lexicon& operator=(const Lexicon& other);
    /// Destroys the words.
    virtual ~Lexicon() = default;

    /// Adds the words of a binary word-graph file (one that begins with "DAWG") or of a word list, one word
    /// a line taken exactly as read, carriage return included. A binary file goes only into an empty
    /// lexicon ("Binary files require an empty lexicon"); one that cannot be read as a consistent graph
    /// raises "Improperly formed lexicon file <name>" and leaves the lexicon as it was. A file that cannot
    /// be opened raises "Couldn't open lexicon file <name>".
    void loadFromFile(const std::string& filename);

    /// Adds the lower-cased word; a word already present changes nothing.
    void add(std::string word);
    /// Whether the word, with its case ignored, is in the lexicon.
    bool contains(const std::string& word) const;
    /// Whether some word begins with the prefix, its case ignored. The empty prefix always matches.
    bool containsPrefix(std::string prefix) const;

    /// The number of words.
    int size() const { return graphWordCount + addedWords.size(); }
    /// Whether the lexicon holds no word.
    bool isEmpty() const { return size() == 0; }
    /// Back to an empty lexicon, with no graph held.
    void clear();

    /// Calls fn once with each word, in iteration order, walking a copy of the lexicon so that fn may
    /// change it.
    void forEachWord(void (*fn)(std::string)) const;
    /// The same for a function that takes the word by reference, `void show(const std::string& word)`.
    void forEachWord(void (*fn)(const std::string&)) const;

    /// An iterator at the first word; foreach and range-for loops walk the words with it.
    iterator begin() const { return iterator(this, false); }
    /// The iterator past the last word.
    iterator end() const { return iterator(this, true); }

    /// Writes the words, in iteration order, as {"a", "at"}, in the form in which every collection prints.
    friend std::ostream& operator<<(std::ostream& out, const Lexicon& lexicon) {
        return detail::writeList(out, lexicon.begin(), lexicon.end());
    }

private:
    void readDawgFile(std::istream& in, const std::string& filename);
    static std::unique_ptr<Edge[]> readEdgeArea(std::istream& in, int count, long long length,
                                                const std::string& filename);
    const Edge* childRun(const Edge* edge) const { return edges.get() + edge->childIndex(); }

    std::unique_ptr<Edge[]> edges;
    const Edge* root = nullptr;
    int edgeCount = 0;
    int graphWordCount = 0;
    Set<std::string> addedWords;

    std::unique_ptr<Step[]> steps;
    std::uint32_t rootLetters = 0;  // the letters of the root run, as below
    bool ascending = false;         // whether the letters of every run ascend
    const Step* followPath(const std::string& word) const;
    bool graphHolds(const std::string& word) const;

    // The bits of the graph's words, which turn most absent words away without a walk; no table when the
    // graph spells far more words than it has edges, or along far more paths (lexicon.cpp says how).
    detail::WordBits graphBits;
    void makeGraphBits();
    // contains without the bits: a walk of the graph, then a search of the set.
    bool walkOrSearchHolds(const std::string& word) const;

    // The spelling of every graph word, made by the first walk that asks for it, or null when the graph
    // spells too many words for one (each walk then spells its own as it goes).
    const std::vector<unsigned char>* spelling() const;
    void forgetSpelling();
    mutable std::vector<unsigned char> spelled;
    mutable bool spelledMade = false;

    template <typename>
    friend struct ContainerInspector;
};

/// @}

// Most words asked of a dictionary are not in it, and the bits turn most of those away here, without a call.
inline bool Lexicon::contains(const std::string& word) const {
    if (addedWords.isEmpty() && !graphBits.mayHold(word)) {
        return false;
    }
    return walkOrSearchHolds(word);
}

// A walk costs these calls per word, so they are inline.
inline std::string Lexicon::iterator::operator*() const {
    return graphWordComesFirst() ? graphWord() : currentAdded;
}

// letters holds at least 16 places, so every word starts as a copy of a fixed 15 bytes, cut to its length
// or, rarely, lengthened: a copy of a fixed size is a move or two, with no decision on the word's length,
// where a copy of graphLength bytes is a call. One string is returned on every path, so it is made in the
// caller's place rather than moved there.
inline std::string Lexicon::iterator::graphWord() const {
    constexpr std::size_t inPlace = 15;
    std::string word(letters.data(), inPlace);
    if (graphLength <= inPlace) {
        word.erase(graphLength);
    } else {
        word.append(letters, inPlace, graphLength - inPlace);
    }
    return word;
}

// The usual step of the spelling: both numbers under 128 and at most 16 letters added. A spelling ends in
// 16 spare bytes and letters keeps 16 spare places, so the letters are copied 16 at a time, whatever their
// number: the copy then takes no decision that depends on the word.
inline void Lexicon::iterator::advanceGraph() {
    if (stepsEnd - nextStep >= 2) {
        std::size_t kept = nextStep[0];
        std::size_t added = nextStep[1];
        if (kept < 128 && added <= spare && kept + spare <= letters.size()) {
            std::memcpy(&letters[kept], nextStep + 2, spare);
            nextStep += 2 + added;
            graphLength = kept + added;
            return;
        }
    }
    advanceGraphSlowly();
}

inline Lexicon::iterator& Lexicon::iterator::operator++() {
    if (lexicon == nullptr || index >= lexicon->size()) {
        return *this;
    }
    if (graphWordComesFirst()) {
        advanceGraph();
    } else {
        advanceAdded();
    }
    ++index;
    return *this;
}

#endif
