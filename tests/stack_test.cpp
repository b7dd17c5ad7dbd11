/*
 * Tests Stack: last-in first-out order, the messages raised on an empty stack, equality, and
 * whether values are copied, moved or released when they should be. Plain tests use int and
 * string; those about ownership use LifetimeCounter, whose counts show copies and live objects
 * that the values alone would hide. Many checks end by draining a stack, which uses it up.
 */
#include "collections/stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/error_of.h"
#include "support/lifetime_counter.h"

namespace {

// Empties the stack it is given and returns the values top first, so the result reads in the
// reverse of the order of pushing.
std::vector<int> drain(Stack<LifetimeCounter>& s) {
    std::vector<int> out;
    while (!s.isEmpty()) {
        out.push_back(s.pop().value());
    }
    return out;
}

class StackLifetime : public LifetimeTest {};

}  // namespace

TEST(Stack, PopAndPeekOnAnEmptyStackRaiseTheirMessages) {
    Stack<int> fresh;
    EXPECT_EQ(errorOf([&] { fresh.pop(); }), "pop: Attempting to pop an empty stack");
    EXPECT_EQ(errorOf([&] { fresh.peek(); }), "peek: Attempting to peek at an empty stack");

    // A stack that has held a value and lost it must behave like a fresh one, and the failed calls
    // must leave it usable.
    Stack<int> emptied;
    emptied.push(1);
    emptied.pop();
    EXPECT_EQ(errorOf([&] { emptied.pop(); }), "pop: Attempting to pop an empty stack");
    EXPECT_EQ(errorOf([&] { emptied.peek(); }), "peek: Attempting to peek at an empty stack");
    EXPECT_TRUE(emptied.isEmpty());
    emptied.push(2);
    EXPECT_EQ(emptied.peek(), 2);
}

TEST(Stack, ValuesComeOffLastInFirstOutAndPeekLeavesThemOn) {
    Stack<int> s;
    EXPECT_TRUE(s.isEmpty());
    s.push(1);
    s.push(2);
    s.push(3);
    EXPECT_EQ(s.size(), 3);
    EXPECT_EQ(s.peek(), 3);
    EXPECT_EQ(s.peek(), 3);
    EXPECT_EQ(s.size(), 3);
    EXPECT_EQ(s.pop(), 3);
    s.push(4);
    EXPECT_EQ(s.pop(), 4);
    EXPECT_EQ(s.pop(), 2);
    EXPECT_EQ(s.pop(), 1);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.size(), 0);
}

TEST(Stack, PeekReturnsACopyThatDoesNotReachIntoTheStack) {
    Stack<std::string> s;
    s.push("top");
    std::string seen = s.peek();
    seen += "!";
    EXPECT_EQ(s.peek(), "top");
}

TEST_F(StackLifetime, ACopyIsDeepAndSelfAssignmentChangesNothing) {
    Stack<LifetimeCounter> source;
    for (int i = 1; i <= 3; ++i) {
        source.push(LifetimeCounter(i));
    }
    Stack<LifetimeCounter> copy = source;
    copy.push(LifetimeCounter(4));
    // The top is still 3, so the 4 pushed on the copy did not reach the source.
    EXPECT_EQ(source.pop().value(), 3);

    Stack<LifetimeCounter>& alias = copy;
    copy = alias;
    EXPECT_EQ(drain(copy), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(drain(source), (std::vector<int>{2, 1}));

    Stack<LifetimeCounter> assigned;
    assigned.push(LifetimeCounter(9));
    source.push(LifetimeCounter(5));
    // source was drained above and holds just the 5. The assignment must replace the 9, and
    // popping source afterwards must not take the 5 from assigned.
    assigned = source;
    source.pop();
    EXPECT_EQ(drain(assigned), std::vector<int>{5});
}

TEST_F(StackLifetime, PushingAndPoppingMovesValuesInsteadOfCopyingThem) {
    Stack<LifetimeCounter> s;
    for (int i = 0; i < 10; ++i) {
        s.push(LifetimeCounter(i));
    }
    Stack<LifetimeCounter> moved = std::move(s);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(drain(moved).front(), 9);
    LifetimeCounter::Counts counts = LifetimeCounter::counts();
    // Covers the ten pushes, the move of the whole stack and the pops made by drain: none of them
    // may copy a value.
    EXPECT_EQ(counts.copyConstructions + counts.copyAssignments, 0);
}

TEST(Stack, ClearEmptiesTheStackAndEqualityComparesBottomToTop) {
    Stack<int> a;
    Stack<int> b;
    EXPECT_TRUE(a == b);
    for (int i = 1; i <= 3; ++i) {
        a.push(i);
        b.push(i);
    }
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    b.pop();
    EXPECT_TRUE(a != b);
    // b is now 1, 2, 4 against 1, 2, 3, so comparing sizes is not enough.
    b.push(4);
    EXPECT_TRUE(a != b) << "the same size, another top";
    a.clear();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(a.size(), 0);
    EXPECT_EQ(errorOf([&] { a.peek(); }), "peek: Attempting to peek at an empty stack");
    a.push(9);
    EXPECT_EQ(a.peek(), 9);
}

TEST_F(StackLifetime, ClearReleasesEveryValue) {
    Stack<LifetimeCounter> s;
    for (int i = 0; i < 5; ++i) s.push(LifetimeCounter(i));
    Stack<LifetimeCounter> copy = s;
    EXPECT_TRUE(copy == s);
    s.clear();
    // Ten values were alive, five in each stack. The five left belong to copy, so clear released
    // those of s at once and not on destruction.
    EXPECT_EQ(LifetimeCounter::live(), 5);
    EXPECT_TRUE(copy != s);
}
