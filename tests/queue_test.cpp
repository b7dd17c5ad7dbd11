/*
 * Checks Queue both by the values it delivers and by how they lie in its ring buffer. A
 * ContainerInspector specialization reads the capacity, head, tail and count and single slots, so
 * that a test can tell a wrapped buffer from a straight one and see when it grows. The small
 * helpers empty a queue, build the expected values and compare the whole ring state at once. Tests
 * on LifetimeCounter values count constructions and copies, to show what copying, moving and
 * growing do to the elements.
 */
#include "collections/queue.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/error_of.h"
#include "support/lifetime_counter.h"

// Declared but not defined, so inspecting a container that has no specialization does not compile.
template <typename C>
struct ContainerInspector;

template <typename T>
struct ContainerInspector<Queue<T>> {
    // A snapshot by value. slots is the buffer's real length, kept apart from capacity so that the
    // two can be compared.
    struct Ring {
        int capacity;
        int head;
        int tail;
        int count;
        int slots;
    };
    static Ring ring(const Queue<T>& q) { return {q.capacity, q.head, q.tail, q.count, q.ringBuffer.size()}; }
    // The index is a position in the buffer, not a distance from the front of the queue.
    static const T& slot(const Queue<T>& q, int index) { return q.ringBuffer.get(index); }
    // Claims the largest buffer, nearly full, without holding it; undone by restore().
    static Ring pretendFull(Queue<T>& q) {
        // The state must be saved before the two fields are overwritten. Until restore(), the
        // fields claim far more slots than the buffer has, so the queue may only be used for a
        // call that fails before it touches a slot.
        Ring saved = ring(q);
        q.capacity = INT_MAX;
        // One below the capacity, because the queue grows when a value would take the last free
        // slot, not when none is left.
        q.count = INT_MAX - 1;
        return saved;
    }
    // Puts back only what pretendFull() changed. head and tail stay as they are, so a failed call
    // that moved them would still be noticed.
    static void restore(Queue<T>& q, const Ring& saved) {
        q.capacity = saved.capacity;
        q.count = saved.count;
    }
};

namespace {

using Inspect = ContainerInspector<Queue<int>>;

// On a queue that is not empty this takes the front value away and returns "(no error)".
std::string dequeueError(Queue<int>& q) {
    try {
        q.dequeue();
    } catch (const ErrorException& ex) {
        return ex.getMessage();
    }
    return "(no error)";
}

// Leaves the queue empty, so a test that still needs the values has to check them first.
std::vector<int> drain(Queue<int>& q) {
    std::vector<int> out;
    while (!q.isEmpty()) {
        out.push_back(q.dequeue());
    }
    return out;
}

// Both ends are included: range(6, 15) has ten values. It is empty when from is greater than to.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) {
        out.push_back(i);
    }
    return out;
}

void expectRing(const Queue<int>& q, int capacity, int head, int tail, int count) {
    Inspect::Ring ring = Inspect::ring(q);
    EXPECT_EQ(ring.capacity, capacity);
    EXPECT_EQ(ring.slots, capacity) << "the buffer's length must equal the capacity";
    EXPECT_EQ(ring.head, head);
    EXPECT_EQ(ring.tail, tail);
    EXPECT_EQ(ring.count, count);
}

class QueueLifetime : public LifetimeTest {};

}  // namespace

TEST(Queue, DequeueOnAnEmptyQueueRaisesItsMessage) {
    Queue<int> fresh;
    EXPECT_TRUE(fresh.isEmpty());
    EXPECT_EQ(dequeueError(fresh), "dequeue: Attempting to dequeue an empty queue");
    // The failed dequeue has moved nothing: the state is still that of a new queue with ten slots.
    expectRing(fresh, 10, 0, 0, 0);
}

// The queue becomes empty with its head and tail at slot 2, not at slot 0, so this also shows that
// emptiness does not depend on where they stand.
TEST(Queue, AQueueEmptiedByDequeueWorksAgain) {
    Queue<int> q;
    q.enqueue(1);
    q.enqueue(2);
    EXPECT_EQ(q.dequeue(), 1);
    EXPECT_EQ(q.dequeue(), 2);
    EXPECT_TRUE(q.isEmpty());
    EXPECT_EQ(q.size(), 0);
    EXPECT_EQ(dequeueError(q), "dequeue: Attempting to dequeue an empty queue");
    q.enqueue(3);
    EXPECT_FALSE(q.isEmpty());
    EXPECT_EQ(q.size(), 1);
    EXPECT_EQ(q.dequeue(), 3);
}

TEST(Queue, TheValueThatWouldFillTheLastFreeSlotDoublesTheBuffer) {
    Queue<int> q;
    for (int i = 1; i <= 25; ++i) {
        q.enqueue(i);
        // One slot stays free: the 10th value doubles the buffer to 20 and the 20th doubles it to
        // 40, while the 9th and the 19th still fit.
        int expected = i < 10 ? 10 : i < 20 ? 20 : 40;
        EXPECT_EQ(Inspect::ring(q).capacity, expected) << "after enqueuing " << i;
    }
    expectRing(q, 40, 0, 25, 25);
    EXPECT_EQ(drain(q), range(1, 25));
}

TEST(Queue, TheTailWrapsToSlotZeroAndGrowthWhileWrappedKeepsTheOrder) {
    Queue<int> q;
    for (int i = 1; i <= 8; ++i) {
        q.enqueue(i);
    }
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(q.dequeue(), i);
    }
    // Eight values went into slots 0 to 7 and five came out, which leaves 6, 7 and 8 in slots 5 to
    // 7.
    expectRing(q, 10, 5, 8, 3);

    // 9 and 10 take slots 8 and 9, the last ones, so the tail comes round to 0 while the head
    // stays at 5.
    q.enqueue(9);
    q.enqueue(10);
    expectRing(q, 10, 5, 0, 5);
    for (int i = 11; i <= 14; ++i) {
        q.enqueue(i);
    }
    // 11 to 14 lie in slots 0 to 3, before the head, and slot 4 is the only free one.
    expectRing(q, 10, 5, 4, 9);
    EXPECT_EQ(Inspect::slot(q, 0), 11);
    EXPECT_EQ(Inspect::slot(q, 3), 14);

    // 15 would take that last slot, so the buffer doubles first. Growth lays the values out from
    // the front, 6 in slot 0 up to 15 in slot 9; copying slot by slot would have put 11 first.
    q.enqueue(15);
    expectRing(q, 20, 0, 10, 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Inspect::slot(q, i), 6 + i) << "slot " << i;
    }
    EXPECT_EQ(drain(q), range(6, 15));
}

namespace {

// Growth wherever the front stands: the queue moves its front through the ten slots of a new buffer,
// fills it up to growth with the tail wrapped past slot 0 (except from slot 0), and then must still
// deliver every value in order from a doubled buffer whose front is slot 0.
template <typename T>
void expectGrowthKeepsTheOrderFromEveryFront(T (*valueOf)(int)) {
    for (int front = 0; front < 10; ++front) {
        SCOPED_TRACE("front at slot " + std::to_string(front));
        Queue<T> q;
        // Each pair moves head and tail on by one slot. No more than one value is queued at a
        // time, so the buffer does not grow yet.
        for (int i = 0; i < front; ++i) {
            q.enqueue(valueOf(-1));
            q.dequeue();
        }
        // The tenth of these values sets off the growth, whatever the front.
        for (int i = 0; i < 10; ++i) {
            q.enqueue(valueOf(i));
        }
        typename ContainerInspector<Queue<T>>::Ring ring = ContainerInspector<Queue<T>>::ring(q);
        EXPECT_EQ(ring.capacity, 20);
        EXPECT_EQ(ring.slots, 20);
        EXPECT_EQ(ring.head, 0);
        EXPECT_EQ(ring.tail, 10);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(ContainerInspector<Queue<T>>::slot(q, i), valueOf(i)) << "slot " << i;
        }
        // Taken before the queue goes on, so the copy must keep its ten values while the original
        // grows again to 40 slots and is emptied.
        Queue<T> copy = q;
        for (int i = 10; i < 25; ++i) {
            q.enqueue(valueOf(i));
        }
        for (int i = 0; i < 25; ++i) {
            ASSERT_EQ(q.dequeue(), valueOf(i));
        }
        EXPECT_TRUE(q.isEmpty());
        for (int i = 0; i < 10; ++i) {
            ASSERT_EQ(copy.dequeue(), valueOf(i)) << "the copy made after growth";
        }
    }
}

}  // namespace

TEST(Queue, GrowthKeepsTheOrderWhereverTheFrontStands) {
    // The type is given explicitly because a lambda converts to a function pointer, but template
    // deduction does not look through that conversion.
    expectGrowthKeepsTheOrderFromEveryFront<int>([](int i) { return i; });
    // Long strings own memory of their own, so the sanitizers see any value lost or freed twice.
    expectGrowthKeepsTheOrderFromEveryFront<std::string>([](int i) {
        return "a queued string longer than its own small buffer: " + std::to_string(i);
    });
}

TEST(Queue, AHeadThatWrapsKeepsDeliveringInOrder) {
    Queue<int> q;
    int next = 1;
    int expected = 1;
    for (int round = 0; round < 30; ++round) {
        q.enqueue(next++);
        q.enqueue(next++);
        EXPECT_EQ(q.dequeue(), expected++);
        EXPECT_EQ(q.dequeue(), expected++);
    }
    // 60 values are six full turns of the ten slots, so head and tail are back at 0. With at most
    // two values queued the buffer has not grown.
    expectRing(q, 10, 0, 0, 0);
}

TEST(Queue, AQueueWhoseBufferCannotGrowAnyFurtherSaysSo) {
    Queue<int> q;
    q.enqueue(1);
    Inspect::Ring saved = Inspect::pretendFull(q);
    std::string message;
    try {
        q.enqueue(2);
    } catch (const ErrorException& ex) {
        message = ex.getMessage();
    }
    // Stands after the catch and before the checks, so the true fields are back whether or not
    // enqueue threw, and before anything else uses or destroys the queue.
    Inspect::restore(q, saved);
    EXPECT_EQ(message, "enqueue: queue is full");
    expectRing(q, 10, 0, 1, 1);
    EXPECT_EQ(q.dequeue(), 1);
}

TEST(Queue, ClearReturnsToTheStateAfterConstruction) {
    Queue<int> q;
    for (int i = 0; i < 30; ++i) {
        q.enqueue(i);
    }
    q.dequeue();
    q.clear();
    // 30 values had grown the buffer to 40 slots and the dequeue had moved the head; clear undoes
    // both.
    expectRing(q, 10, 0, 0, 0);
    EXPECT_TRUE(q.isEmpty());
    q.enqueue(7);
    EXPECT_EQ(drain(q), std::vector<int>{7});
}

TEST_F(QueueLifetime, ACopyIsDeepAndSelfAssignmentChangesNothing) {
    Queue<LifetimeCounter> source;
    for (int i = 1; i <= 12; ++i) {
        source.enqueue(LifetimeCounter(i));
    }
    source.dequeue();
    Queue<LifetimeCounter> copy = source;
    copy.enqueue(LifetimeCounter(13));
    // The source held 2 to 12. Taking 2 leaves it ten values, while the copy has its own eleven
    // and the added 13.
    EXPECT_EQ(source.dequeue().value(), 2);
    EXPECT_EQ(source.size(), 10);
    EXPECT_EQ(copy.size(), 12);

    Queue<LifetimeCounter>& alias = copy;
    LifetimeCounter::Counts before = LifetimeCounter::counts();
    // Going through a reference, this is still a self-assignment, but not one that a compiler
    // warns about. No element may be constructed by it, and 2 to 13 must still be there.
    copy = alias;
    EXPECT_EQ(LifetimeCounter::counts().constructions(), before.constructions());
    for (int i = 2; i <= 13; ++i) {
        EXPECT_EQ(copy.dequeue().value(), i);
    }

    Queue<LifetimeCounter> assigned;
    assigned.enqueue(LifetimeCounter(99));
    // Replaces the 99 with the source's 3 to 12; clearing the source afterwards must not reach
    // them.
    assigned = source;
    source.clear();
    EXPECT_EQ(assigned.size(), 10);
    EXPECT_EQ(assigned.dequeue().value(), 3);
}

TEST_F(QueueLifetime, AMovedQueueTakesTheValuesAndLeavesItsSourceAsNew) {
    Queue<LifetimeCounter> q;
    for (int i = 1; i <= 15; ++i) {
        q.enqueue(LifetimeCounter(i));
    }
    EXPECT_EQ(q.dequeue().value(), 1);
    LifetimeCounter::Counts counts = LifetimeCounter::counts();
    // The first buffer has 10 slots and the one after growth 20, each filled by copying a default
    // value. A larger sum would mean that enqueue, growth or dequeue copies queued values.
    EXPECT_EQ(counts.copyConstructions + counts.copyAssignments, 10 + 20)
        << "only the default values that fill new buffers are copied; queued values are moved";

    Queue<LifetimeCounter> moved = std::move(q);
    // The source of a move must be empty and usable, not merely destructible, so it is filled and
    // read again.
    EXPECT_TRUE(q.isEmpty());
    q.enqueue(LifetimeCounter(100));
    EXPECT_EQ(q.dequeue().value(), 100);

    Queue<LifetimeCounter> target;
    target = std::move(moved);
    EXPECT_TRUE(moved.isEmpty());
    EXPECT_EQ(target.size(), 14);
    EXPECT_EQ(target.dequeue().value(), 2);
}

TEST(Queue, PeekGivesTheFrontValueWithoutTakingItAndSaysSoWhenEmpty) {
    Queue<std::string> q;
    EXPECT_EQ(errorOf([&] { q.peek(); }), "peek: Attempting to peek at an empty queue");
    q.enqueue("first");
    q.enqueue("second");
    EXPECT_EQ(q.peek(), "first");
    EXPECT_EQ(q.size(), 2);
    q.dequeue();
    EXPECT_EQ(q.peek(), "second");
    q.dequeue();
    EXPECT_EQ(errorOf([&] { q.peek(); }), "peek: Attempting to peek at an empty queue");
}

TEST(Queue, EqualityComparesTheValuesFrontToBackWhereverTheyLieInTheBuffer) {
    Queue<int> wrapped;
    for (int i = 0; i < 8; ++i) wrapped.enqueue(i);
    for (int i = 0; i < 6; ++i) wrapped.dequeue();
    // The values 6 to 11 now start at slot 6 and wrap into slots 0 and 1; the other queue holds
    // the same values from slot 0.
    for (int i = 8; i < 12; ++i) wrapped.enqueue(i);
    Queue<int> straight;
    for (int i = 6; i < 12; ++i) straight.enqueue(i);
    // If both heads stood at the same slot, the comparison below would say nothing about position.
    ASSERT_NE(Inspect::ring(wrapped).head, Inspect::ring(straight).head);
    EXPECT_TRUE(wrapped == straight);
    EXPECT_FALSE(wrapped != straight);
    // First the sizes differ, 6 against 7. After the 13 goes in they are equal again and only the
    // last values differ, 13 against 12.
    straight.enqueue(12);
    EXPECT_TRUE(wrapped != straight);
    wrapped.enqueue(13);
    EXPECT_TRUE(wrapped != straight);
    EXPECT_TRUE(Queue<int>() == Queue<int>());
}
