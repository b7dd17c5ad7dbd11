#ifndef KIV_BENCH_WORKLOAD_H
#define KIV_BENCH_WORKLOAD_H

// Inputs shared by the container benchmarks: the same keys, in the same order, go to a kiv container and
// to its standard counterpart, so the two sides of every comparison do the same work.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

// A small deterministic generator, so that every run and both sides see the same data.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state(seed) {}
    std::uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    std::uint32_t below(std::uint32_t bound) { return next() % bound; }

private:
    std::uint32_t state;
};

// n distinct lower-case words of 4 to 12 letters, in random order.
inline std::vector<std::string> randomWords(int n, std::uint32_t seed = 2026) {
    Lcg random(seed);
    std::vector<std::string> words;
    words.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::string word;
        int length = 4 + static_cast<int>(random.below(9));
        for (int j = 0; j < length; ++j) word += static_cast<char>('a' + random.below(26));
        // The index, spelled in letters, keeps the words distinct.
        for (int rest = i; rest > 0; rest /= 26) word += static_cast<char>('a' + rest % 26);
        words.push_back(word);
    }
    return words;
}

// The numbers 0 to n - 1, in random order.
inline std::vector<int> shuffledInts(int n, std::uint32_t seed = 2026) {
    std::vector<int> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] = i;
    Lcg random(seed);
    for (std::size_t i = values.size(); i > 1; --i)
        std::swap(values[i - 1], values[random.below(static_cast<std::uint32_t>(i))]);
    return values;
}

// The size of the large generated text: KIV_BENCH_TEXT_BYTES when it is a positive number, else 10 MB.
inline std::size_t textSizeFromEnvironment() {
    const char* setting = std::getenv("KIV_BENCH_TEXT_BYTES");
    if (setting != nullptr) {
        char* end = nullptr;
        unsigned long long bytes = std::strtoull(setting, &end, 10);
        if (end != setting && *end == '\0' && bytes > 0) return static_cast<std::size_t>(bytes);
    }
    return 10U * 1000U * 1000U;
}

// Prose-like text of exactly size bytes: words drawn from a fixed list with spaces, commas, full stops
// and line breaks, so that it has the mix of frequent and rare windows of real text.
inline std::string proseText(std::size_t size) {
    static const char* const words[] = {
        "the",    "of",     "and",    "to",     "in",      "a",      "is",      "that",  "for",     "it",
        "as",     "was",    "with",   "be",     "by",      "on",     "not",     "he",    "this",    "are",
        "or",     "his",    "from",   "at",     "which",   "but",    "have",    "an",    "had",     "they",
        "you",    "were",   "their",  "one",    "all",     "we",     "can",     "her",   "has",     "there",
        "been",   "if",     "more",   "when",   "will",    "would",  "who",     "so",    "no",      "river",
        "garden", "letter", "slowly", "window", "morning", "silver", "quietly", "north", "harbour", "lantern"};
    static const char* const punctuation[] = {" ", " ", " ", " ", " ", " ", ", ", ". ", ".\n", "; "};
    std::string text;
    text.reserve(size + 16);
    Lcg random(20261221);
    while (text.size() < size) {
        text += words[random.below(sizeof words / sizeof words[0])];
        text += punctuation[random.below(10)];
    }
    text.resize(size);
    return text;
}

}  // namespace bench

#endif
