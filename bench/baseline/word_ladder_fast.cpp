// word-ladder written to be as fast as the task allows, as the limit that the kiv program is measured
// against: the words of each length are numbered, and on the first query of a length the graph of that
// length (an edge between every two words that differ in one letter) is built once, as arrays of word
// numbers; every search is then a breadth-first walk over those arrays with one parent number per word.
//
// The neighbours of a word are stored in the order in which the kiv program discovers them: letter
// positions from left to right, and within a position the letters a to z. So the walk reaches the words in
// the same order and prints the same ladder, byte for byte. The dictionary is a plain list of lower-case
// words, one a line, named by the first argument; the queries are lower-case words (those the benchmark
// asks). Same dialogue as word-ladder.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A word of up to 12 letters as one number, five bits a letter; a letter left out is 0, so two words that
// differ only in the letter left out give the same number.
using Packed = std::uint64_t;
constexpr std::size_t longestPacked = 12;

Packed pack(std::string_view word, std::size_t leftOut) {
    Packed value = 0;
    for (std::size_t i = 0; i < word.size(); ++i) value = value << 5 | (i == leftOut ? 0 : Packed(word[i] - 'a' + 1));
    return value;
}

// The words of one length, in ascending order, and once built their graph: the neighbours of word w are
// neighbours[first[w]] up to neighbours[first[w + 1]].
struct Length {
    std::vector<std::string_view> words;
    std::vector<std::uint32_t> first;
    std::vector<std::uint32_t> neighbours;
    std::vector<std::uint32_t> parent;
    std::vector<std::uint32_t> queue;
    bool built = false;
};

constexpr std::uint32_t none = UINT32_MAX;

// For each letter position, the words that agree everywhere else form one group, and every two words of a
// group are neighbours. The groups come from sorting (key, word) pairs, so within a group the words stay
// in ascending order, which at that position is the order a to z.
void build(Length& length) {
    std::size_t n = length.words.size();
    std::size_t letters = length.words.empty() ? 0 : length.words[0].size();
    std::vector<std::uint32_t> degree(n + 1, 0);
    std::vector<std::vector<std::pair<Packed, std::uint32_t>>> byPosition(letters);
    std::vector<std::pair<std::string, std::uint32_t>> longKeys;
    auto groups = [&](auto& keys, auto visit) {
        for (std::size_t begin = 0; begin < keys.size();) {
            std::size_t end = begin + 1;
            while (end < keys.size() && keys[end].first == keys[begin].first) ++end;
            if (end - begin > 1) visit(begin, end);
            begin = end;
        }
    };
    for (std::size_t position = 0; position < letters; ++position) {
        auto& keys = byPosition[position];
        keys.reserve(n);
        if (letters <= longestPacked) {
            for (std::uint32_t w = 0; w < n; ++w) keys.emplace_back(pack(length.words[w], position), w);
            std::sort(keys.begin(), keys.end());
        } else {
            longKeys.clear();
            for (std::uint32_t w = 0; w < n; ++w) {
                std::string key(length.words[w]);
                key[position] = '_';
                longKeys.emplace_back(std::move(key), w);
            }
            std::sort(longKeys.begin(), longKeys.end());
            // Groups renumbered in order, so that the rest works on numbers alone.
            Packed group = 0;
            for (std::size_t i = 0; i < longKeys.size(); ++i) {
                if (i > 0 && longKeys[i].first != longKeys[i - 1].first) ++group;
                keys.emplace_back(group, longKeys[i].second);
            }
        }
        groups(keys, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i)
                degree[keys[i].second] += static_cast<std::uint32_t>(end - begin - 1);
        });
    }
    length.first.assign(n + 1, 0);
    for (std::size_t w = 0; w < n; ++w) length.first[w + 1] = length.first[w] + degree[w];
    length.neighbours.resize(length.first[n]);
    std::vector<std::uint32_t> filled(length.first.begin(), length.first.end() - 1);
    for (auto& keys : byPosition) {
        groups(keys, [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                for (std::size_t j = begin; j < end; ++j) {
                    if (j != i) length.neighbours[filled[keys[i].second]++] = keys[j].second;
                }
            }
        });
    }
    length.parent.assign(n, none);
    length.queue.reserve(n);
    length.built = true;
}

std::uint32_t find(const Length& length, const std::string& word) {
    auto at = std::lower_bound(length.words.begin(), length.words.end(), std::string_view(word));
    return at != length.words.end() && *at == word ? static_cast<std::uint32_t>(at - length.words.begin()) : none;
}

// The ladder from start to end as word numbers, empty when there is none. The goal is tested when a word
// leaves the queue, as the kiv program does.
std::vector<std::uint32_t> search(Length& length, std::uint32_t start, std::uint32_t end) {
    std::vector<std::uint32_t>& parent = length.parent;
    std::vector<std::uint32_t>& queue = length.queue;
    queue.clear();
    queue.push_back(start);
    parent[start] = start;
    std::vector<std::uint32_t> ladder;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        std::uint32_t word = queue[head];
        if (word == end) {
            for (std::uint32_t w = end; w != start; w = parent[w]) ladder.push_back(w);
            ladder.push_back(start);
            std::reverse(ladder.begin(), ladder.end());
            break;
        }
        for (std::uint32_t i = length.first[word]; i < length.first[word + 1]; ++i) {
            std::uint32_t next = length.neighbours[i];
            if (parent[next] == none) {
                parent[next] = word;
                queue.push_back(next);
            }
        }
    }
    for (std::uint32_t w : queue) parent[w] = none;
    return ladder;
}

std::string getLine(const std::string& prompt) {
    std::cout << prompt << std::flush;
    std::string line;
    if (!std::getline(std::cin, line)) line.clear();
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: word-ladder-fast WORDLIST\n";
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "rb");
    if (file == nullptr) {
        std::cerr << "Error: Couldn't open " << argv[1] << "\n";
        return 1;
    }
    std::string text;
    char piece[1 << 16];
    for (std::size_t got; (got = std::fread(piece, 1, sizeof piece, file)) > 0;) text.append(piece, got);
    std::fclose(file);

    std::vector<Length> lengths;
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        std::size_t size = end - begin;
        if (size >= lengths.size()) lengths.resize(size + 1);
        lengths[size].words.emplace_back(text.data() + begin, size);
        begin = end + 1;
    }
    for (Length& length : lengths) std::sort(length.words.begin(), length.words.end());

    while (true) {
        std::string start = getLine("Enter the starting word (or nothing to quit): ");
        if (start.empty()) break;
        std::string end = getLine("Enter the ending word: ");
        std::cout << "Searching..." << std::endl;
        std::vector<std::uint32_t> ladder;
        if (start.size() == end.size() && start.size() < lengths.size()) {
            Length& length = lengths[start.size()];
            std::uint32_t from = find(length, start);
            std::uint32_t to = find(length, end);
            if (from != none && to != none) {
                if (!length.built) build(length);
                ladder = search(length, from, to);
            }
        }
        if (ladder.empty()) {
            std::cout << "No word ladder could be found." << std::endl;
        } else {
            std::cout << "Ladder found: " << lengths[start.size()].words[ladder[0]];
            for (std::size_t i = 1; i < ladder.size(); ++i)
                std::cout << " -> " << lengths[start.size()].words[ladder[i]];
            std::cout << std::endl;
        }
        std::cout << std::endl;
    }
    std::cout << "Goodbye!" << std::endl;
    return 0;
}
