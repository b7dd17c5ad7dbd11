// Map and Set against std::map and std::set: inserting new keys, replacing values, lookups that hit and
// miss, the subscript operator on present keys, removal, in-order walks and deep copies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "collections/map.h"
#include "collections/set.h"
#include "workload.h"

namespace {

// Runs one set of benchmark templates over both the kiv and the standard containers. Small
// overloads, chosen by the container's type, turn each operation into that container's own call,
// so a benchmark body is written once and takes the container, and for maps the key type, as
// template arguments. Keys are random words or shuffled ints, made before the timed loop. The
// container is also filled there, except where filling it is the thing measured. The registrations
// at the end instantiate each body for both sides with the same sizes.
template <typename K, typename V>
void put(Map<K, V>& m, const K& k, const V& v) {
    m.put(k, v);
}
template <typename K, typename V>
void put(std::map<K, V>& m, const K& k, const V& v) {
    // A plain insert would leave the value of a present key as it was, and replaceValues would
    // then replace nothing.
    m.insert_or_assign(k, v);
}
template <typename K, typename V>
bool has(const Map<K, V>& m, const K& k) {
    return m.containsKey(k);
}
template <typename K, typename V>
bool has(const std::map<K, V>& m, const K& k) {
    // A std::map holds a key at most once, so count is 0 or 1.
    return m.count(k) != 0;
}
template <typename K, typename V>
void remove(Map<K, V>& m, const K& k) {
    m.remove(k);
}
template <typename K, typename V>
void remove(std::map<K, V>& m, const K& k) {
    m.erase(k);
}
template <typename T>
void add(Set<T>& s, const T& x) {
    s.add(x);
}
template <typename T>
void add(std::set<T>& s, const T& x) {
    s.insert(x);
}
// Shares its name with the map versions; the type of the first argument selects the overload.
template <typename T>
bool has(const Set<T>& s, const T& x) {
    return s.contains(x);
}
template <typename T>
bool has(const std::set<T>& s, const T& x) {
    return s.count(x) != 0;
}

// The kiv iterator yields a copy of the key; the standard one a reference to the stored pair.
template <typename V>
std::size_t keyLength(const Map<std::string, V>&, const typename Map<std::string, V>::iterator& it) {
    return (*it).size();
}
// The map argument is there only for its type: V cannot be deduced from a nested iterator type, so
// it has to come from the map itself.
template <typename V>
std::size_t keyLength(const std::map<std::string, V>&, const typename std::map<std::string, V>::iterator& it) {
    return it->first.size();
}

// Declared without a general definition, so only the key types specialised below can be used. Key
// does not appear among the parameters, so callers must name it, as in keys<int>(n).
template <typename Key>
std::vector<Key> keys(int n);
template <>
std::vector<std::string> keys<std::string>(int n) {
    return bench::randomWords(n);
}
template <>
std::vector<int> keys<int>(int n) {
    return bench::shuffledInts(n);
}

template <typename M, typename Key>
void insertKeys(benchmark::State& state) {
    std::vector<Key> ks = keys<Key>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Built and destroyed in every iteration, so tearing the map down is part of the time.
        M m;
        for (const Key& k : ks) put(m, k, 1);
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename M, typename Key>
void replaceValues(benchmark::State& state) {
    std::vector<Key> ks = keys<Key>(static_cast<int>(state.range(0)));
    M m;
    for (const Key& k : ks) put(m, k, 1);
    for (auto _ : state) {
        // Every key is already present, so the map keeps its size and only values are written: the
        // first iteration turns 1 into 2, later ones write 2 again.
        for (const Key& k : ks) put(m, k, 2);
    }
    benchmark::DoNotOptimize(m);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Half of the probes are present keys, half absent ones.
template <typename M, typename Key>
void lookups(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    // Twice as many keys as the map will hold, to leave as many over for the misses.
    std::vector<Key> ks = keys<Key>(2 * n);
    M m;
    // Puts the keys at even positions only. With n = 1000 there are 2000 keys, of which those at
    // 0, 2, up to 1998 go in.
    for (int i = 0; i < n; ++i) put(m, ks[static_cast<std::size_t>(2 * i)], 1);
    for (auto _ : state) {
        int found = 0;
        // Walks the keys in their own order, so hits and misses alternate.
        for (const Key& k : ks) found += has(m, k);
        benchmark::DoNotOptimize(found);
    }
    // Each iteration asks for all 2n keys, not just the n stored.
    state.SetItemsProcessed(state.iterations() * 2 * n);
}

template <typename M, typename Key>
void subscriptPresent(benchmark::State& state) {
    std::vector<Key> ks = keys<Key>(static_cast<int>(state.range(0)));
    M m;
    for (const Key& k : ks) put(m, k, 1);
    for (auto _ : state) {
        // The subscript would insert an absent key; all keys were put above, so this measures
        // finding an entry and changing it in place.
        for (const Key& k : ks) m[k] += 1;
    }
    benchmark::DoNotOptimize(m);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename M, typename Key>
void walkKeys(benchmark::State& state) {
    M m;
    for (const Key& k : keys<Key>(static_cast<int>(state.range(0)))) put(m, k, 1);
    for (auto _ : state) {
        std::size_t total = 0;
        // Written with explicit iterators because the two sides yield different things when
        // dereferenced; keyLength hides that difference.
        for (auto it = m.begin(); it != m.end(); ++it) total += keyLength(m, it);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename M, typename Key>
void copyMap(benchmark::State& state) {
    M m;
    for (const Key& k : keys<Key>(static_cast<int>(state.range(0)))) put(m, k, 1);
    for (auto _ : state) {
        // The copy is destroyed at the end of the iteration, so the time covers making and freeing
        // it.
        M copy(m);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every key removed, in another random order than they were put; the full map is copied before each run
// with the clock stopped.
template <typename M, typename Key>
void removeKeys(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    std::vector<Key> ks = keys<Key>(n);
    M full;
    for (const Key& k : ks) put(full, k, 1);
    std::vector<Key> order(ks.rbegin(), ks.rend());
    // A fixed start value, so both containers lose their keys in the same order.
    bench::Lcg random(99);
    // A Fisher-Yates shuffle from the back: with 4 keys, position 3 is swapped with one of 0 to 3,
    // then 2 with one of 0 to 2, then 1 with 0 or 1. Fewer than two keys need no step.
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[random.below(static_cast<std::uint32_t>(i))]);
    for (auto _ : state) {
        // The removals empty the map, so each iteration needs a full one; copying it must not
        // count as removal time. The clock runs again before the first remove.
        state.PauseTiming();
        M m(full);
        state.ResumeTiming();
        for (const Key& k : order) remove(m, k);
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename S>
void setAdd(benchmark::State& state) {
    std::vector<std::string> ws = bench::randomWords(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Starts empty each time; otherwise every iteration after the first would only add words
        // already present.
        S s;
        for (const std::string& w : ws) add(s, w);
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename S>
void setContains(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    std::vector<std::string> ws = bench::randomWords(2 * n);
    S s;
    // As in lookups, only the words at even positions are stored, so those at odd positions serve
    // as the misses.
    for (int i = 0; i < n; ++i) add(s, ws[static_cast<std::size_t>(2 * i)]);
    for (auto _ : state) {
        int found = 0;
        for (const std::string& w : ws) found += has(s, w);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * 2 * n);
}

template <typename S>
void setWalk(benchmark::State& state) {
    S s;
    // The temporary vector lives until this loop ends, so w stays valid throughout.
    for (const std::string& w : bench::randomWords(static_cast<int>(state.range(0)))) add(s, w);
    for (auto _ : state) {
        std::size_t total = 0;
        // A const reference binds to a stored word as well as to a temporary, so one loop serves
        // both kinds of set.
        for (const std::string& w : s) total += w.size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

using KivStrings = Map<std::string, int>;
using StdStrings = std::map<std::string, int>;
using KivInts = Map<int, int>;
using StdInts = std::map<int, int>;

}  // namespace

// Each Arg is a separate run, with its value as state.range(0): here 1000 and then 100000 keys.
BENCHMARK(insertKeys<KivStrings, std::string>)->Name("Map put new string/kiv")->Arg(1000)->Arg(100000);
BENCHMARK(insertKeys<StdStrings, std::string>)->Name("Map put new string/std")->Arg(1000)->Arg(100000);
BENCHMARK(insertKeys<KivInts, int>)->Name("Map put new int/kiv")->Arg(100000);
BENCHMARK(insertKeys<StdInts, int>)->Name("Map put new int/std")->Arg(100000);
BENCHMARK(replaceValues<KivStrings, std::string>)->Name("Map put existing string/kiv")->Arg(100000);
BENCHMARK(replaceValues<StdStrings, std::string>)->Name("Map put existing string/std")->Arg(100000);
BENCHMARK(lookups<KivStrings, std::string>)->Name("Map containsKey string/kiv")->Arg(1000)->Arg(100000);
BENCHMARK(lookups<StdStrings, std::string>)->Name("Map containsKey string/std")->Arg(1000)->Arg(100000);
BENCHMARK(lookups<KivInts, int>)->Name("Map containsKey int/kiv")->Arg(100000);
BENCHMARK(lookups<StdInts, int>)->Name("Map containsKey int/std")->Arg(100000);
BENCHMARK(subscriptPresent<KivStrings, std::string>)->Name("Map operator[] string/kiv")->Arg(100000);
BENCHMARK(subscriptPresent<StdStrings, std::string>)->Name("Map operator[] string/std")->Arg(100000);
BENCHMARK(removeKeys<KivStrings, std::string>)->Name("Map remove string/kiv")->Arg(1000)->Arg(100000);
BENCHMARK(removeKeys<StdStrings, std::string>)->Name("Map remove string/std")->Arg(1000)->Arg(100000);
BENCHMARK(removeKeys<KivInts, int>)->Name("Map remove int/kiv")->Arg(100000);
BENCHMARK(removeKeys<StdInts, int>)->Name("Map remove int/std")->Arg(100000);
BENCHMARK(walkKeys<KivStrings, std::string>)->Name("Map iterate string/kiv")->Arg(100000);
BENCHMARK(walkKeys<StdStrings, std::string>)->Name("Map iterate string/std")->Arg(100000);
BENCHMARK(copyMap<KivStrings, std::string>)->Name("Map copy string/kiv")->Arg(100000);
BENCHMARK(copyMap<StdStrings, std::string>)->Name("Map copy string/std")->Arg(100000);
BENCHMARK(setAdd<Set<std::string>>)->Name("Set add/kiv")->Arg(100000);
BENCHMARK(setAdd<std::set<std::string>>)->Name("Set add/std")->Arg(100000);
BENCHMARK(setContains<Set<std::string>>)->Name("Set contains/kiv")->Arg(100000);
BENCHMARK(setContains<std::set<std::string>>)->Name("Set contains/std")->Arg(100000);
BENCHMARK(setWalk<Set<std::string>>)->Name("Set iterate/kiv")->Arg(100000);
BENCHMARK(setWalk<std::set<std::string>>)->Name("Set iterate/std")->Arg(100000);
