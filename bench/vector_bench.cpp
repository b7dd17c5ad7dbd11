// Vector against std::vector: appending (with growth), indexed reads, deep copies, front insertion, the
// walk with iterators, and sorting (Vector::sort beside std::sort).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "collections/vector.h"
#include "workload.h"

namespace {

// The overloads from here to sizeOf give both containers one set of calls, so each benchmark body
// is written once and instantiated for either type.
template <typename T>
void add(Vector<T>& v, const T& x) {
    v.add(x);
}
template <typename T>
void add(std::vector<T>& v, const T& x) {
    v.push_back(x);
}
template <typename T>
void insertFront(Vector<T>& v, const T& x) {
    v.insert(0, x);
}
template <typename T>
void insertFront(std::vector<T>& v, const T& x) {
    v.insert(v.begin(), x);
}
template <typename T>
void sortAll(Vector<T>& v) {
    v.sort();
}
template <typename T>
void sortAll(std::vector<T>& v) {
    std::sort(v.begin(), v.end());
}
// Returning int for both containers lets indexedRead compare the size with its int index without a
// signed/unsigned mismatch.
template <typename T>
int sizeOf(const Vector<T>& v) {
    return v.size();
}
template <typename T>
int sizeOf(const std::vector<T>& v) {
    return static_cast<int>(v.size());
}

template <typename Container>
void appendInts(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A new container in every iteration makes each one pay for growth from empty; its
        // destruction at the end of the body is timed too.
        Container v;
        for (int i = 0; i < n; ++i) add(v, i);
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Container>
void appendStrings(benchmark::State& state) {
    // The words are generated before the timed loop, and the default seed gives both containers
    // the same ones.
    std::vector<std::string> words = bench::randomWords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Container v;
        for (const std::string& w : words) add(v, w);
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename Container>
void indexedRead(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    Container v;
    for (int i = 0; i < n; ++i) add(v, i);
    // Indexing through a const reference selects the const operator[]. The loop condition also
    // calls sizeOf for every element, so that call is part of the measured cost.
    const Container& read = v;
    for (auto _ : state) {
        // The sum needs more than 32 bits: for n = 100000 it is 4999950000.
        long long sum = 0;
        for (int i = 0; i < sizeOf(read); ++i) sum += read[i];
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Container>
void iterate(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    Container v;
    for (int i = 0; i < n; ++i) add(v, i);
    for (auto _ : state) {
        long long sum = 0;
        for (int x : v) sum += x;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Container>
void copyStrings(benchmark::State& state) {
    Container v;
    for (const std::string& w : bench::randomWords(static_cast<int>(state.range(0)))) add(v, w);
    for (auto _ : state) {
        // The source v is built once outside the loop, so an iteration times one copy construction
        // and the destruction of that copy.
        Container copy(v);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename Container>
void insertAtFront(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Container v;
        // Each insertion goes before all earlier elements, leaving the values in descending order.
        // In std::vector insertion i shifts i elements, so n = 1000 means 499500 shifts in total,
        // and the work grows with the square of n.
        for (int i = 0; i < n; ++i) insertFront(v, i);
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The same shuffled elements sorted each run; the unsorted copy is made with the clock stopped.
template <typename Container, typename T>
void sortShuffled(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    Container unsorted;
    // The branch not taken must be discarded at compile time, since adding a string to a container
    // of int would not compile. T therefore has to match the container's element type.
    if constexpr (std::is_same_v<T, int>) {
        for (int x : bench::shuffledInts(n)) add(unsorted, x);
    } else {
        for (const std::string& w : bench::randomWords(n)) add(unsorted, w);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Sorting works in place, so without a new copy every iteration after the first would be
        // handed already sorted data.
        Container v(unsorted);
        state.ResumeTiming();
        sortAll(v);
        benchmark::DoNotOptimize(v);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

// Google Benchmark appends the argument to the name, giving "Vector add int/kiv/1000". The report
// tool removes the part that begins with kiv or std and pairs what is left, here "Vector add int
// 1000", so the two names of a pair must otherwise be identical.
BENCHMARK(appendInts<Vector<int>>)->Name("Vector add int/kiv")->Arg(1000)->Arg(100000);
BENCHMARK(appendInts<std::vector<int>>)->Name("Vector add int/std")->Arg(1000)->Arg(100000);
BENCHMARK(appendStrings<Vector<std::string>>)->Name("Vector add string/kiv")->Arg(1000)->Arg(100000);
BENCHMARK(appendStrings<std::vector<std::string>>)->Name("Vector add string/std")->Arg(1000)->Arg(100000);
BENCHMARK(indexedRead<Vector<int>>)->Name("Vector operator[]/kiv")->Arg(100000);
BENCHMARK(indexedRead<std::vector<int>>)->Name("Vector operator[]/std")->Arg(100000);
BENCHMARK(iterate<Vector<int>>)->Name("Vector iterate/kiv")->Arg(100000);
BENCHMARK(iterate<std::vector<int>>)->Name("Vector iterate/std")->Arg(100000);
// With 8 elements the fixed cost of a copy, such as allocating the storage, weighs far more per
// element than with 10000.
BENCHMARK(copyStrings<Vector<std::string>>)->Name("Vector copy string/kiv")->Arg(8)->Arg(10000);
BENCHMARK(copyStrings<std::vector<std::string>>)->Name("Vector copy string/std")->Arg(8)->Arg(10000);
BENCHMARK(insertAtFront<Vector<int>>)->Name("Vector insert(0)/kiv")->Arg(1000);
BENCHMARK(insertAtFront<std::vector<int>>)->Name("Vector insert(0)/std")->Arg(1000);
// The second template argument picks the input: int takes shuffledInts, std::string takes
// randomWords.
BENCHMARK(sortShuffled<Vector<int>, int>)->Name("Vector sort int/kiv")->Arg(100000);
BENCHMARK(sortShuffled<std::vector<int>, int>)->Name("Vector sort int/std")->Arg(100000);
BENCHMARK(sortShuffled<Vector<std::string>, std::string>)->Name("Vector sort string/kiv")->Arg(100000);
BENCHMARK(sortShuffled<std::vector<std::string>, std::string>)->Name("Vector sort string/std")->Arg(100000);
