// Lexicon against std::unordered_set and std::set on the bundled dictionary: loading it, membership of
// dictionary words and of near misses (a word with one letter changed, as the ladder search asks), prefix
// tests, added words, and walking every word. Loading the binary word graph is also set beside loading
// the same words from a plain word list.
//
// The dictionary is read from EnglishWords.dat in the working directory (build/bin).
#include <benchmark/benchmark.h>

#include <fstream>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "collections/lexicon.h"
#include "workload.h"

namespace {

// Times Lexicon beside the standard sets, with both sides holding the same words. The words come
// out of the binary dictionary once per process, and the plain list file, the probes and the
// standard containers are all filled from that one copy. Each benchmark prepares its input before
// the loop over state, which is the timed part; only the loading and adding benchmarks build their
// container inside it, since that is the work measured. Results go to DoNotOptimize so that the
// compiler cannot drop the work.
const char* const dictionaryFile = "EnglishWords.dat";

// The lambda runs on the first call only; later calls return the same vector. The Lexicon it reads
// from is destroyed once its words are copied out.
const std::vector<std::string>& dictionaryWords() {
    static const std::vector<std::string> words = [] {
        Lexicon lexicon(dictionaryFile);
        std::vector<std::string> all;
        for (const std::string& word : lexicon) all.push_back(word);
        return all;
    }();
    return words;
}

// The words as a plain list, one a line, next to the binary file.
const std::string& wordListFile() {
    // Written once per process, on the first call. The stream is a local of the lambda, so it is
    // flushed and closed before the name reaches a caller that opens the file.
    static const std::string name = [] {
        std::string file = "EnglishWords.bench.txt";
        std::ofstream out(file, std::ios::binary);
        for (const std::string& word : dictionaryWords()) out << word << '\n';
        return file;
    }();
    return name;
}

// Every tenth word, and the same word with one letter changed: mostly not words, as in a ladder search.
std::vector<std::string> probes() {
    std::vector<std::string> result;
    // The fixed start value gives every call the same probes, so Lexicon and the standard sets are
    // asked the same questions.
    bench::Lcg random(7);
    const std::vector<std::string>& words = dictionaryWords();
    // Takes positions 0, 10, 20 and so on, two probes each: 25 words would give 6 probes.
    for (std::size_t i = 0; i < words.size(); i += 10) {
        result.push_back(words[i]);
        std::string changed = words[i];
        // Needs a non-empty word. The drawn letter can equal the one it replaces, and then the
        // probe is still a word.
        changed[random.below(static_cast<std::uint32_t>(changed.size()))] = static_cast<char>('a' + random.below(26));
        result.push_back(changed);
    }
    return result;
}

// Each iteration loads and destroys a whole Lexicon, so both costs are in the time.
void loadBinary(benchmark::State& state) {
    int edges = 0;
    for (auto _ : state) {
        Lexicon lexicon(dictionaryFile);
        benchmark::DoNotOptimize(lexicon.size());
    }
    {
        std::ifstream in(dictionaryFile, std::ios::binary | std::ios::ate);
        // The stream was opened at its end, so tellg is the file's length in bytes.
        edges = static_cast<int>(in.tellg() / static_cast<std::streamoff>(sizeof(Lexicon::Edge)));
    }
    // Asked for after the loop, so a first call that has to read the dictionary does not count as
    // loading time.
    state.counters["words"] = static_cast<double>(dictionaryWords().size());
    state.counters["bytes/edge"] = sizeof(Lexicon::Edge);
    benchmark::DoNotOptimize(edges);
}

void loadWordList(benchmark::State& state) {
    // Fetched before the loop, because the first call writes the file and that must stay out of
    // the time.
    const std::string& file = wordListFile();
    for (auto _ : state) {
        Lexicon lexicon(file);
        benchmark::DoNotOptimize(lexicon.size());
    }
    state.counters["words"] = static_cast<double>(dictionaryWords().size());
}

// Opening the file and splitting it into lines are timed along with the inserts. No buckets are
// reserved, so the rehashing as the set grows is included too.
void loadUnorderedSet(benchmark::State& state) {
    const std::string& file = wordListFile();
    for (auto _ : state) {
        std::ifstream in(file);
        std::unordered_set<std::string> words;
        std::string line;
        while (std::getline(in, line)) words.insert(line);
        benchmark::DoNotOptimize(words.size());
    }
}

void containsLexicon(benchmark::State& state) {
    Lexicon lexicon(dictionaryFile);
    std::vector<std::string> ps = probes();
    for (auto _ : state) {
        int found = 0;
        // The bool adds 0 or 1, so found counts the probes that are words.
        for (const std::string& p : ps) found += lexicon.contains(p);
        benchmark::DoNotOptimize(found);
    }
    // One item is one probe, which makes the reported rate lookups per second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ps.size()));
}

// S is a std::set or a std::unordered_set of strings; count gives 0 or 1 for both.
template <typename S>
void containsStandard(benchmark::State& state) {
    S words(dictionaryWords().begin(), dictionaryWords().end());
    std::vector<std::string> ps = probes();
    for (auto _ : state) {
        int found = 0;
        for (const std::string& p : ps) found += static_cast<int>(words.count(p));
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ps.size()));
}

void prefixLexicon(benchmark::State& state) {
    Lexicon lexicon(dictionaryFile);
    std::vector<std::string> ps = probes();
    // Keeps half the letters plus one: 8 letters become 5, and 1 stays 1. A prefix from a changed
    // word differs from the real one only if the change fell in the part kept.
    for (std::string& p : ps) p.resize(p.size() / 2 + 1);
    for (auto _ : state) {
        int found = 0;
        for (const std::string& p : ps) found += lexicon.containsPrefix(p);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ps.size()));
}

void prefixSet(benchmark::State& state) {
    std::set<std::string> words(dictionaryWords().begin(), dictionaryWords().end());
    std::vector<std::string> ps = probes();
    for (std::string& p : ps) p.resize(p.size() / 2 + 1);
    for (auto _ : state) {
        int found = 0;
        for (const std::string& p : ps) {
            // Words that start with p stand together in sorted order, beginning at the first word
            // not less than p, so checking that one word is enough. With cap, card and cat, the
            // prefix car lands on card and matches. The test against end must come first, as p may
            // sort after every word.
            auto at = words.lower_bound(p);
            found += at != words.end() && at->compare(0, p.size(), p) == 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ps.size()));
}

// The ladder search's visited words: an empty lexicon that words are added to and asked about.
void addedLexicon(benchmark::State& state) {
    std::vector<std::string> ws = bench::randomWords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new lexicon each time, so the words are really added in every iteration.
        Lexicon seen;
        for (const std::string& w : ws) {
            // A new word costs a test and an add, a repeated one only the test.
            if (!seen.contains(w)) seen.add(w);
        }
        benchmark::DoNotOptimize(seen.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename S>
void addedStandard(benchmark::State& state) {
    std::vector<std::string> ws = bench::randomWords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        S seen;
        for (const std::string& w : ws) {
            // insert would refuse a duplicate by itself; the separate count keeps the steps the
            // same as in addedLexicon.
            if (seen.count(w) == 0) seen.insert(w);
        }
        benchmark::DoNotOptimize(seen.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void walkLexicon(benchmark::State& state) {
    Lexicon lexicon(dictionaryFile);
    for (auto _ : state) {
        std::size_t total = 0;
        // Adding up the lengths makes the walk use every word it visits.
        for (const std::string& word : lexicon) total += word.size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * lexicon.size());
}

void walkSet(benchmark::State& state) {
    std::set<std::string> words(dictionaryWords().begin(), dictionaryWords().end());
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& word : words) total += word.size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words.size()));
}

}  // namespace

// The part of a name before the slash is shared by the benchmarks to be compared, the part after
// it tells the contenders apart.
BENCHMARK(loadBinary)->Name("Lexicon load dictionary/kiv word graph file")->Unit(benchmark::kMillisecond);
BENCHMARK(loadWordList)->Name("Lexicon load dictionary/baseline kiv from a word list")->Unit(benchmark::kMillisecond);
BENCHMARK(loadUnorderedSet)
    ->Name("Lexicon load dictionary/std::unordered_set from a word list")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(containsLexicon)->Name("Lexicon contains/kiv");
BENCHMARK(containsStandard<std::unordered_set<std::string>>)->Name("Lexicon contains/std::unordered_set");
BENCHMARK(containsStandard<std::set<std::string>>)->Name("Lexicon contains/std::set");
BENCHMARK(prefixLexicon)->Name("Lexicon containsPrefix/kiv");
BENCHMARK(prefixSet)->Name("Lexicon containsPrefix/std::set lower_bound");
// The argument arrives as state.range(0), here the number of words asked for.
BENCHMARK(addedLexicon)->Name("Lexicon add and contains/kiv")->Arg(10000);
BENCHMARK(addedStandard<std::unordered_set<std::string>>)
    ->Name("Lexicon add and contains/std::unordered_set")
    ->Arg(10000);
BENCHMARK(addedStandard<std::set<std::string>>)->Name("Lexicon add and contains/std::set")->Arg(10000);
BENCHMARK(walkLexicon)->Name("Lexicon iterate/kiv");
BENCHMARK(walkSet)->Name("Lexicon iterate/std::set");
