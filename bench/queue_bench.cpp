// Queue against std::queue: filling and draining (with growth), a steady stream through a short queue,
// and the word-ladder search's pattern of queued ladders, each a copy of the one dequeued plus a word.
#include <benchmark/benchmark.h>

#include <queue>
#include <string>
#include <vector>

#include "collections/queue.h"
#include "collections/vector.h"
#include "workload.h"

namespace {

// Runs the same three workloads over the kiv Queue and std::queue. The overloads here give both
// the same put and take, and give the two vector types the same add and last, so each workload is
// a single template. Elements are moved in and out where the wrappers allow it, which leaves the
// copies made in ladders as the ones meant to be measured.
template <typename T>
void put(Queue<T>& q, T x) {
    q.enqueue(std::move(x));
}
template <typename T>
void put(std::queue<T>& q, T x) {
    q.push(std::move(x));
}
template <typename T>
T take(Queue<T>& q) {
    return q.dequeue();
}
template <typename T>
T take(std::queue<T>& q) {
    // Moved out before the pop, which destroys the front element. The queue must not be empty.
    T x = std::move(q.front());
    q.pop();
    return x;
}
template <typename T>
void add(Vector<T>& v, const T& x) {
    v.add(x);
}
template <typename T>
void add(std::vector<T>& v, const T& x) {
    v.push_back(x);
}
// The vector must hold at least one element.
template <typename T>
const T& last(const Vector<T>& v) {
    return v[v.size() - 1];
}
template <typename T>
const T& last(const std::vector<T>& v) {
    return v.back();
}

template <typename Q>
void fillAndDrain(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // A new queue per iteration, so its growth from empty is timed each time.
        Q q;
        for (int i = 0; i < n; ++i) put(q, i);
        long long sum = 0;
        for (int i = 0; i < n; ++i) sum += take(q);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

template <typename Q>
void steadyStream(benchmark::State& state) {
    Q q;
    // Five elements stay queued throughout: each iteration goes up to six and back to five.
    for (int i = 0; i < 5; ++i) put(q, i);
    long long sum = 0;
    for (auto _ : state) {
        put(q, 1);
        sum += take(q);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}

// Breadth-first growth: every dequeued ladder of words is copied twice, each copy one word longer.
template <typename Q, typename Ladder>
void ladders(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    std::vector<std::string> words = bench::randomWords(64);
    for (auto _ : state) {
        Q q;
        Ladder first;
        add(first, words[0]);
        put(q, first);
        // made counts the ladders queued and advances in the inner loop. For n = 10000 there are
        // 5000 takes and 10000 puts, so 5001 ladders remain with the first one. Each take is
        // followed by two puts, so the queue never runs empty.
        for (int made = 0; made < n;) {
            Ladder ladder = take(q);
            for (int i = 0; i < 2; ++i, ++made) {
                // A copy, not a move, because the dequeued ladder is needed for the second round
                // and for last below.
                Ladder longer = ladder;
                // Cycles through the 64 words: made = 70 picks the word at 6.
                add(longer, words[static_cast<std::size_t>(made) % words.size()]);
                put(q, std::move(longer));
            }
            benchmark::DoNotOptimize(last(ladder));
        }
        benchmark::DoNotOptimize(q);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

// Two sizes, to show a short queue beside one that has grown large.
BENCHMARK(fillAndDrain<Queue<int>>)->Name("Queue fill and drain/kiv")->Arg(1000)->Arg(100000);
BENCHMARK(fillAndDrain<std::queue<int>>)->Name("Queue fill and drain/std")->Arg(1000)->Arg(100000);
BENCHMARK(steadyStream<Queue<int>>)->Name("Queue enqueue+dequeue/kiv");
BENCHMARK(steadyStream<std::queue<int>>)->Name("Queue enqueue+dequeue/std");
BENCHMARK(ladders<Queue<Vector<std::string>>, Vector<std::string>>)->Name("Queue of ladders/kiv")->Arg(10000);
BENCHMARK(ladders<std::queue<std::vector<std::string>>, std::vector<std::string>>)
    ->Name("Queue of ladders/std")
    ->Arg(10000);
