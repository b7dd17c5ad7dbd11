#ifndef KIV_BENCH_HARDEST_LADDERS_H
#define KIV_BENCH_HARDEST_LADDERS_H

// The hardest word-ladder queries of a dictionary: for every word length, the pair of words whose
// shortest ladder is the longest of all (the diameter of the word graph of that length), and the pair
// without a ladder whose search explores the most words. Found with the standard containers by
// breadth-first searches.

#include <string>
#include <vector>

namespace bench {

struct LadderQuery {
    std::string start;
    std::string end;
    int rungs = 0;     // words in the shortest ladder
    int explored = 0;  // words the search reaches no farther than the end word
};

// A pair of words of one length with no ladder between them, whose search from the start word explores
// the largest group of words connected by ladders (rungs is 0).
LadderQuery exhaustingQuery(const std::vector<std::string>& dictionary);

// One query per word length that has a ladder of at least two words, longest ladders first.
std::vector<LadderQuery> hardestLadders(const std::vector<std::string>& dictionary);

}  // namespace bench

#endif
