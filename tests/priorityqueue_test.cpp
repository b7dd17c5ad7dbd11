/*
 * Exercises a priority queue through its public calls alone: error messages, order of departure,
 * equality, copying and moving. Small hand-written cases pin down single rules, while a longer run
 * mixes enqueues and dequeues and compares each result with a plain vector kept alongside. Where
 * the whole order matters, a test empties the queue through one shared helper and compares the
 * values as a list.
 */
#include "collections/priorityqueue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "support/error_of.h"
#include "support/lifetime_counter.h"

namespace {

// Takes the queue by value, so the caller's queue keeps its entries while the copy is emptied.
template <typename T>
std::vector<T> drain(PriorityQueue<T> q) {
    std::vector<T> out;
    while (!q.isEmpty()) out.push_back(q.dequeue());
    return out;
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the fixture needs a name other
// than PriorityQueue.
class PriorityQueueLifetime : public LifetimeTest {};

}  // namespace

TEST(PriorityQueue, EveryBadUseRaisesItsMessageAndLeavesTheQueueAsItWas) {
    struct Case {
        const char* use;
        std::function<void(PriorityQueue<std::string>&)> action;
        std::string message;
    };
    const Case cases[] = {
        {"dequeue", [](PriorityQueue<std::string>& q) { q.dequeue(); },
         "dequeue: Attempting to dequeue an empty priority queue"},
        {"peek", [](PriorityQueue<std::string>& q) { q.peek(); },
         "peek: Attempting to peek at an empty priority queue"},
        {"peekPriority", [](PriorityQueue<std::string>& q) { q.peekPriority(); },
         "peekPriority: Attempting to peek at an empty priority queue"},
        {"enqueue NaN", [](PriorityQueue<std::string>& q) { q.enqueue("x", std::nan("")); },
         "enqueue: the priority must be a number, not NaN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        PriorityQueue<std::string> q;
        EXPECT_EQ(errorOf([&] { c.action(q); }), c.message);
        EXPECT_TRUE(q.isEmpty());
    }
    // The loop shows only that an empty queue stays empty; here a refused enqueue must also leave
    // an existing entry alone.
    PriorityQueue<std::string> one;
    one.enqueue("a", 1);
    EXPECT_EQ(errorOf([&] { one.enqueue("b", std::nan("")); }), "enqueue: the priority must be a number, not NaN");
    EXPECT_EQ(drain(one), (std::vector<std::string>{"a"}));
}

TEST(PriorityQueue, TheSmallestPriorityLeavesFirstAndTiesInTheOrderTheyCameIn) {
    PriorityQueue<std::string> q;
    q.enqueue("wash up", 3);
    q.enqueue("fire!", 1);
    q.enqueue("post", 2);
    q.enqueue("call mum", 1);
    // Infinite priorities are accepted and sort like other numbers; only NaN, which has no order,
    // is refused.
    q.enqueue("nap", -INFINITY);
    q.enqueue("tax", 2);
    q.enqueue("someday", INFINITY);
    q.enqueue("pay rent", 1);
    EXPECT_EQ(q.size(), 8);
    EXPECT_EQ(q.peek(), "nap");
    EXPECT_EQ(q.peekPriority(), -INFINITY);
    EXPECT_EQ(q.dequeue(), "nap");
    EXPECT_EQ(q.peekPriority(), 1);
    EXPECT_EQ(drain(q),
              (std::vector<std::string>{"fire!", "call mum", "pay rent", "post", "tax", "wash up", "someday"}));
    // Seven entries are still here, since drain emptied a copy, so clear has something to remove.
    q.clear();
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(q.size(), 0);
}

TEST(PriorityQueue, ManyEntriesOfFewPrioritiesLeaveAsAStableSortWouldOrderThem) {
    std::mt19937 random(5);
    PriorityQueue<int> q;
    std::vector<std::pair<double, int>> expected;
    for (int i = 0; i < 3000; ++i) {
        // Gives 0, 0.5 and so on up to 3, so ties are plentiful and the values compare exactly as
        // doubles.
        double priority = static_cast<double>(random() % 7) / 2;
        q.enqueue(i, priority);
        // The rising i as second member makes pair comparison settle equal priorities by arrival.
        expected.emplace_back(priority, i);
        // One entry leaves after every five arrivals: 600 go here and 2400 remain for the final
        // drain.
        if (i % 5 == 4) {
            // Dequeue the earliest-arrived entry of the smallest priority.
            auto first = std::min_element(expected.begin(), expected.end());
            EXPECT_EQ(q.peekPriority(), first->first);
            ASSERT_EQ(q.dequeue(), first->second);
            expected.erase(first);
        }
    }
    // Comparing priorities alone is enough, because erase has kept the remaining entries in
    // arrival order.
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    for (const auto& entry : expected) order.push_back(entry.second);
    EXPECT_EQ(drain(q), order);
}

TEST(PriorityQueue, EqualityComparesWhatDequeueWouldGive) {
    PriorityQueue<char> a;
    PriorityQueue<char> b;
    a.enqueue('x', 2);
    a.enqueue('y', 1);
    b.enqueue('y', 1);
    b.enqueue('x', 2);
    EXPECT_TRUE(a == b);
    b.enqueue('z', 1);
    EXPECT_TRUE(a != b);
    // Both queues now give y, z, x, and only z's priority differs, 1.5 against 1.
    a.enqueue('z', 1.5);
    EXPECT_TRUE(a != b) << "the same values with another priority";
    EXPECT_TRUE(PriorityQueue<char>() == PriorityQueue<char>());

    PriorityQueue<char> tiesAB;
    tiesAB.enqueue('a', 1);
    tiesAB.enqueue('b', 1);
    PriorityQueue<char> tiesBA;
    tiesBA.enqueue('b', 1);
    tiesBA.enqueue('a', 1);
    EXPECT_TRUE(tiesAB != tiesBA) << "equal priorities leave in another order";
}

TEST_F(PriorityQueueLifetime, CopiesAreDeepAndEveryValueIsReleased) {
    PriorityQueue<LifetimeCounter> q;
    // Priorities fall from 20 to 1 as i rises, so 19 leaves first and 18 next.
    for (int i = 0; i < 20; ++i) q.enqueue(LifetimeCounter(i), 20 - i);
    PriorityQueue<LifetimeCounter> copy = q;
    EXPECT_EQ(q.dequeue().value(), 19);
    EXPECT_EQ(copy.peek().value(), 19);
    EXPECT_EQ(copy.size(), 20);
    PriorityQueue<LifetimeCounter>& alias = copy;
    // Assigning through the reference is self-assignment, which must not lose the entries.
    copy = alias;
    EXPECT_EQ(copy.size(), 20);
    PriorityQueue<LifetimeCounter> moved = std::move(copy);
    EXPECT_EQ(moved.size(), 20);
    q.clear();
    moved.dequeue();
    EXPECT_EQ(moved.peek().value(), 18);
}
