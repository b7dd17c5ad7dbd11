// word-count: counts the words you type. Type a few lines, then an empty line to finish; each word is then
// listed once, in alphabetical order, with the number of times it came.
//
// A Map<std::string, int> holds one count per word: counts[word] starts at 0 the first time a word is
// seen. A TokenScanner cuts each line into words and punctuation, and foreach walks the map's keys in
// order.
#include <iostream>
#include <string>

#include "kiv.h"

int programMain() {
    Map<std::string, int> counts;
    std::cout << "Type some lines, then an empty line to finish." << std::endl;
    while (true) {
        std::string line = getLine("> ");
        if (line.empty()) {
            break;
        }
        TokenScanner scanner(line);
        scanner.skipWhitespace();
        while (scanner.hasMoreTokens()) {
            std::string token = scanner.nextToken();
            if (scanner.classifyToken(token) == WORD) {
                counts[toLowerCase(token)]++;
            }
        }
    }

    std::cout << counts.size() << " different words:" << std::endl;
    foreach (std::string word, counts) {
        std::cout << word << " " << counts[word] << std::endl;
    }
    return 0;
}
