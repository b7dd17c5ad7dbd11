// random-writer written to be as fast as the task allows, as the limit that the kiv program is measured
// against. The text is read whole. Each window of k bytes is packed into one number of 80 bits (its first
// byte the most significant, so that numbers order as the windows do byte by byte), and the windows are
// numbered through a flat open-addressing table of those numbers. A first pass numbers the window at
// every position and counts its successors; the counts give each window its stretch of one flat array,
// and a second pass fills the stretches in text order. The most frequent window (the first in byte order
// among equals) starts the text, as in the kiv program; the random draws come from the C library, so the
// text differs. Same dialogue as random-writer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int maxLength = 2000;

// A window of up to 10 bytes: the last 8 in low, the ones before them in high.
struct Window {
    std::uint64_t low = 0;
    std::uint16_t high = 0;
    bool operator==(const Window& other) const { return low == other.low && high == other.high; }
    bool operator<(const Window& other) const { return high != other.high ? high < other.high : low < other.low; }
};

// The window moved on by one byte: the first byte of k drops out at the top.
Window slide(Window w, unsigned char byte, int k) {
    Window next;
    next.low = w.low << 8 | byte;
    next.high = static_cast<std::uint16_t>((w.high << 8 | w.low >> 56) & (k > 8 ? (1u << (8 * (k - 8))) - 1 : 0));
    if (k < 8) next.low &= (std::uint64_t{1} << (8 * k)) - 1;
    return next;
}

// Window numbers by window, in slots of a table at most half full. A slot's number is 0 when it is free.
class Numbering {
public:
    Numbering() : slots(1 << 12) {}

    std::uint32_t numberOf(const Window& w) {
        std::size_t mask = slots.size() - 1;
        for (std::size_t i = hash(w) & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (slot.number == 0) {
                slot.window = w;
                slot.number = static_cast<std::uint32_t>(windows.size() + 1);
                windows.push_back(w);
                if (2 * windows.size() > slots.size()) grow();
                return static_cast<std::uint32_t>(windows.size() - 1);
            }
            if (slot.window == w) return slot.number - 1;
        }
    }

    // The window of each number.
    std::vector<Window> windows;

private:
    struct Slot {
        Window window;
        std::uint32_t number = 0;
    };

    static std::size_t hash(const Window& w) {
        // The finishing steps of MurmurHash3: every bit of the window moves the low bits the mask keeps.
        std::uint64_t h = w.low ^ (std::uint64_t{w.high} * 0x9E3779B97F4A7C15ull);
        h = (h ^ h >> 33) * 0xFF51AFD7ED558CCDull;
        h = (h ^ h >> 33) * 0xC4CEB9FE1A85EC53ull;
        return static_cast<std::size_t>(h ^ h >> 33);
    }

    void grow() {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        std::size_t mask = slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.number == 0) continue;
            std::size_t i = hash(slot.window) & mask;
            while (slots[i].number != 0) i = (i + 1) & mask;
            slots[i] = slot;
        }
    }

    std::vector<Slot> slots;
};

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

}  // namespace

int main() {
    std::FILE* file = nullptr;
    while ((file = std::fopen(getLine("Enter the source text: ").c_str(), "rb")) == nullptr) {
        std::cout << "Unable to open that file.  Try again." << std::endl;
    }
    int k = readOrder();
    std::cout << "Processing file..." << std::endl;

    std::string text;
    char piece[1 << 16];
    for (std::size_t got; (got = std::fread(piece, 1, sizeof piece, file)) > 0;) text.append(piece, got);
    std::fclose(file);
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t positions = text.size() > static_cast<std::size_t>(k) ? text.size() - static_cast<std::size_t>(k) : 0;

    // The window at each position that a byte follows, and how many bytes follow each window.
    Numbering numbering;
    std::vector<std::uint32_t> windowAt(positions);
    std::vector<std::uint32_t> count;
    Window window;
    for (int i = 0; i < k && i < static_cast<int>(text.size()); ++i) window = slide(window, bytes[i], k);
    for (std::size_t i = 0; i < positions; ++i) {
        std::uint32_t number = numbering.numberOf(window);
        if (number == count.size()) count.push_back(0);
        ++count[number];
        windowAt[i] = number;
        window = slide(window, bytes[i + static_cast<std::size_t>(k)], k);
    }
    std::size_t windows = count.size();
    std::vector<std::uint32_t> first(windows + 1, 0);
    for (std::size_t w = 0; w < windows; ++w) first[w + 1] = first[w] + count[w];
    std::vector<unsigned char> successors(positions);
    std::vector<std::uint32_t> filled(first.begin(), first.end() - 1);
    for (std::size_t i = 0; i < positions; ++i)
        successors[filled[windowAt[i]]++] = bytes[i + static_cast<std::size_t>(k)];

    std::size_t best = windows;
    for (std::size_t w = 0; w < windows; ++w) {
        if (best == windows || count[w] > count[best] ||
            (count[w] == count[best] && numbering.windows[w] < numbering.windows[best])) {
            best = w;
        }
    }

    std::string out;
    if (best != windows) {
        Window at = numbering.windows[best];
        for (int i = k - 1; i >= 0; --i) {
            out += static_cast<char>(i >= 8 ? at.high >> (8 * (i - 8)) : at.low >> (8 * i));
        }
        std::size_t w = best;
        for (int written = k; written < maxLength; ++written) {
            std::uint32_t n = count[w];
            unsigned char next = successors[first[w] + static_cast<std::uint32_t>(std::rand()) % n];
            out += static_cast<char>(next);
            at = slide(at, next, k);
            // A window that only ends the text has no successors: it gets a number beyond those counted.
            w = numbering.numberOf(at);
            if (w >= count.size()) break;
        }
    }
    std::cout << out << std::endl;
    return 0;
}
