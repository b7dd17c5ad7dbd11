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

}  // namespace

std::vector<LadderQuery> hardestLadders(const std::vector<std::string>& dictionary) {
    std::map<std::size_t, std::vector<std::string>> byLength;
    for (const std::string& word : dictionary) byLength[word.size()].push_back(word);

    std::vector<LadderQuery> queries;
    for (auto& [length, words] : byLength) {
        WordGraph graph = buildGraph(std::move(words));
        std::size_t n = graph.words.size();
        std::vector<int> distance(n);
        std::vector<int> order;
        order.reserve(n);
        LadderQuery best;
        for (std::size_t source = 0; source < n; ++source) {
            if (graph.neighbours[source].empty()) continue;
            std::fill(distance.begin(), distance.end(), -1);
            order.clear();
            distance[source] = 0;
            order.push_back(static_cast<int>(source));
            for (std::size_t next = 0; next < order.size(); ++next) {
                int word = order[next];
                for (int neighbour : graph.neighbours[static_cast<std::size_t>(word)]) {
                    if (distance[static_cast<std::size_t>(neighbour)] < 0) {
                        distance[static_cast<std::size_t>(neighbour)] = distance[static_cast<std::size_t>(word)] + 1;
                        order.push_back(neighbour);
                    }
                }
            }
            int farthest = order.back();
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
    std::stable_sort(queries.begin(), queries.end(),
                     [](const LadderQuery& a, const LadderQuery& b) { return a.rungs > b.rungs; });
    return queries;
}

}  // namespace bench
