// word-ladder written with the standard containers, as the yardstick for the kiv program: the dictionary
// and the visited words in std::unordered_set, the partial ladders in std::queue<std::vector<std::string>>.
// Same dialogue, same search and same discovery order, so for the same words its output is the same byte
// for byte. The dictionary is a plain word list, one word a line, named by the first argument.
#include <fstream>
#include <iostream>
#include <queue>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using Ladder = std::vector<std::string>;

std::string getLine(const std::string& prompt) {
    std::cout << prompt << std::flush;
    std::string line;
    if (!std::getline(std::cin, line)) line.clear();
    return line;
}

Ladder findLadder(const std::string& start, const std::string& end, const std::unordered_set<std::string>& dictionary) {
    std::queue<Ladder> ladders;
    std::unordered_set<std::string> seen;
    ladders.push(Ladder{start});
    seen.insert(start);
    while (!ladders.empty()) {
        Ladder ladder = std::move(ladders.front());
        ladders.pop();
        std::string word = ladder.back();
        if (word == end) return ladder;
        for (char& letter : word) {
            char kept = letter;
            for (char c = 'a'; c <= 'z'; ++c) {
                letter = c;
                if (dictionary.count(word) != 0 && seen.count(word) == 0) {
                    seen.insert(word);
                    Ladder longer = ladder;
                    longer.push_back(word);
                    ladders.push(std::move(longer));
                }
            }
            letter = kept;
        }
    }
    return Ladder();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: word-ladder-std WORDLIST\n";
        return 2;
    }
    std::unordered_set<std::string> dictionary;
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "Error: Couldn't open " << argv[1] << "\n";
        return 1;
    }
    for (std::string line; std::getline(in, line);) dictionary.insert(line);

    while (true) {
        std::string start = getLine("Enter the starting word (or nothing to quit): ");
        if (start.empty()) break;
        std::string end = getLine("Enter the ending word: ");
        std::cout << "Searching..." << std::endl;
        Ladder ladder;
        if (start.size() == end.size() && dictionary.count(start) != 0 && dictionary.count(end) != 0) {
            ladder = findLadder(start, end, dictionary);
        }
        if (ladder.empty()) {
            std::cout << "No word ladder could be found." << std::endl;
        } else {
            std::cout << "Ladder found: " << ladder[0];
            for (std::size_t i = 1; i < ladder.size(); ++i) std::cout << " -> " << ladder[i];
            std::cout << std::endl;
        }
        std::cout << std::endl;
    }
    std::cout << "Goodbye!" << std::endl;
    return 0;
}
