/*
 * Pins down the value types for points, sizes and rectangles and the free functions for angles and
 * vectors. The tests build their own values and share nothing but a NaN constant. Results that
 * must come out bit for bit are compared with EXPECT_EQ; where the rounding of pi shows through, a
 * tolerance is used.
 */
#include "graphics/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(GRectangle, ContainsIsHalfOpenOnTheRightAndBottomEdges) {
    GRectangle r(10, 20, 30, 40);
    EXPECT_TRUE(r.contains(10, 20));
    // The far edges are 10 + 30 = 40 and 20 + 40 = 60, so 39.5 and 59.5 are still inside while
    // exactly 40 or 60 is not.
    EXPECT_TRUE(r.contains(39.5, 59.5));
    EXPECT_TRUE(r.contains(GPoint(25, 30)));
    EXPECT_FALSE(r.contains(40, 20));
    EXPECT_FALSE(r.contains(10, 60));
    EXPECT_FALSE(r.contains(9.99, 30));
    EXPECT_FALSE(r.contains(GPoint(40, 60)));
}

TEST(GRectangle, ANaNCoordinateIsNeverContained) {
    GRectangle r(0, 0, 10, 10);
    // Ordered comparisons with NaN are false, so containment must require comparisons to succeed;
    // a test that only looks for a reason to reject would let NaN in.
    EXPECT_FALSE(r.contains(NaN, 5));
    EXPECT_FALSE(r.contains(5, NaN));
}

TEST(GRectangle, ZeroOrNegativeSizesAreEmptyAndContainNothing) {
    for (GRectangle r : {GRectangle(0, 0, 0, 10), GRectangle(0, 0, 10, -1), GRectangle()}) {
        EXPECT_TRUE(r.isEmpty()) << r;
        EXPECT_FALSE(r.contains(0, 0)) << r;
    }
    EXPECT_FALSE(GRectangle(0, 0, 0.5, 0.5).isEmpty());
}

TEST(Geometry, TextFormsHaveNoTypeNameAndUseUpperCaseExponents) {
    EXPECT_EQ(GPoint(1.5, 2).toString(), "(1.5, 2)");
    EXPECT_EQ(GPoint().toString(), "(0, 0)");
    EXPECT_EQ(GDimension().toString(), "(0, 0)");
    EXPECT_EQ(GDimension(2.0 / 3, -4).toString(), "(0.666667, -4)");
    // 1E+06 appears because a million needs seven digits and the text keeps six significant ones,
    // just as 2/3 is cut to 0.666667.
    EXPECT_EQ(GRectangle(0, 0, 1e6, 10).toString(), "(0, 0, 1E+06, 10)");
    std::ostringstream out;
    out << GPoint(1, 2) << " " << GDimension(3, 4) << " " << GRectangle(5, 6, 7, 8);
    EXPECT_EQ(out.str(), "(1, 2) (3, 4) (5, 6, 7, 8)");
}

TEST(Geometry, EqualityComparesEveryFieldAsFloatingPoint) {
    // Comparing bits instead of values would turn both of the next results round: -0 and 0 differ
    // in bits, while a NaN can have the same bits as another NaN.
    EXPECT_EQ(GPoint(0, 0), GPoint(-0.0, 0));
    EXPECT_NE(GPoint(NaN, 0), GPoint(NaN, 0));
    EXPECT_NE(GPoint(1, 2), GPoint(2, 1));
    EXPECT_EQ(GDimension(3, 4), GDimension(3, 4));
    EXPECT_NE(GDimension(3, 4), GDimension(3, 5));
    EXPECT_EQ(GRectangle(1, 2, 3, 4), GRectangle(1, 2, 3, 4));
    for (GRectangle other :
         {GRectangle(9, 2, 3, 4), GRectangle(1, 9, 3, 4), GRectangle(1, 2, 9, 4), GRectangle(1, 2, 3, 9)}) {
        EXPECT_NE(GRectangle(1, 2, 3, 4), other) << other;
    }
}

TEST(Geometry, HashCodesFoldTheBitPatternsAndAreNeverNegative) {
    EXPECT_EQ(hashCode(GPoint(0, 0)), 0);
    // The double 1.0 has the bits 0x3FF0000000000000; its high word XOR its low word of zero gives
    // 0x3FF00000.
    EXPECT_EQ(hashCode(GPoint(1, 0)), 0x3FF00000);
    EXPECT_EQ(hashCode(GPoint(0, 1)), 0x3FF00000);
    // The same value in both fields cancels out.
    EXPECT_EQ(hashCode(GPoint(1, 1)), 0);
    EXPECT_EQ(hashCode(GDimension(1, 0)), 0x3FF00000);
    EXPECT_EQ(hashCode(GRectangle(0, 0, 0, 2)), 0x40000000);
    EXPECT_EQ(hashCode(GRectangle(1, 2, 0, 0)), 0x3FF00000 ^ 0x40000000);
    // -0 differs from 0 only in the sign bit, which is cleared.
    EXPECT_EQ(hashCode(GPoint(-0.0, 0)), 0);
    EXPECT_GE(hashCode(GPoint(-1.5, -2.25)), 0);
    // Both halves count: 1 + 2^-52 differs from 1 only in the low word.
    EXPECT_EQ(hashCode(GPoint(1 + std::ldexp(1.0, -52), 0)), 0x3FF00001);
}

TEST(AngleMath, DegreeFunctionsAreExactWhereTheRadiansAre) {
    EXPECT_EQ(radiansToDegrees(3.141592653589793), 180.0);
    EXPECT_EQ(degreesToRadians(180), 3.141592653589793);
    EXPECT_EQ(sinDeg(90), 1.0);
    EXPECT_EQ(cosDeg(0), 1.0);
    EXPECT_DOUBLE_EQ(tanDeg(45), 1.0);
    EXPECT_NEAR(sinDeg(30), 0.5, 1e-15);
    EXPECT_NEAR(cosDeg(180), -1.0, 1e-15);
    // The cosine is taken of pi/2 as rounded to a double, which leaves a tiny remainder instead of
    // an exact zero.
    EXPECT_NEAR(cosDeg(90), 0.0, 1e-15);
}

TEST(AngleMath, VectorLengthAndScreenDirection) {
    EXPECT_EQ(vectorLength(3, 4), 5.0);
    EXPECT_EQ(vectorLength(GPoint(-3, -4)), 5.0);
    EXPECT_EQ(vectorDirection(0, 0), 0.0);
    EXPECT_EQ(vectorDirection(0, -1), 90.0);
    EXPECT_EQ(vectorDirection(0, 1), -90.0);
    // Turning the y axis over also flips the sign of the half turn, so due left is -180 and not
    // 180.
    EXPECT_EQ(vectorDirection(-1, 0), -180.0);
    EXPECT_DOUBLE_EQ(vectorDirection(GPoint(1, -1)), 45.0);
    // Screen y grows downwards, so (1, 0) gives the negated zero: -0, equal to 0.
    double right = vectorDirection(1, 0);
    EXPECT_EQ(right, 0.0);
    EXPECT_TRUE(std::signbit(right));
}

}  // namespace
