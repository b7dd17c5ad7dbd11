// HashMap against std::unordered_map with string keys, as the library's own tables use it: inserting
// new keys (with growth), replacing values, lookups that hit and miss, and removal.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "collections/hashmap.h"
#include "workload.h"

namespace {

using Kiv = HashMap<std::string, std::string>;
using Std = std::unordered_map<std::string, std::string>;

// These overloads give both maps one calling form, so each benchmark template below is written
// once and the type M picks the overload.
void put(Kiv& m, const std::string& k, const std::string& v) {
    m.put(k, v);
}
void put(Std& m, const std::string& k, const std::string& v) {
    // Replaces the value of a key that is already there, which replaceValues relies on; a plain
    // insert would leave the old "v" in place.
    m.insert_or_assign(k, v);
}
std::string get(const Kiv& m, const std::string& k) {
    return m.get(k);
}
// Looks up with find because operator[] would insert a missing key and cannot be called on a const
// map. A miss gives an empty string, and a hit returns a copy, so the time of a lookup includes
// copying the value.
std::string get(const Std& m, const std::string& k) {
    auto found = m.find(k);
    return found == m.end() ? std::string() : found->second;
}
void remove(Kiv& m, const std::string& k) {
    m.remove(k);
}
void remove(Std& m, const std::string& k) {
    m.erase(k);
}

template <typename M>
void insertKeys(benchmark::State& state) {
    std::vector<std::string> ks = bench::randomWords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new map in every pass makes the table grow from empty each time; its destruction falls
        // inside the timed loop as well.
        M m;
        for (const std::string& k : ks) put(m, k, "v");
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename M>
void replaceValues(benchmark::State& state) {
    std::vector<std::string> ks = bench::randomWords(static_cast<int>(state.range(0)));
    M m;
    // Filled before the timed loop, so every put that is timed finds its key present and adds no
    // entry.
    for (const std::string& k : ks) put(m, k, "v");
    for (auto _ : state) {
        for (const std::string& k : ks) put(m, k, "w");
    }
    benchmark::DoNotOptimize(m);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Half of the probes are present keys, half absent ones.
template <typename M>
void lookups(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    std::vector<std::string> ks = bench::randomWords(2 * n);
    M m;
    // Takes the words at even positions only: for n = 1000, positions 0, 2, up to 1998 of 2000
    // words. The odd ones miss as long as the words are distinct.
    for (int i = 0; i < n; ++i) put(m, ks[static_cast<std::size_t>(2 * i)], "value");
    for (auto _ : state) {
        std::size_t total = 0;
        // Adding up the sizes makes use of every result: a hit adds 5, the length of "value", and
        // a miss should add 0.
        for (const std::string& k : ks) total += get(m, k).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
}

template <typename M>
void insertThenRemove(benchmark::State& state) {
    std::vector<std::string> ks = bench::randomWords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        M m;
        for (const std::string& k : ks) put(m, k, "v");
        for (const std::string& k : ks) remove(m, k);
        benchmark::DoNotOptimize(m);
    }
    // One item is a put together with the removal of the same key, so n keys count as n items
    // although 2n calls are made.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(insertKeys<Kiv>)->Name("HashMap put new/kiv")->Arg(1000)->Arg(100000);
BENCHMARK(insertKeys<Std>)->Name("HashMap put new/std")->Arg(1000)->Arg(100000);
BENCHMARK(replaceValues<Kiv>)->Name("HashMap put existing/kiv")->Arg(100000);
BENCHMARK(replaceValues<Std>)->Name("HashMap put existing/std")->Arg(100000);
BENCHMARK(lookups<Kiv>)->Name("HashMap get/kiv")->Arg(1000)->Arg(100000);
BENCHMARK(lookups<Std>)->Name("HashMap get/std")->Arg(1000)->Arg(100000);
BENCHMARK(insertThenRemove<Kiv>)->Name("HashMap put and remove/kiv")->Arg(100000);
BENCHMARK(insertThenRemove<Std>)->Name("HashMap put and remove/std")->Arg(100000);
