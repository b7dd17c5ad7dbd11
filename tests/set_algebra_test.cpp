// What Set and HashSet offer alike, run over both: adding and removing, first, the subset test, equality
// and the set algebra.
#include "collections/set_algebra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collections/hashset.h"
#include "collections/set.h"
#include "support/error_of.h"
#include "support/lifetime_counter.h"

// Lets HashSet hold LifetimeCounter elements. It hashes the number inside, so two counters with
// the same value get the same hash, which finding or removing an element through a fresh temporary
// depends on.
int hashKey(const LifetimeCounter& key) {
    return hashKey(key.value());
}

namespace {

// The fixture of the typed tests: each TYPED_TEST runs once with TypeParam as Set<int> and once as
// HashSet<int>. Results go through sorted, so that one expected list serves both.
template <typename S>
class SetAlgebra : public ::testing::Test {
protected:
    // The elements in ascending order, whatever order the set keeps.
    static std::vector<int> sorted(const S& s) {
        std::vector<int> out;
        for (int element : s) out.push_back(element);
        std::sort(out.begin(), out.end());
        return out;
    }
};

using SetTypes = ::testing::Types<Set<int>, HashSet<int>>;
// The empty third argument (the names of the types) keeps clang from warning of a variadic macro left empty.
TYPED_TEST_SUITE(SetAlgebra, SetTypes, );

}  // namespace

TYPED_TEST(SetAlgebra, AddRemoveAndContainsKeepEachElementOnce) {
    TypeParam s = {5, 1, 5, 3};
    EXPECT_EQ(this->sorted(s), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(s.size(), 3);
    EXPECT_FALSE(s.isEmpty());
    s.remove(3);
    // 42 was never added; removing an absent element must change nothing and raise nothing.
    s.remove(42);
    EXPECT_FALSE(s.contains(3));
    EXPECT_EQ(this->sorted(s), (std::vector<int>{1, 5}));
    s += 7;
    s -= 1;
    EXPECT_EQ(this->sorted(s), (std::vector<int>{5, 7}));
    EXPECT_EQ(this->sorted(s + 9), (std::vector<int>{5, 7, 9}));
    EXPECT_EQ(this->sorted(s - 5), (std::vector<int>{7}));
    EXPECT_EQ(this->sorted(s), (std::vector<int>{5, 7})) << "+ and - leave their operands alone";
    s.remove(5);
    s.remove(7);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_TRUE(s.begin() == s.end());
}

TYPED_TEST(SetAlgebra, FirstIsTheElementAWalkGivesFirstAndAnEmptySetSaysSo) {
    TypeParam s = {8, 2, 6};
    // Compared with the start of a walk and not with 2, since a HashSet need not keep its smallest
    // element first.
    EXPECT_EQ(s.first(), *s.begin());
    EXPECT_EQ(errorOf([] { TypeParam().first(); }), "first: Attempting to read the first element of an empty set");
}

TYPED_TEST(SetAlgebra, UnionIntersectionAndDifferenceTable) {
    // For the inputs a and b, both is the union, common the intersection and aOnly the difference
    // a - b, each in ascending order to match sorted.
    struct Case {
        std::vector<int> a;
        std::vector<int> b;
        std::vector<int> both;
        std::vector<int> common;
        std::vector<int> aOnly;
    };
    const Case cases[] = {
        {{1, 2, 3}, {2, 3, 4}, {1, 2, 3, 4}, {2, 3}, {1}},
        {{1, 2}, {3, 4}, {1, 2, 3, 4}, {}, {1, 2}},
        {{1, 2}, {1, 2}, {1, 2}, {1, 2}, {}},
        {{}, {1}, {1}, {}, {}},
        {{1}, {}, {1}, {}, {1}},
        {{}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        TypeParam a;
        TypeParam b;
        for (int x : c.a) a.add(x);
        for (int x : c.b) b.add(x);
        SCOPED_TRACE(::testing::PrintToString(c.a) + " and " + ::testing::PrintToString(c.b));
        EXPECT_EQ(this->sorted(a + b), c.both);
        EXPECT_EQ(this->sorted(a * b), c.common);
        EXPECT_EQ(this->sorted(a - b), c.aOnly);
        // The expected answers come from the table: a is a subset of b when nothing is left in
        // aOnly, and equal when the sizes agree as well. For {} and {1}, a is a subset but not
        // equal. The size comparison needs rows without duplicates in a or b.
        EXPECT_EQ(a.isSubsetOf(b), c.aOnly.empty());
        EXPECT_EQ(a == b, c.aOnly.empty() && c.a.size() == c.b.size());
        EXPECT_EQ(a != b, !(a == b));

        // The compound operators change their left side, so changed is set back to a before each
        // one; otherwise a result would build on the one before.
        TypeParam changed = a;
        changed += b;
        EXPECT_EQ(this->sorted(changed), c.both);
        changed = a;
        changed *= b;
        EXPECT_EQ(this->sorted(changed), c.common);
        changed = a;
        changed -= b;
        EXPECT_EQ(this->sorted(changed), c.aOnly);
    }
}

TYPED_TEST(SetAlgebra, ASetCombinedWithItselfIsItselfOrEmpty) {
    TypeParam s = {1, 2, 3};
    // A second name for the same object, so the operand changes while the operator works on it. An
    // operator that walks its operand while adding to or removing from s would be walking the very
    // set it alters, and -= must still empty it.
    const TypeParam& same = s;
    s += same;
    EXPECT_EQ(this->sorted(s), (std::vector<int>{1, 2, 3}));
    s *= same;
    EXPECT_EQ(this->sorted(s), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(s.isSubsetOf(same));
    s -= same;
    EXPECT_TRUE(s.isEmpty());
}

TEST(SetAlgebra, EqualityIgnoresTheOrderAHashSetKeeps) {
    HashSet<std::string> a;
    HashSet<std::string> b;
    for (int n = 0; n < 300; ++n) a.add("word" + std::to_string(n));
    // Added in the opposite order, so that the two sets may well walk their elements differently
    // while holding the same 300 words.
    for (int n = 299; n >= 0; --n) b.add("word" + std::to_string(n));
    EXPECT_TRUE(a == b);
    b.remove("word17");
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(b.isSubsetOf(a));
    EXPECT_FALSE(a.isSubsetOf(b));
    // first is predictable here even for a HashSet, because the difference holds a single element.
    EXPECT_EQ((a - b).first(), "word17");
}

class SetAlgebraLifetime : public LifetimeTest {};

TEST_F(SetAlgebraLifetime, TheAlgebraOfCountedElementsReleasesEverythingItMakes) {
    Set<LifetimeCounter> ordered = {LifetimeCounter(1), LifetimeCounter(2), LifetimeCounter(3)};
    Set<LifetimeCounter> other = {LifetimeCounter(3), LifetimeCounter(4)};
    EXPECT_EQ((ordered + other).size(), 4);
    EXPECT_EQ((ordered * other).first().value(), 3);
    // {1, 2, 3} less {3, 4} leaves {1, 2}; removing 1 then leaves 2 as the first.
    ordered -= other;
    ordered.remove(LifetimeCounter(1));
    EXPECT_EQ(ordered.first().value(), 2);

    HashSet<LifetimeCounter> hashed = {LifetimeCounter(1), LifetimeCounter(2), LifetimeCounter(3)};
    HashSet<LifetimeCounter> copy = hashed;
    // Intersecting hashed in place must not touch copy, which keeps its three elements. Once 2 is
    // removed from copy it holds 1 and 3, which share nothing with the 2 left in hashed.
    hashed *= HashSet<LifetimeCounter>{LifetimeCounter(2)};
    EXPECT_EQ(hashed.size(), 1);
    EXPECT_EQ(copy.size(), 3);
    copy.remove(LifetimeCounter(2));
    EXPECT_TRUE((copy * hashed).isEmpty());
}
