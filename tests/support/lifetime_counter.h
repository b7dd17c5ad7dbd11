#ifndef KIV_TESTS_SUPPORT_LIFETIME_COUNTER_H
#define KIV_TESTS_SUPPORT_LIFETIME_COUNTER_H

#include <cstddef>

#include <gtest/gtest.h>

// An element type for container tests that counts how its values are made, copied, moved and destroyed.
// A test resets the counts, works a container, lets it go and then checks that every value made was also
// destroyed (live() == 0): that shows deep copies, harmless self-assignment and no leaks. Each value also
// remembers whether it is alive, so a destructor or copy that runs on a dead value fails the running test
// instead of passing silently. failCopiesAfter() makes a later copy throw, for tests of exception safety.
class LifetimeCounter {
public:
    struct Counts {
        int defaultConstructions = 0;
        int valueConstructions = 0;
        int copyConstructions = 0;
        int moveConstructions = 0;
        int copyAssignments = 0;
        int moveAssignments = 0;
        int destructions = 0;

        int constructions() const;
        // Values made and not yet destroyed.
        int live() const;
    };

    // Thrown by a copy (construction or assignment) once the budget of failCopiesAfter() is spent.
    struct CopyFailure {};

    LifetimeCounter();
    explicit LifetimeCounter(int value);
    LifetimeCounter(const LifetimeCounter& other);
    LifetimeCounter(LifetimeCounter&& other) noexcept;
    LifetimeCounter& operator=(const LifetimeCounter& other);
    LifetimeCounter& operator=(LifetimeCounter&& other) noexcept;
    ~LifetimeCounter();

    // The value given at construction; 0 for a default value, -1 once moved from.
    int value() const;

    friend bool operator==(const LifetimeCounter& a, const LifetimeCounter& b) { return a.number == b.number; }
    friend bool operator!=(const LifetimeCounter& a, const LifetimeCounter& b) { return !(a == b); }
    friend bool operator<(const LifetimeCounter& a, const LifetimeCounter& b) { return a.number < b.number; }

    // Zeroes the counts and lifts any copy limit.
    static void reset();
    static Counts counts();
    // What happened to counted values since the snapshot `before` was taken.
    static Counts since(const Counts& before);
    static int live();
    // The next n copies succeed and every copy after them throws CopyFailure, until reset().
    static void failCopiesAfter(int n);

private:
    void checkAlive(const char* operation) const;
    static void countCopy();

    int number;
    unsigned aliveMark;
};

// A fixture for tests of containers of counted values: each test starts from zeroed counts and fails if a
// value made during it was not destroyed exactly once.
class LifetimeTest : public ::testing::Test {
protected:
    void SetUp() override { LifetimeCounter::reset(); }
    void TearDown() override { EXPECT_EQ(LifetimeCounter::live(), 0) << "counted values leaked or destroyed twice"; }
};

#endif
