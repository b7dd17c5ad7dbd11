/*
 * Pins down a pseudo-random generator whose state is shared by the whole process: a seed sets the
 * state, and a draw moves it on one step and scales the result to the range asked for. Since that
 * state outlives a test, all tests but the first seed it before drawing, so their results do not
 * depend on what ran earlier. Some compare exact values; the others check bounds and spread under
 * a fixed seed, so they give the same result on each run.
 */
#include "core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <set>
#include <vector>

namespace {

std::vector<int> digits(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(randomInteger(0, 9));
    return values;
}

}  // namespace

// This test must be the first in the process to touch the generator, which is why it comes first.
TEST(Random, WithoutASeedTheGeneratorStartsFromTheClockInSeconds) {
    const std::time_t before = std::time(nullptr);
    const double first = randomReal(0, 1);
    const std::time_t after = std::time(nullptr);
    bool matched = false;
    // The clock may tick between the two readings, so each second from before to after is tried as
    // the seed. A match must be exact, since equal seeds give equal doubles.
    for (std::time_t t = before; t <= after && !matched; ++t) {
        seedRandom(static_cast<int>(t));
        matched = randomReal(0, 1) == first;
    }
    EXPECT_TRUE(matched);
}

TEST(Random, SeedOneGivesTheKnownSequence) {
    seedRandom(1);
    // The first state is 1103527590; over 2147483648 that is about 0.514, and ten times that gives
    // the digit 5.
    EXPECT_EQ(digits(6), (std::vector<int>{5, 1, 3, 5, 9, 1}));
}

TEST(Random, ValuesAreTheStatesLowThirtyOneBitsOverTwoToTheThirtyOne) {
    // The second and fourth states have their sign bit set, which the fraction must ignore.
    seedRandom(1);
    EXPECT_EQ(randomReal(0, 1), 1103527590 / 2147483648.0);
    EXPECT_EQ(randomReal(0, 1), 377401575 / 2147483648.0);
    // With a range as wide as the divisor, the result is the 31-bit value itself, which a double
    // holds exactly.
    EXPECT_EQ(randomReal(0, 2147483648.0), 662824084.0);
    EXPECT_EQ(randomReal(0, 2147483648.0), 1147902781.0);
}

TEST(Random, SeedsOfZeroAndBelowActAsOne) {
    seedRandom(1);
    const std::vector<int> expected = digits(20);
    for (int s : {0, -7, INT_MIN}) {
        seedRandom(s);
        EXPECT_EQ(digits(20), expected) << s;
    }
}

TEST(Random, ReseedingRepeatsTheSequenceAndDifferentSeedsDiffer) {
    seedRandom(12345);
    const std::vector<int> first = digits(20);
    seedRandom(12345);
    EXPECT_EQ(digits(20), first);
    seedRandom(12346);
    EXPECT_NE(digits(20), first);
}

TEST(Random, EveryCallAdvancesTheGeneratorByOneStep) {
    seedRandom(1);
    randomBool(0.5);
    randomReal(-1, 1);
    // The two calls above use up the digits 5 and 1 of the known sequence, so the third, 3, is
    // next. randomBool(0.0) must also take a step although its answer is fixed: it uses up the 5,
    // leaving 9.
    EXPECT_EQ(randomInteger(0, 9), 3);
    randomBool(0.0);
    EXPECT_EQ(randomInteger(0, 9), 9);
}

TEST(RandomInteger, StaysInItsRangeAndReachesEveryValue) {
    seedRandom(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = randomInteger(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);

    std::set<int> coin;
    for (int i = 0; i < 200; ++i) coin.insert(randomInteger(0, 1));
    EXPECT_EQ(coin, (std::set<int>{0, 1}));

    for (int i = 0; i < 100; ++i) EXPECT_EQ(randomInteger(4, 4), 4);
}

TEST(RandomInteger, TheWholeIntRangeAndReversedBoundsStayWithinTheBounds) {
    seedRandom(99);
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (int i = 0; i < 1000; ++i) {
        int wide = randomInteger(INT_MIN, INT_MAX);
        lowest = std::min(lowest, wide);
        highest = std::max(highest, wide);
        // Reversed bounds leave out the second argument: 10 and 0 give 1 to 10.
        int reversed = randomInteger(10, 0);
        EXPECT_GE(reversed, 1);
        EXPECT_LE(reversed, 10);
        int extreme = randomInteger(INT_MAX, INT_MIN);
        EXPECT_GT(extreme, INT_MIN);
    }
    EXPECT_LT(lowest, INT_MIN / 2);
    EXPECT_GT(highest, INT_MAX / 2);
}

TEST(RandomReal, StaysInTheHalfOpenRange) {
    seedRandom(3);
    for (int i = 0; i < 1000; ++i) {
        double value = randomReal(-2.5, 7.5);
        ASSERT_GE(value, -2.5);
        ASSERT_LT(value, 7.5);
    }
    EXPECT_EQ(randomReal(2.0, 2.0), 2.0);
}

TEST(RandomBool, ZeroIsNeverTrueOneIsAlwaysTrue) {
    seedRandom(5);
    int heads = 0;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(randomBool(0.0));
        EXPECT_FALSE(randomBool(-1.0));
        EXPECT_TRUE(randomBool(1.0));
        EXPECT_TRUE(randomBool(2.0));
        heads += randomBool(0.5);
    }
    // About 500 are expected with a standard deviation near 16, so the limits lie some six
    // deviations away.
    EXPECT_GT(heads, 400);
    EXPECT_LT(heads, 600);
}
