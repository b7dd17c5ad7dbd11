// random-writer written with the standard containers, as the yardstick for the kiv program: the model in
// std::map<std::string, std::vector<char>>, built, searched for its most frequent window and walked to
// generate text by the same steps, and reading and sliding the window the same way. It walks the model
// by reference to find the most frequent window, where the kiv program's foreach loop yields each key and
// looks its successors up. The random draws come from the C library, so the text differs.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

using Model = std::map<std::string, std::vector<char>>;

constexpr int maxLength = 2000;

std::string getLine(const std::string& prompt) {
    std::cout << prompt << std::flush;
    std::string line;
    if (!std::getline(std::cin, line)) std::exit(1);
    return line;
}

int readOrder() {
    while (true) {
        std::string line = getLine("Enter the Markov order [1-10]: ");
        char* end = nullptr;
        long k = std::strtol(line.c_str(), &end, 10);
        if (end == line.c_str() || *end != '\0') {
            std::cout << "Illegal integer format. Try again." << std::endl;
            continue;
        }
        if (k >= 1 && k <= 10) return static_cast<int>(k);
        std::cout << "That value is out of range." << std::endl;
    }
}

void slide(std::string& window, char next) {
    std::copy(window.begin() + 1, window.end(), window.begin());
    window.back() = next;
}

bool nextByte(std::streambuf& source, char& ch) {
    std::streambuf::int_type c = source.sbumpc();
    if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) return false;
    ch = std::streambuf::traits_type::to_char_type(c);
    return true;
}

}  // namespace

int main() {
    std::ifstream source;
    while (true) {
        source.open(getLine("Enter the source text: "));
        if (source) break;
        source.clear();
        std::cout << "Unable to open that file.  Try again." << std::endl;
    }
    int k = readOrder();
    std::cout << "Processing file..." << std::endl;

    Model model;
    std::string window;
    char ch;
    std::streambuf& bytes = *source.rdbuf();
    for (int i = 0; i < k && nextByte(bytes, ch); i++) window += ch;
    while (nextByte(bytes, ch)) {
        model[window].push_back(ch);
        slide(window, ch);
    }

    std::string best;
    std::size_t bestCount = 0;
    for (const auto& [key, successors] : model) {
        if (successors.size() > bestCount) {
            best = key;
            bestCount = successors.size();
        }
    }

    window = best;
    std::cout << window;
    for (int written = k; written < maxLength; written++) {
        auto found = model.find(window);
        if (found == model.end()) break;
        const std::vector<char>& successors = found->second;
        char next = successors[static_cast<std::size_t>(std::rand()) % successors.size()];
        std::cout << next;
        slide(window, next);
    }
    std::cout << std::endl;
    return 0;
}
