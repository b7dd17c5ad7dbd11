/*
 * Checks the two range-checked integer conversions, first with values that fit and then with
 * values that do not. Failures go through errorOf, which turns the raised error into text for an
 * exact comparison.
 */
#include "core/sizes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>

#include "support/error_of.h"

namespace {

TEST(Sizes, CountsThatFitConvertUnchanged) {
    EXPECT_EQ(detail::toSize(0), 0u);
    EXPECT_EQ(detail::toSize(INT_MAX), static_cast<std::size_t>(INT_MAX));
    EXPECT_EQ(detail::toSize(5LL), 5u);
    EXPECT_EQ(detail::toInt(std::size_t{INT_MAX}), INT_MAX);
    EXPECT_EQ(detail::toInt(-7LL), -7);
    // LLONG_MIN + LLONG_MAX is -1 in long long, and a negative value in range must convert.
    EXPECT_EQ(detail::toInt(LLONG_MIN + LLONG_MAX), -1);
}

TEST(Sizes, ACountThatDoesNotFitRaisesTheCallersMessageOrOneNamingTheConversion) {
    EXPECT_EQ(errorOf([] { detail::toSize(-1); }), "toSize: negative size");
    EXPECT_EQ(errorOf([] { detail::toSize(-1LL, "Vector: size must not be negative"); }),
              "Vector: size must not be negative");
    EXPECT_EQ(errorOf([] { detail::toInt(std::size_t{INT_MAX} + 1); }), "toInt: size beyond the range of an int");
    EXPECT_EQ(errorOf([] { detail::toInt(LLONG_MIN, "getPosition: position out of range"); }),
              "getPosition: position out of range");
}

}  // namespace
