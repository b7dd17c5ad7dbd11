/*
 * Picks word pairs that make a ladder search work hard, one word length at a time, since a ladder
 * never changes length. Words become indices into a graph of one-letter neighbours, and
 * breadth-first searches over it measure distance and reach. One entry point seeks a pair with no
 * ladder, the other the longest shortest ladder of each length; both reuse their distance and
 * order buffers from one search to the next.
 */
#include "hardest_ladders.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace bench {

namespace {

// The words of one length, with their neighbours (the words one letter away) as indices.
struct WordGraph {
    std::vector<std::string> words;
    std::vector<std::vector<int>> neighbours;
};

// Words one letter apart meet under a shared pattern, which avoids comparing every pair: "cat" and
// "cot" both file under "c*t". Distinct words of equal length share at most one pattern, so no
// neighbour is listed twice.
WordGraph buildGraph(std::vector<std::string> words) {
    WordGraph graph;
    std::unordered_map<std::string, std::vector<int>> byPattern;
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t p = 0; p < words[i].size(); ++p) {
            std::string pattern = words[i];
            pattern[p] = '*';
            byPattern[pattern].push_back(static_cast<int>(i));
        }
    }
    graph.neighbours.resize(words.size());
    for (const auto& entry : byPattern) {
        for (int a : entry.second) {
            for (int b : entry.second) {
                if (a != b) graph.neighbours[static_cast<std::size_t>(a)].push_back(b);
            }
        }
    }
    graph.words = std::move(words);
    return graph;
}

// A breadth-first search from one word: the distance of every word (-1 where it is not reached) and the
// words reached, in the order found.
void search(const WordGraph& graph, std::size_t source, std::vector<int>& distance, std::vector<int>& order) {
    std::fill(distance.begin(), distance.end(), -1);
    order.clear();
    distance[source] = 0;
    order.push_back(static_cast<int>(source));
    // The order list doubles as the queue. It grows inside the loop, so it is walked by index;
    // distances along it never decrease, which puts a farthest word last.
    for (std::size_t next = 0; next < order.size(); ++next) {
        int word = order[next];
        for (int neighbour : graph.neighbours[static_cast<std::size_t>(word)]) {
            if (distance[static_cast<std::size_t>(neighbour)] < 0) {
                distance[static_cast<std::size_t>(neighbour)] = distance[static_cast<std::size_t>(word)] + 1;
                order.push_back(neighbour);
            }
        }
    }
}

// The ordered map yields lengths from shortest to longest.
std::map<std::size_t, std::vector<std::string>> wordsByLength(const std::vector<std::string>& dictionary) {
    std::map<std::size_t, std::vector<std::string>> byLength;
    for (const std::string& word : dictionary) byLength[word.size()].push_back(word);
    return byLength;
}

}  // namespace

LadderQuery exhaustingQuery(const std::vector<std::string>& dictionary) {
    LadderQuery best;
    for (auto& [length, words] : wordsByLength(dictionary)) {
        WordGraph graph = buildGraph(std::move(words));
        std::size_t n = graph.words.size();
        std::vector<int> distance(n);
        std::vector<int> order;
        std::vector<bool> seen(n);
        for (std::size_t source = 0; source < n; ++source) {
            // Links run both ways, so every word of a connected group reaches the same group, and
            // one search per group is enough.
            if (seen[source]) continue;
            search(graph, source, distance, order);
            for (int word : order) seen[static_cast<std::size_t>(word)] = true;
            // A group holding all n words leaves no unreachable end word. Passing this test also
            // guarantees that the scan below stops inside the array.
            if (static_cast<int>(order.size()) <= best.explored || order.size() == n) continue;
            std::size_t outside = 0;
            while (distance[outside] >= 0) ++outside;
            best.start = graph.words[source];
            best.end = graph.words[outside];
            best.rungs = 0;
            best.explored = static_cast<int>(order.size());
        }
    }
    return best;
}

std::vector<LadderQuery> hardestLadders(const std::vector<std::string>& dictionary) {
    std::vector<LadderQuery> queries;
    for (auto& [length, words] : wordsByLength(dictionary)) {
        WordGraph graph = buildGraph(std::move(words));
        std::size_t n = graph.words.size();
        std::vector<int> distance(n);
        std::vector<int> order;
        order.reserve(n);
        LadderQuery best;
        for (std::size_t source = 0; source < n; ++source) {
            if (graph.neighbours[source].empty()) continue;
            search(graph, source, distance, order);
            int farthest = order.back();
            // Rungs count words, not steps: a distance of 2 makes a ladder of 3 words.
            int rungs = distance[static_cast<std::size_t>(farthest)] + 1;
            // Among equally long ladders the one whose search reaches more words is the harder.
            if (rungs > best.rungs || (rungs == best.rungs && static_cast<int>(order.size()) > best.explored)) {
                best.start = graph.words[source];
                best.end = graph.words[static_cast<std::size_t>(farthest)];
                best.rungs = rungs;
                best.explored = static_cast<int>(order.size());
            }
        }
        if (best.rungs >= 2) queries.push_back(best);
    }
    // Stability keeps shorter words first among ladders with equal rungs.
    std::stable_sort(queries.begin(), queries.end(),
                     [](const LadderQuery& a, const LadderQuery& b) { return a.rungs > b.rungs; });
    return queries;
}

}  // namespace bench
