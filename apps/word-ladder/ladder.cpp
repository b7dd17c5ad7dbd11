#include "ladder.h"

#include <iostream>

#include "collections/queue.h"

// A breadth-first search over partial ladders. A word is marked as seen when it is first put at the end
// of a queued ladder, so it is queued at most once and the search ends after at most one ladder per
// reachable word. The goal test comes when a ladder leaves the queue.
Vector<std::string> findLadder(const std::string& start, const std::string& end, const Lexicon& dictionary) {
    Queue<Vector<std::string>> ladders;
    Lexicon seen;
    Vector<std::string> first;
    first.add(start);
    ladders.enqueue(first);
    seen.add(start);

    while (!ladders.isEmpty()) {
        Vector<std::string> ladder = ladders.dequeue();
        std::string word = ladder[ladder.size() - 1];
        if (word == end) {
            return ladder;
        }
        for (char& letter : word) {
            char kept = letter;
            for (char c = 'a'; c <= 'z'; ++c) {
                // Putting the word's own letter back gives the word itself, which is already seen.
                if (c == kept) {
                    continue;
                }
                letter = c;
                if (dictionary.contains(word) && !seen.contains(word)) {
                    seen.add(word);
                    Vector<std::string> longer = ladder;
                    longer.add(word);
                    ladders.enqueue(std::move(longer));
                }
            }
            letter = kept;
        }
    }
    return Vector<std::string>();
}

void printLadder(const Vector<std::string>& ladder) {
    std::cout << ladder[0];
    for (int i = 1; i < ladder.size(); ++i) {
        std::cout << " -> " << ladder[i];
    }
    std::cout << std::endl;
}
