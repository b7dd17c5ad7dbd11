// PriorityQueue against std::priority_queue of (priority, value) pairs ordered smallest first: n values
// with random priorities (many of them equal) enqueued, then all dequeued.
#include <benchmark/benchmark.h>

#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "collections/priorityqueue.h"
#include "workload.h"

namespace {

using StdQueue = std::priority_queue<std::pair<double, int>, std::vector<std::pair<double, int>>, std::greater<>>;

void enqueue(PriorityQueue<int>& q, int value, double priority) {
    q.enqueue(value, priority);
}
// The priority goes first in the pair because pairs compare by their first member. Equal
// priorities fall back on the smaller value, and as fillAndDrain enqueues 0, 1, 2 and so on, that
// is the order they were put in.
void enqueue(StdQueue& q, int value, double priority) {
    q.emplace(priority, value);
}
int dequeue(PriorityQueue<int>& q) {
    return q.dequeue();
}
int dequeue(StdQueue& q) {
    // Read before the pop, which returns nothing.
    int value = q.top().second;
    q.pop();
    return value;
}
bool isEmpty(const PriorityQueue<int>& q) {
    return q.isEmpty();
}
bool isEmpty(const StdQueue& q) {
    return q.empty();
}

template <typename Q>
void fillAndDrain(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    std::vector<double> priorities;
    bench::Lcg random(2026);
    // Draws from about n / 4 different priorities to force ties: for n = 1000 the bound is 251, so
    // about four values share each.
    for (int i = 0; i < n; ++i)
        priorities.push_back(static_cast<double>(random.below(static_cast<std::uint32_t>(n / 4 + 1))));
    for (auto _ : state) {
        Q q;
        for (int i = 0; i < n; ++i) enqueue(q, i, priorities[static_cast<std::size_t>(i)]);
        // Needs more than 32 bits: the values 0 to 99999 add up to 4999950000.
        long long sum = 0;
        while (!isEmpty(q)) sum += dequeue(q);
        benchmark::DoNotOptimize(sum);
    }
    // One item is an enqueue together with its dequeue.
    state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK(fillAndDrain<PriorityQueue<int>>)->Name("PriorityQueue fill and drain/kiv")->Arg(1000)->Arg(100000);
BENCHMARK(fillAndDrain<StdQueue>)->Name("PriorityQueue fill and drain/std")->Arg(1000)->Arg(100000);
