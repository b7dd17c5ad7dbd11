// Building the random writer's model from a large text, at orders 1, 4 and 10, with the program's own
// buildModel on the library's Map and Vector, beside the same loop on std::map and std::vector.
//
// The text is generated: words drawn at random from a fixed list, so that it has the mix of repeated and
// rare windows of prose. Its size is KIV_BENCH_TEXT_BYTES (default 10 MB).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "markov.h"

namespace {

std::size_t textSize() {
    const char* setting = std::getenv("KIV_BENCH_TEXT_BYTES");
    if (setting != nullptr) {
        char* end = nullptr;
        unsigned long long bytes = std::strtoull(setting, &end, 10);
        if (end != setting && *end == '\0' && bytes > 0) return static_cast<std::size_t>(bytes);
    }
    return 10U * 1000U * 1000U;
}

const std::string& sourceText() {
    static const std::string text = [] {
        const std::vector<std::string> words = {
            "the",    "of",     "and",   "to",     "in",      "a",      "is",     "that",  "for",    "it",
            "as",     "was",    "with",  "be",     "by",      "on",     "not",    "he",    "this",   "are",
            "or",     "his",    "from",  "at",     "which",   "but",    "have",   "an",    "had",    "they",
            "you",    "were",   "their", "one",    "all",     "we",     "can",    "her",   "has",    "there",
            "been",   "if",     "more",  "when",   "will",    "would",  "who",    "so",    "no",     "river",
            "garden", "letter", "slowly", "window", "morning", "silver", "quiet",  "north", "harbour", "lamp"};
        const char* punctuation[] = {" ", " ", " ", " ", " ", " ", ", ", ". ", ".\n", "; "};
        std::string generated;
        std::size_t size = textSize();
        generated.reserve(size + 16);
        unsigned state = 20261221;
        auto next = [&state](unsigned bound) {
            state = state * 1664525U + 1013904223U;
            return (state >> 8) % bound;
        };
        while (generated.size() < size) {
            generated += words[next(static_cast<unsigned>(words.size()))];
            generated += punctuation[next(10)];
        }
        generated.resize(size);
        return generated;
    }();
    return text;
}

void libraryModel(benchmark::State& state) {
    const std::string& text = sourceText();
    int k = static_cast<int>(state.range(0));
    int keys = 0;
    for (auto _ : state) {
        std::istringstream input(text);
        MarkovModel model;
        buildModel(input, k, model);
        keys = model.size();
        benchmark::DoNotOptimize(keys);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["keys"] = keys;
}

// The same steps as buildModel: read k bytes, then for every further byte record it under the window
// and slide the window.
void standardModel(benchmark::State& state) {
    const std::string& text = sourceText();
    std::size_t k = static_cast<std::size_t>(state.range(0));
    std::size_t keys = 0;
    for (auto _ : state) {
        std::istringstream input(text);
        std::map<std::string, std::vector<char>> model;
        std::string window;
        char ch;
        for (std::size_t i = 0; i < k && input.get(ch); i++) window += ch;
        while (input.get(ch)) {
            model[window].push_back(ch);
            window.erase(0, 1);
            window += ch;
        }
        keys = model.size();
        benchmark::DoNotOptimize(keys);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["keys"] = static_cast<double>(keys);
}

}  // namespace

BENCHMARK(libraryModel)->Name("BuildModel/kiv Map<string, Vector<char>>")->Arg(1)->Arg(4)->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(standardModel)->Name("BuildModel/std::map<string, std::vector<char>>")->Arg(1)->Arg(4)->Arg(10)
    ->Unit(benchmark::kMillisecond);
