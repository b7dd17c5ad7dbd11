#ifndef KIV_COLLECTIONS_WORD_BITS_H
#define KIV_COLLECTIONS_WORD_BITS_H

// detail::WordBits: a table of bits that tells most words that are not among a set of words, without a
// search. Each word added sets two bits of one 64-bit entry, all three chosen by its hash, and a word whose
// two bits are not both set was never added; with 16 bits per word, about one absent word in sixty finds
// its bits set. The lexicon keeps one for the words of its graph.
//
// The hash ignores case as the lexicon's lookups do: each byte has its bit 5 set, which lower-cases A to Z
// and leaves the bytes that can match a graph's edge (96 to 127) as they are; other bytes never match an
// edge, and what they hash to does not matter. Each byte is added and the sum multiplied, so that every
// byte reaches the top bits, which choose the entry; the two bits come from the low bits. The bytes are
// read one at a time: a lookup often comes right after its word has had one byte changed, and a wider
// read would wait for that write to reach the cache.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace detail {

class WordBits {
public:
    /// The hash of no byte, which hashOn takes on byte by byte.
    static constexpr std::uint64_t emptyHash = 0x2545F4914F6CDD1Dull;

    /// The hash of the bytes hashed so far and then this one.
    static std::uint64_t hashOn(std::uint64_t hash, unsigned char byte) {
        return (hash + (std::uint64_t{byte} | 0x20u)) * 0x9E3779B97F4A7C15ull;
    }

    /// The hash of the word.
    static std::uint64_t hashOf(const std::string& word) {
        std::uint64_t hash = emptyHash;
        for (char byte : word) {
            hash = hashOn(hash, static_cast<unsigned char>(byte));
        }
        return hash;
    }

    /// No table, which holds every word.
    WordBits() = default;

    /// A table of at least 16 bits for each of that many words, none added yet.
    explicit WordBits(long long words) {
        unsigned sizeBits = 1;
        while ((std::uint64_t{1} << sizeBits) * 4 < static_cast<std::uint64_t>(words)) {
            ++sizeBits;
        }
        entries.assign(std::size_t{1} << sizeBits, 0);
        shift = 64 - sizeBits;
    }

    /// Adds the word whose hash this is.
    void add(std::uint64_t hash) { entries[hash >> shift] |= bitsOf(hash); }

    /// False only for a word that was never added; true for every word when there is no table.
    bool mayHold(const std::string& word) const {
        if (entries.empty()) {
            return true;
        }
        std::uint64_t hash = hashOf(word);
        std::uint64_t bits = bitsOf(hash);
        return (entries[hash >> shift] & bits) == bits;
    }

private:
    static std::uint64_t bitsOf(std::uint64_t hash) {
        return std::uint64_t{1} << (hash & 63) | std::uint64_t{1} << (hash >> 6 & 63);
    }

    std::vector<std::uint64_t> entries;
    unsigned shift = 64;  // the hash's top 64 - shift bits choose the entry
};

}  // namespace detail

#endif
