#include "markov.h"

#include <iostream>

#include "collections/foreach.h"
#include "core/input.h"
#include "core/random.h"

namespace {

void slide(std::string& window, char next) {
    window.erase(0, 1);
    window += next;
}

}  // namespace

int readOrder() {
    while (true) {
        int k = getInteger("Enter the Markov order [1-10]: ");
        if (k >= 1 && k <= 10) return k;
        std::cout << "That value is out of range." << std::endl;
    }
}

void buildModel(std::istream& input, int k, MarkovModel& model) {
    std::string window;
    char ch;
    for (int i = 0; i < k && input.get(ch); i++) window += ch;
    while (input.get(ch)) {
        model[window].add(ch);
        slide(window, ch);
    }
}

std::string mostFrequentKey(MarkovModel& model) {
    std::string best;
    int bestCount = 0;
    foreach (std::string key, model) {
        int count = model[key].size();
        if (count > bestCount) {
            best = key;
            bestCount = count;
        }
    }
    return best;
}

void generateText(int k, MarkovModel& model) {
    std::string window = mostFrequentKey(model);
    std::cout << window;
    for (int written = k; written < kMaxGeneratedLength && model.containsKey(window); written++) {
        const Vector<char>& successors = model[window];
        char next = successors[randomInteger(0, successors.size() - 1)];
        std::cout << next;
        slide(window, next);
    }
    std::cout << std::endl;
}
