// HashSet against std::unordered_set: adding new elements (with growth) and lookups of which half hit,
// for strings and for ints.
#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "collections/hashset.h"
#include "workload.h"

namespace {

// T is deduced from the set and from the element, so the two must agree exactly; no conversion is
// made between them.
template <typename T>
void add(HashSet<T>& s, const T& x) {
    s.add(x);
}
template <typename T>
void add(std::unordered_set<T>& s, const T& x) {
    s.insert(x);
}
template <typename T>
bool has(const HashSet<T>& s, const T& x) {
    return s.contains(x);
}
template <typename T>
bool has(const std::unordered_set<T>& s, const T& x) {
    return s.count(x) != 0;
}

// The general template has no body, so an element type needs its own specialization before a
// benchmark can use it. Callers must name T, since it cannot be deduced from n.
template <typename T>
std::vector<T> elements(int n);
template <>
std::vector<std::string> elements<std::string>(int n) {
    return bench::randomWords(n);
}
template <>
std::vector<int> elements<int>(int n) {
    return bench::shuffledInts(n);
}

template <typename S, typename T>
void addNew(benchmark::State& state) {
    std::vector<T> xs = elements<T>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The set starts empty in every pass; one kept across passes would already hold the
        // elements and would time duplicates instead of growth.
        S s;
        for (const T& x : xs) add(s, x);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename S, typename T>
void contains(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    std::vector<T> xs = elements<T>(2 * n);
    S s;
    // Adds every second element, so with n = 1000 the set gets 1000 of the 2000 probes made below.
    // Exactly half of them hit only if the elements are distinct.
    for (int i = 0; i < n; ++i) add(s, xs[static_cast<std::size_t>(2 * i)]);
    for (auto _ : state) {
        int found = 0;
        // The bool counts as 1 or 0, so found is the number of hits, and handing it to
        // DoNotOptimize keeps the lookups from being dropped.
        for (const T& x : xs) found += has(s, x);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
}

}  // namespace

BENCHMARK(addNew<HashSet<std::string>, std::string>)->Name("HashSet add string/kiv")->Arg(1000)->Arg(100000);
BENCHMARK(addNew<std::unordered_set<std::string>, std::string>)->Name("HashSet add string/std")->Arg(1000)->Arg(100000);
BENCHMARK(addNew<HashSet<int>, int>)->Name("HashSet add int/kiv")->Arg(100000);
BENCHMARK(addNew<std::unordered_set<int>, int>)->Name("HashSet add int/std")->Arg(100000);
BENCHMARK(contains<HashSet<std::string>, std::string>)->Name("HashSet contains string/kiv")->Arg(1000)->Arg(100000);
BENCHMARK(contains<std::unordered_set<std::string>, std::string>)
    ->Name("HashSet contains string/std")
    ->Arg(1000)
    ->Arg(100000);
BENCHMARK(contains<HashSet<int>, int>)->Name("HashSet contains int/kiv")->Arg(100000);
BENCHMARK(contains<std::unordered_set<int>, int>)->Name("HashSet contains int/std")->Arg(100000);
