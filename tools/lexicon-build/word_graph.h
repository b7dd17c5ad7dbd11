#ifndef KIV_TOOLS_LEXICON_BUILD_WORD_GRAPH_H
#define KIV_TOOLS_LEXICON_BUILD_WORD_GRAPH_H

#include <cstdint>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

// A word graph laid out as Lexicon loads it: runs of 32-bit edges, each holding its letter (1 for a to
// 26 for z) in bits 0-4, "last in its run" in bit 5, "ends a word" in bit 6 and the index of its child run
// in bits 8-31 (0 for none). The root run starts at rootIndex, and every child run comes after the edges
// that lead to it.
struct WordGraph {
    std::vector<std::uint32_t> edges;
    int rootIndex = 0;
    int wordCount = 0;
};

// Builds the smallest word graph that spells exactly the words given: two subtrees that spell the same
// suffixes with the same word ends are stored once. Runs list their letters in alphabetical order, so
// walking the graph depth first yields the words in ascending order.
//
// Words arrive in strictly ascending order, which lets every subtree be shared the moment no later word
// can reach into it (incremental construction for sorted input), so the unshared tree is never held.
class WordGraphBuilder {
public:
    // Adds one word, non-empty, made of a to z only, after every word added before it. Anything else
    // throws std::invalid_argument.
    void add(const std::string& word);

    // The graph of all the words added; the builder is then empty again. Throws std::length_error when
    // the graph is too large for 24-bit child indices, std::invalid_argument when no word was added.
    WordGraph finish();

private:
    struct Arc {
        std::uint8_t letter;
        bool endsWord;
        int child;  // id of a finished node, or -1 for none
    };
    struct Node {
        std::vector<Arc> arcs;
    };

    // Finishes the nodes of the current path below depth, sharing each with an identical finished node.
    void finishPathBelow(std::size_t depth);
    // The id of the finished node equal to this one, registering it when it is new; -1 for a leaf.
    int share(Node node);

    std::vector<Node> finished;
    std::unordered_map<std::string, int> registry;  // node signature -> id in finished
    std::vector<Node> path{Node{}};                 // path[i]: the unfinished node after i letters
    std::string previous;
    int wordCount = 0;
};

// Writes the binary file: "DAWG", a separator, the root index and the edge area's length in bytes as
// decimal text with a separator after each, then every edge as a big-endian 32-bit word.
void writeWordGraph(std::ostream& out, const WordGraph& graph);

#endif
