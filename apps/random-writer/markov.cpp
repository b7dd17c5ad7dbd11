#include "markov.h"

#include <algorithm>
#include <iostream>
#include <streambuf>

#include "collections/foreach.h"
#include "core/input.h"
#include "core/random.h"

namespace {

// Drops the window's first byte and appends next. The window is never empty here and keeps its length, so
// the bytes move once, in place.
void slide(std::string& window, char next) {
    std::copy(window.begin() + 1, window.end(), window.begin());
    window.back() = next;
}

// The next byte of the source, read straight from its buffer: one byte at a time as get() reads, without
// the checks that get() makes on every call. At the end of the text, or after a read that fails, the
// stream is left as get() would leave it: at its end, or bad.
bool nextByte(std::istream& input, std::streambuf& source, char& ch) {
    std::streambuf::int_type c;
    try {
        c = source.sbumpc();
    } catch (...) {
        input.setstate(std::ios::badbit | std::ios::failbit);
        return false;
    }
    if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
        input.setstate(std::ios::eofbit | std::ios::failbit);
        return false;
    }
    ch = std::streambuf::traits_type::to_char_type(c);
    return true;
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
    if (!input.good()) {
        input.setstate(std::ios::failbit);
        return;
    }
    std::streambuf& source = *input.rdbuf();
    std::string window;
    char ch;
    for (int i = 0; i < k && nextByte(input, source, ch); i++) window += ch;
    // The text ended, or a read failed, within the first window: nothing is left to read.
    if (!input.good()) return;
    while (nextByte(input, source, ch)) {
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
