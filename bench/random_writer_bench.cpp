// Building the random writer's model from a large text, at orders 1, 4 and 10, with the program's own
// buildModel on the library's Map and Vector, beside the same loop on std::map and std::vector.
//
// The text is the benchmarks' generated prose (workload.h), of KIV_BENCH_TEXT_BYTES bytes (default 10 MB).
// On the 10 MB text the model the library built must also write, from a fixed seed, the text recorded in
// expected/random-writer-<order>.txt (written by the program before its model was made faster), or the
// benchmark fails.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/random.h"
#include "markov.h"
#include "workload.h"

namespace {

constexpr std::size_t recordedTextBytes = 10U * 1000U * 1000U;
constexpr int recordedSeed = 2026;

// What generateText writes from the model with the recorded seed.
std::string generatedText(int k, MarkovModel& model) {
    std::ostringstream written;
    std::streambuf* standardOutput = std::cout.rdbuf(written.rdbuf());
    seedRandom(recordedSeed);
    generateText(k, model);
    std::cout.rdbuf(standardOutput);
    return written.str();
}

std::string recordedText(int k) {
    std::ifstream in(KIV_BENCH_EXPECTED_DIR "/random-writer-" + std::to_string(k) + ".txt", std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

const std::string& sourceText() {
    static const std::string text = bench::proseText(bench::textSizeFromEnvironment());
    return text;
}

void libraryModel(benchmark::State& state) {
    const std::string& text = sourceText();
    int k = static_cast<int>(state.range(0));
    int keys = 0;
    std::string generated;
    for (auto _ : state) {
        std::istringstream input(text);
        MarkovModel model;
        buildModel(input, k, model);
        keys = model.size();
        benchmark::DoNotOptimize(keys);
        state.PauseTiming();
        if (generated.empty() && text.size() == recordedTextBytes) generated = generatedText(k, model);
        state.ResumeTiming();
    }
    if (!generated.empty() && generated != recordedText(k)) {
        state.SkipWithError("the model writes otherwise than recorded in bench/expected");
        return;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["keys"] = keys;
}

// The same steps as buildModel, reading the bytes and sliding the window the same way: read k bytes, then
// for every further byte record it under the window and slide the window.
void standardModel(benchmark::State& state) {
    const std::string& text = sourceText();
    std::size_t k = static_cast<std::size_t>(state.range(0));
    std::size_t keys = 0;
    for (auto _ : state) {
        std::istringstream input(text);
        std::streambuf& source = *input.rdbuf();
        std::map<std::string, std::vector<char>> model;
        std::string window;
        int c = 0;
        for (std::size_t i = 0; i < k && (c = source.sbumpc()) != EOF; i++) window += static_cast<char>(c);
        while ((c = source.sbumpc()) != EOF) {
            model[window].push_back(static_cast<char>(c));
            std::copy(window.begin() + 1, window.end(), window.begin());
            window.back() = static_cast<char>(c);
        }
        keys = model.size();
        benchmark::DoNotOptimize(keys);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["keys"] = static_cast<double>(keys);
}

}  // namespace

BENCHMARK(libraryModel)
    ->Name("BuildModel/kiv Map<string, Vector<char>>")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(standardModel)
    ->Name("BuildModel/std::map<string, std::vector<char>>")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond);
