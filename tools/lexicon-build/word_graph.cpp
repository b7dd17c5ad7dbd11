#include "word_graph.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::uint32_t lastInRunBit = 1u << 5;
constexpr std::uint32_t endsWordBit = 1u << 6;
constexpr int childShift = 8;
// Child indices have 24 bits, so every run must start below this.
constexpr std::size_t maxEdges = std::size_t{1} << 24;

}  // namespace

void WordGraphBuilder::add(const std::string& word) {
    if (word.empty()) {
        throw std::invalid_argument("the empty word has no place in a word graph");
    }
    for (char c : word) {
        if (c < 'a' || c > 'z') {
            throw std::invalid_argument("not made of the letters a to z: " + word);
        }
    }
    if (wordCount > 0 && !(previous < word)) {
        throw std::invalid_argument("words out of order: " + word + " after " + previous);
    }

    std::size_t common = 0;
    while (common < previous.size() && common < word.size() && previous[common] == word[common]) {
        ++common;
    }
    // No later word shares more than the common prefix with this one, so everything deeper is final.
    finishPathBelow(common);
    for (std::size_t i = common; i < word.size(); ++i) {
        path.back().arcs.push_back(Arc{static_cast<std::uint8_t>(word[i] - 'a' + 1), false, -1});
        path.emplace_back();
    }
    path[word.size() - 1].arcs.back().endsWord = true;
    previous = word;
    ++wordCount;
}

void WordGraphBuilder::finishPathBelow(std::size_t depth) {
    while (path.size() > depth + 1) {
        Node node = std::move(path.back());
        path.pop_back();
        path.back().arcs.back().child = share(std::move(node));
    }
}

int WordGraphBuilder::share(Node node) {
    if (node.arcs.empty()) {
        return -1;
    }
    // Children are already shared, so two nodes are equal exactly when their arcs are.
    std::string signature;
    signature.reserve(node.arcs.size() * 6);
    for (const Arc& arc : node.arcs) {
        signature += static_cast<char>(arc.letter | (arc.endsWord ? 0x40 : 0));
        auto child = static_cast<std::uint32_t>(arc.child);
        for (int shift = 24; shift >= 0; shift -= 8) {
            signature += static_cast<char>((child >> shift) & 0xFF);
        }
    }
    auto [entry, inserted] = registry.emplace(std::move(signature), static_cast<int>(finished.size()));
    if (inserted) {
        finished.push_back(std::move(node));
    }
    return entry->second;
}

WordGraph WordGraphBuilder::finish() {
    if (wordCount == 0) {
        throw std::invalid_argument("no words to put in the graph");
    }
    finishPathBelow(0);
    Node rootNode = std::move(path.front());

    // A node is finished after every node below it, so laying the runs out from the last finished to the
    // first, after the root, puts every child run after the edges that lead to it: the loader then
    // counts the words in one sweep. Every finished node is some node's child.
    std::vector<std::size_t> start(finished.size(), 0);
    std::size_t next = rootNode.arcs.size();
    for (std::size_t id = finished.size(); id-- > 0;) {
        start[id] = next;
        next += finished[id].arcs.size();
    }
    if (next > maxEdges) {
        throw std::length_error("the graph needs " + std::to_string(next) + " edges, more than " +
                                std::to_string(maxEdges) + " fit its child indices");
    }

    WordGraph graph;
    graph.edges.reserve(next);
    graph.rootIndex = 0;
    graph.wordCount = wordCount;
    auto emit = [&](const Node& node) {
        for (std::size_t i = 0; i < node.arcs.size(); ++i) {
            const Arc& arc = node.arcs[i];
            std::uint32_t edge = arc.letter;
            if (i + 1 == node.arcs.size()) {
                edge |= lastInRunBit;
            }
            if (arc.endsWord) {
                edge |= endsWordBit;
            }
            if (arc.child >= 0) {
                edge |= static_cast<std::uint32_t>(start[static_cast<std::size_t>(arc.child)]) << childShift;
            }
            graph.edges.push_back(edge);
        }
    };
    emit(rootNode);
    for (std::size_t id = finished.size(); id-- > 0;) {
        emit(finished[id]);
    }

    *this = WordGraphBuilder();
    return graph;
}

void writeWordGraph(std::ostream& out, const WordGraph& graph) {
    out << "DAWG:" << graph.rootIndex << ':' << graph.edges.size() * 4 << ':';
    std::string area;
    area.reserve(graph.edges.size() * 4);
    for (std::uint32_t edge : graph.edges) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            area += static_cast<char>((edge >> shift) & 0xFF);
        }
    }
    out.write(area.data(), static_cast<std::streamsize>(area.size()));
}
