/*
 * Checks Vector's operations, error messages, growth and element lifetimes. Most tests build a
 * Vector, act on it and copy the result into a std::vector, so that the comparison does not lean
 * on Vector's own ==. ContainerInspector reaches the capacity and storage behind the public
 * operations, and errorOf turns a raised error into its message. Tests on the VectorLifetime
 * fixture use LifetimeCounter elements and compare totals shared by all such objects, so some take
 * a snapshot first and others rely on the totals starting from zero.
 */
#include "collections/vector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/error_of.h"
#include "support/lifetime_counter.h"

// Left undefined, so that inspecting a type without a specialization stops the build.
template <typename C>
struct ContainerInspector;

// Works on the fields capacity, count and storage directly, so a change to Vector's layout has to
// be carried over here.
template <typename T>
struct ContainerInspector<Vector<T>> {
    static int capacity(const Vector<T>& v) { return v.capacity; }
    // inPlace() is asked first because storage.array means something only while the elements live
    // in an array of their own. A vector that keeps its elements inside itself therefore reports
    // no storage.
    static bool hasStorage(const Vector<T>& v) { return !v.inPlace() && v.storage.array != nullptr; }
    // Claims INT_MAX elements without holding them, to reach the growth limit; undone by restore().
    static void pretendFull(Vector<T>& v) { v.capacity = v.count = INT_MAX; }
    // Gives capacity and count the same value, so it suits only a vector that was exactly full
    // before pretendFull(). It must run before anything walks or destroys the vector, which would
    // otherwise go through INT_MAX elements.
    static void restore(Vector<T>& v, int count) { v.capacity = v.count = count; }
};

namespace {

using Inspect = ContainerInspector<Vector<int>>;

// Adds one value at a time, so the capacity follows the doubling: two values end with capacity 2,
// three with capacity 4. Tests that need a full vector count on this.
Vector<int> vectorOf(std::initializer_list<int> values) {
    Vector<int> v;
    for (int value : values) {
        v.add(value);
    }
    return v;
}

// Reads through size() and get() alone, which keeps iterators, [] and == out of the checks made
// with it.
std::vector<int> contents(const Vector<int>& v) {
    std::vector<int> out;
    for (int i = 0; i < v.size(); ++i) {
        out.push_back(v.get(i));
    }
    return out;
}

// Takes the number out of each counter, so the comparison itself involves plain ints.
std::vector<int> values(const Vector<LifetimeCounter>& v) {
    std::vector<int> out;
    for (int i = 0; i < v.size(); ++i) {
        out.push_back(v.get(i).value());
    }
    return out;
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the cases that need the fixture
// form a suite of their own.
class VectorLifetime : public LifetimeTest {};

}  // namespace

TEST(Vector, IndexesOutsideTheirRangeRaiseTheOperationsMessageAndLeaveTheVectorUnchanged) {
    struct Case {
        const char* operation;
        int size;
        int index;
        std::string message;
    };
    // The first bad index depends on the operation. For get, [] and remove it is the size, but
    // insert accepts the size as an append, so its first bad index for three elements is 4.
    const Case cases[] = {
        {"get", 0, 0, "get: index out of range"},           {"get", 3, 3, "get: index out of range"},
        {"get", 3, -1, "get: index out of range"},          {"[]", 0, 0, "Selection index out of range"},
        {"[]", 3, -1, "Selection index out of range"},      {"[]", 3, 3, "Selection index out of range"},
        {"const []", 3, 3, "Selection index out of range"}, {"remove", 0, 0, "remove: index out of range"},
        {"remove", 3, 3, "remove: index out of range"},     {"remove", 3, -1, "remove: index out of range"},
        {"insert", 0, 1, "insert: index out of range"},     {"insert", 3, 4, "insert: index out of range"},
        {"insert", 3, -1, "insert: index out of range"},    {"insert", 3, INT_MIN, "insert: index out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " at " + std::to_string(c.index) + " of " + std::to_string(c.size));
        Vector<int> v;
        for (int i = 0; i < c.size; ++i) {
            // The elements start at 10 so that none equals the 99 the failing operations try to
            // write.
            v.add(10 + i);
        }
        std::vector<int> before = contents(v);
        std::string op = c.operation;
        EXPECT_EQ(errorOf([&] {
                      if (op == "get") {
                          v.get(c.index);
                      } else if (op == "[]") {
                          // The index must be checked before a reference is handed out, or the 99
                          // would land outside the elements.
                          v[c.index] = 99;
                      } else if (op == "const []") {
                          // The cast selects the const overload, which has a range check of its
                          // own to prove.
                          static_cast<const Vector<int>&>(v)[c.index];
                      } else if (op == "remove") {
                          v.remove(c.index);
                      } else {
                          v.insert(c.index, 99);
                      }
                  }),
                  c.message);
        EXPECT_EQ(contents(v), before);
    }
}

TEST(Vector, InsertAndRemoveShiftTheElementsAroundTheIndex) {
    Vector<int> v = vectorOf({1, 2, 3});
    v.insert(v.size(), 4);
    EXPECT_EQ(contents(v), (std::vector<int>{1, 2, 3, 4}));
    // Indexes refer to the vector as the previous call left it. From {1, 2, 3, 4} this gives {0,
    // 1, 2, 3, 4}, and the insert at 2 then puts 15 in front of the 2.
    v.insert(0, 0);
    v.insert(2, 15);
    EXPECT_EQ(contents(v), (std::vector<int>{0, 1, 15, 2, 3, 4}));
    // Removing index 2 takes the 15 out, index 0 then removes the 0, and the last index removes
    // the 4.
    v.remove(2);
    v.remove(0);
    v.remove(v.size() - 1);
    EXPECT_EQ(contents(v), (std::vector<int>{1, 2, 3}));

    Vector<int> single = vectorOf({7});
    single.remove(0);
    EXPECT_TRUE(single.isEmpty());
    EXPECT_EQ(single.size(), 0);
}

TEST(Vector, SubscriptChangesTheElementInPlace) {
    Vector<std::string> v;
    v.add("a");
    v.add("b");
    // Works only because [] returns a reference to the stored string; on a copy the "c" would be
    // lost.
    v[1] += "c";
    v[0] = "z";
    EXPECT_EQ(v.get(0), "z");
    EXPECT_EQ(v.get(1), "bc");
}

TEST(Vector, CapacityDoublesFromOneWhenAnInsertionFindsTheArrayFull) {
    Vector<int> v;
    EXPECT_EQ(Inspect::capacity(v), 0);
    EXPECT_FALSE(Inspect::hasStorage(v));
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        v.add(i);
        seen.push_back(Inspect::capacity(v));
    }
    // The array grows on the adds that find it full, the first, second, third and fifth, so the
    // fourth leaves the capacity at 4.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4, 4, 8}));
    EXPECT_EQ(contents(v), (std::vector<int>{0, 1, 2, 3, 4}));

    // clear() gives the array back as well as the elements, so the next add starts again at
    // capacity 1 instead of reusing room for 8.
    v.clear();
    EXPECT_EQ(v.size(), 0);
    EXPECT_EQ(Inspect::capacity(v), 0);
    EXPECT_FALSE(Inspect::hasStorage(v));
    v.add(42);
    EXPECT_EQ(Inspect::capacity(v), 1);
    EXPECT_EQ(contents(v), std::vector<int>{42});
}

TEST(Vector, AnInsertWithABadIndexIntoAFullVectorStillGrowsIt) {
    Vector<int> v = vectorOf({1, 2});
    ASSERT_EQ(Inspect::capacity(v), 2);
    // Growth comes before the index check: index 5 is refused for two elements, yet the capacity
    // has already gone from 2 to 4. Only the elements are promised to stay the same.
    EXPECT_EQ(errorOf([&] { v.insert(5, 3); }), "insert: index out of range");
    EXPECT_EQ(Inspect::capacity(v), 4);
    EXPECT_EQ(contents(v), (std::vector<int>{1, 2}));
}

TEST(Vector, DoublingStopsAtTheLargestIntAndAVectorThatCannotGrowSaysSo) {
    EXPECT_EQ(detail::doubledCapacity(0), 1);
    EXPECT_EQ(detail::doubledCapacity(1), 2);
    // INT_MAX is odd, so its half rounds down to 1073741823 and doubles to 2147483646. One more
    // would double past the int range, which is why the next result is held at INT_MAX.
    EXPECT_EQ(detail::doubledCapacity(INT_MAX / 2), INT_MAX - 1);
    EXPECT_EQ(detail::doubledCapacity(INT_MAX / 2 + 1), INT_MAX);
    EXPECT_EQ(detail::doubledCapacity(INT_MAX), INT_MAX);

    Vector<int> v = vectorOf({1, 2});
    Inspect::pretendFull(v);
    // Capacity and count both read INT_MAX at this point, so the vector looks full with nowhere to
    // grow, and the add must raise before it touches any memory.
    std::string message = errorOf([&] { v.add(3); });
    // Comes before the checks because contents() would follow the pretended count far beyond the
    // two real elements.
    Inspect::restore(v, 2);
    EXPECT_EQ(message, "insert: vector is full");
    EXPECT_EQ(contents(v), (std::vector<int>{1, 2}));
}

TEST(Vector, TheFillConstructorMakesExactlyNCopies) {
    Vector<std::string> v(3, "ab");
    EXPECT_EQ(v.size(), 3);
    // The array is sized to the request; adding three elements one by one would have left a
    // capacity of 4.
    EXPECT_EQ(ContainerInspector<Vector<std::string>>::capacity(v), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v[i], "ab");
    }
    Vector<int*> heads(4, nullptr);
    EXPECT_EQ(heads.get(3), nullptr);

    // A size of zero is valid and allocates nothing, whatever the fill value; only a negative size
    // raises.
    Vector<int> none(0, 5);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_FALSE(Inspect::hasStorage(none));

    EXPECT_EQ(errorOf([] { Vector<int> bad(-1, 0); }), "Vector: size must not be negative");
}

TEST(Vector, IteratorsWalkTheElementsInOrderAndCompareVectorAndIndex) {
    Vector<int> v = vectorOf({3, 1, 2});
    std::vector<int> walked;
    // Each element is recorded before it is multiplied, so one pass shows both that the order is
    // right and that writing through the iterator reaches the vector.
    for (Vector<int>::iterator it = v.begin(); it != v.end(); ++it) {
        walked.push_back(*it);
        *it *= 10;
    }
    EXPECT_EQ(walked, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(contents(v), (std::vector<int>{30, 10, 20}));

    const Vector<int>& view = v;
    EXPECT_EQ(std::count(view.begin(), view.end(), 10), 1);
    // A mutable iterator converts to a const one, and the two kinds compare equal at the same
    // position.
    Vector<int>::const_iterator fromMutable = v.begin();
    EXPECT_TRUE(fromMutable == view.begin());

    // The copy holds the same values at the same indexes, so comparing elements or positions alone
    // would wrongly call these iterators equal.
    Vector<int> copy = v;
    EXPECT_FALSE(copy.begin() == v.begin()) << "iterators of different vectors must differ";
    EXPECT_FALSE(v.begin() == v.end());

    Vector<int> empty;
    EXPECT_TRUE(empty.begin() == empty.end());
}

TEST(Vector, AddingOrInsertingItsOwnElementWhileGrowingKeepsTheValue) {
    // The argument used to alias an element of the array that growth releases.
    Vector<std::string> v;
    v.add("first");
    v.add("second");
    // The vector has to be full here, or the next add would not grow and the case would go
    // untested.
    ASSERT_EQ(ContainerInspector<Vector<std::string>>::capacity(v), 2);
    v.add(v[0]);
    // Three elements in room for four: nothing grows, but making room at the front moves the very
    // element passed in. Its value must be taken before the shift.
    v.insert(0, v[2]);
    // Four elements fill the array, so this insert both grows and shifts while its argument still
    // refers to the old array.
    v.insert(2, v.get(1));
    EXPECT_EQ(v.size(), 5);
    EXPECT_EQ(v[0], "first");
    EXPECT_EQ(v[1], "first");
    EXPECT_EQ(v[2], "first");
    EXPECT_EQ(v[3], "second");
    EXPECT_EQ(v[4], "first");
}

TEST(Vector, AVectorOfStringsKeepsItsElementsThroughGrowthShiftsCopiesAndClearing) {
    // Long enough that every string owns memory of its own, which the sanitizers then watch.
    auto word = [](int i) { return "a string too long to fit inside itself, number " + std::to_string(i); };
    Vector<std::string> v;
    for (int i = 0; i < 9; ++i) {
        v.add(word(i));
    }
    // The two inserts give 100, 0, 1, 2, 3, 101, 4 and onwards. Removing index 3 then takes out
    // word(2), and removing the last takes out word(102).
    v.insert(0, word(100));
    v.insert(5, word(101));
    v.insert(v.size(), word(102));
    v.remove(3);
    v.remove(v.size() - 1);
    std::vector<std::string> expected = {word(100), word(0), word(1), word(3), word(101),
                                         word(4),   word(5), word(6), word(7), word(8)};
    ASSERT_EQ(v.size(), static_cast<int>(expected.size()));
    for (int i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i], expected[static_cast<std::size_t>(i)]) << "element " << i;
    }

    Vector<std::string> copy = v;
    copy.remove(0);
    copy.add(word(200));
    // Starts as two copies of copy, then v is added and the first is removed, which leaves copy at
    // 0 and v at 1. Moving whole vectors down a slot must hand over their strings without sharing
    // or freeing them twice.
    Vector<Vector<std::string>> nested(2, copy);
    nested.add(v);
    nested.remove(0);
    // Clearing v after it was copied into nested shows that the nested vector owns its own
    // strings.
    v.clear();
    v.add("short");
    EXPECT_EQ(v.size(), 1);
    EXPECT_EQ(copy.get(0), word(0));
    EXPECT_EQ(copy.get(copy.size() - 1), word(200));
    EXPECT_EQ(nested.get(1).get(0), word(100));
    EXPECT_EQ(nested.get(0).size(), 10);
}

TEST(Vector, AVectorOfBytesKeepsItsElementsWhereverTheyAreKept) {
    // Up to eight bytes live inside the vector itself, more in an array of their own; the crossing must be
    // invisible, in either direction and for every operation.
    std::string expected;
    Vector<char> v;
    std::vector<int> capacities;
    for (int i = 0; i < 20; ++i) {
        char c = static_cast<char>('a' + i);
        // Eight bytes fill the space inside the vector, so this ninth add moves them to an array
        // while its argument still refers to one of them. It adds a second 'a' in place of the
        // 'i'.
        if (i == 8) {
            v.add(v[0]);
            expected += expected[0];
        } else {
            v.add(c);
            expected += c;
        }
        capacities.push_back(ContainerInspector<Vector<char>>::capacity(v));
        ASSERT_EQ(std::string(v.begin(), v.end()), expected) << "after " << i + 1 << " adds";
    }
    // Bytes kept inside the vector still report the doubling capacity, 1, 2, 4 and 8, rather than
    // a fixed 8. The move to an array shows only as the ordinary step to 16 at the ninth add.
    EXPECT_EQ(capacities, (std::vector<int>{1, 2, 4, 4, 8, 8, 8, 8, 16, 16, 16, 16, 16, 16, 16, 16, 32, 32, 32, 32}));

    Vector<char> shortCopy(3, 'x');
    Vector<char> longCopy = v;
    Vector<char> inPlace = shortCopy;
    // Written after the copy was made, so inPlace would read "yxx" if the two shared their bytes.
    shortCopy[0] = 'y';
    EXPECT_EQ(std::string(inPlace.begin(), inPlace.end()), "xxx");
    EXPECT_EQ(std::string(longCopy.begin(), longCopy.end()), expected);

    // Bytes kept inside the vector have no array to hand over, so the move has to carry the bytes
    // themselves and still leave its source empty.
    Vector<char> moved = std::move(inPlace);
    EXPECT_TRUE(inPlace.isEmpty());
    // From "xxx" the insert gives "wxxx", and removing index 3 leaves "wxx".
    moved.insert(0, 'w');
    moved.remove(3);
    EXPECT_EQ(std::string(moved.begin(), moved.end()), "wxx");
    // These three assignments cross the kinds of storage: short into an emptied vector, long over
    // short, then short over long. The last must release an array and the middle one must not
    // treat old bytes as a pointer.
    inPlace = moved;
    moved = longCopy;
    longCopy = inPlace;
    EXPECT_EQ(std::string(longCopy.begin(), longCopy.end()), "wxx");
    EXPECT_EQ(std::string(moved.begin(), moved.end()), expected);

    v.clear();
    v.add('z');
    EXPECT_EQ(v.get(0), 'z');
    EXPECT_EQ(ContainerInspector<Vector<char>>::capacity(v), 1);

    // Nine bytes need an array; removing one leaves eight, the most a vector keeps inside itself,
    // so the copy sits right on the boundary.
    Vector<unsigned char> bytes(9, 0xFF);
    bytes.remove(0);
    Vector<unsigned char> eight = bytes;
    EXPECT_EQ(eight.size(), 8);
    EXPECT_EQ(eight.get(7), 0xFF);
}

TEST_F(VectorLifetime, ANewArrayOfACountedTypeDefaultConstructsEverySlotAndPlacesElementsByAssignment) {
    Vector<LifetimeCounter> v;
    for (int i = 1; i <= 5; ++i) {
        // The temporary is built from an int, so it does not count as a default construction;
        // those come from the new arrays alone.
        v.add(LifetimeCounter(i));
    }
    LifetimeCounter::Counts counts = LifetimeCounter::counts();
    EXPECT_EQ(counts.defaultConstructions, 1 + 2 + 4 + 8) << "every slot of the arrays of 1, 2, 4 and 8";
    // Placing the five elements takes 5 moves. The growths at the second, third and fifth add
    // carry over 1, 2 and 4 elements, which makes 12 in all.
    EXPECT_EQ(counts.moveAssignments, 5 + (1 + 2 + 4)) << "each element placed, then moved at each growth";
    // Four adds grow, the first, second, third and fifth, and each first saves its argument in a
    // separate value, which protects an argument that is an element of the old array. The fourth
    // add needs no such value.
    EXPECT_EQ(counts.copyConstructions + counts.moveConstructions, 4) << "a value kept across each growth";

    // The remaining elements shift down by assignment and no slot is destroyed, so the last value
    // lives on until its slot is overwritten or the array is released.
    v.remove(0);
    EXPECT_EQ(LifetimeCounter::since(counts).destructions, 0) << "the freed top slot keeps its stale value";
}

TEST(Vector, OnlyTypesWhoseLifetimeNobodyCanSeeCountAsPlainValues) {
    struct Point {
        int x;
        int y;
    };
    // The constructor changes something outside the object, so skipping or repeating a
    // construction would be noticed; such a type must not count as plain.
    struct Counted {
        Counted() { ++made; }
        int made = 0;
    };
    // Checked by the compiler, so a wrong answer breaks the build. A Vector is as plain as its
    // elements: Vector<std::string> qualifies and Vector<LifetimeCounter> does not.
    static_assert(detail::isPlainValue<int>);
    static_assert(detail::isPlainValue<char*>);
    static_assert(detail::isPlainValue<Point>);
    static_assert(detail::isPlainValue<std::string>);
    static_assert(detail::isPlainValue<Vector<std::string>>);
    static_assert(detail::isPlainValue<Vector<Vector<char>>>);
    static_assert(!detail::isPlainValue<Counted>);
    static_assert(!detail::isPlainValue<LifetimeCounter>);
    static_assert(!detail::isPlainValue<Vector<LifetimeCounter>>);
    static_assert(!detail::isPlainValue<std::vector<int>>, "standard containers are left to their own rules");
}

TEST_F(VectorLifetime, ACopyIsDeepAndIndependentOfItsSource) {
    {
        Vector<LifetimeCounter> source;
        for (int i = 1; i <= 5; ++i) {
            source.add(LifetimeCounter(i));
        }
        Vector<LifetimeCounter> copy = source;
        // A copy is sized to its elements: the source grew to a capacity of 8 for its five, while
        // the copy has exactly 5.
        EXPECT_EQ(ContainerInspector<Vector<LifetimeCounter>>::capacity(copy), 5);
        // Both sides are changed after the copy, by writing, growing and removing, so any shared
        // storage would show in one of the two lists.
        copy[0] = LifetimeCounter(100);
        copy.add(LifetimeCounter(6));
        source.remove(4);
        EXPECT_EQ(values(source), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(values(copy), (std::vector<int>{100, 2, 3, 4, 5, 6}));

        Vector<LifetimeCounter> assigned;
        assigned.add(LifetimeCounter(9));
        // The target already owns an element, which the assignment has to release. Clearing the
        // source afterwards shows that nothing is shared.
        assigned = copy;
        copy.clear();
        EXPECT_EQ(values(assigned), (std::vector<int>{100, 2, 3, 4, 5, 6}));

        Vector<LifetimeCounter> empty;
        Vector<LifetimeCounter> emptyCopy = empty;
        EXPECT_FALSE(ContainerInspector<Vector<LifetimeCounter>>::hasStorage(emptyCopy));
    }
}

TEST_F(VectorLifetime, SelfAssignmentChangesNothingAndCopiesNothing) {
    Vector<LifetimeCounter> v;
    v.add(LifetimeCounter(1));
    v.add(LifetimeCounter(2));
    LifetimeCounter::Counts before = LifetimeCounter::counts();
    // Through the reference, source and target are the same object in both the copy and the move
    // assignment.
    Vector<LifetimeCounter>& alias = v;
    v = alias;
    // An ordinary move leaves its source empty, so without a check for itself this would lose both
    // elements.
    v = std::move(alias);
    LifetimeCounter::Counts after = LifetimeCounter::counts();
    EXPECT_EQ(after.constructions(), before.constructions());
    EXPECT_EQ(after.copyAssignments, before.copyAssignments);
    EXPECT_EQ(after.destructions, before.destructions);
    EXPECT_EQ(values(v), (std::vector<int>{1, 2}));
}

TEST_F(VectorLifetime, MovingAVectorTakesItsArrayWithoutCopyingElements) {
    Vector<LifetimeCounter> v;
    for (int i = 0; i < 20; ++i) {
        // Each round adds at the back, then inserts at the front and removes again, so growth and
        // shifts in both directions run many times while the vector ends as 0 to 19.
        v.add(LifetimeCounter(i));
        v.insert(0, LifetimeCounter(-i));
        v.remove(0);
    }
    Vector<LifetimeCounter> moved = std::move(v);
    EXPECT_TRUE(v.isEmpty());
    Vector<LifetimeCounter> target;
    target = std::move(moved);
    EXPECT_TRUE(moved.isEmpty());
    EXPECT_EQ(target.size(), 20);
    EXPECT_EQ(target[19].value(), 19);
    // Looks at the totals since the start instead of a difference, so it holds only if the
    // counters are at zero when the test begins.
    EXPECT_EQ(LifetimeCounter::counts().copyConstructions + LifetimeCounter::counts().copyAssignments, 0)
        << "growth, shifting and moves of the vector need no copies";
    // A vector that was moved from is empty but still usable and can be filled again.
    v.add(LifetimeCounter(1));
    EXPECT_EQ(v.size(), 1);
}

TEST_F(VectorLifetime, ACopyThatThrowsLeavesTheTargetAsItWasAndLeaksNothing) {
    Vector<LifetimeCounter> source;
    for (int i = 1; i <= 4; ++i) {
        source.add(LifetimeCounter(i));
    }
    Vector<LifetimeCounter> target;
    target.add(LifetimeCounter(7));
    // Set once for the three attempts below, each of which must throw, so copying has to go on
    // failing after the first exception.
    LifetimeCounter::failCopiesAfter(2);
    EXPECT_THROW(target = source, LifetimeCounter::CopyFailure);
    EXPECT_THROW(Vector<LifetimeCounter> copy(source), LifetimeCounter::CopyFailure);
    EXPECT_THROW((Vector<LifetimeCounter>(3, LifetimeCounter(5))), LifetimeCounter::CopyFailure);
    // The 7 survives only if assignment finishes copying the source before it gives up the
    // target's old elements.
    EXPECT_EQ(values(target), std::vector<int>{7});
    EXPECT_EQ(values(source), (std::vector<int>{1, 2, 3, 4}));
}

namespace {

// The member names Vector<TreeNode> while TreeNode is still incomplete, so Vector must not need
// the size or traits of its element type merely to be declared as a member.
struct TreeNode {
    int label = 0;
    Vector<TreeNode> children;
};

}  // namespace

TEST(Vector, AssigningFromAVectorInsideOneOfItsOwnElementsCopiesBeforeReleasing) {
    TreeNode root;
    TreeNode child;
    child.label = 1;
    TreeNode grandchild;
    grandchild.label = 2;
    child.children.add(grandchild);
    root.children.add(child);

    // The source lives inside the array that the target is about to release. Freeing first would
    // destroy the grandchild before it was copied; done in the right order, the single child with
    // label 1 gives way to the one with label 2.
    root.children = root.children[0].children;
    ASSERT_EQ(root.children.size(), 1);
    EXPECT_EQ(root.children[0].label, 2);
}

TEST(Vector, TheNewOperationsRaiseTheirMessageOnBadUseAndLeaveTheVectorUnchanged) {
    struct Case {
        const char* use;
        int size;
        std::function<void(Vector<int>&)> action;
        std::string message;
    };
    // The range of subList has to be checked without adding start and length: 1 + INT_MAX
    // overflows, whereas comparing the length with the 3 - 1 = 2 elements that remain does not. A
    // start of 4 is refused even with length 0.
    const Case cases[] = {
        {"set(-1)", 3, [](Vector<int>& v) { v.set(-1, 9); }, "set: index out of range"},
        {"set(size)", 3, [](Vector<int>& v) { v.set(3, 9); }, "set: index out of range"},
        {"set on empty", 0, [](Vector<int>& v) { v.set(0, 9); }, "set: index out of range"},
        {"first on empty", 0, [](Vector<int>& v) { v.first(); },
         "first: Attempting to read the first element of an empty vector"},
        {"last on empty", 0, [](Vector<int>& v) { v.last() = 1; },
         "last: Attempting to read the last element of an empty vector"},
        {"const first on empty", 0, [](Vector<int>& v) { std::as_const(v).first(); },
         "first: Attempting to read the first element of an empty vector"},
        {"const last on empty", 0, [](Vector<int>& v) { std::as_const(v).last(); },
         "last: Attempting to read the last element of an empty vector"},
        {"subList negative start", 3, [](Vector<int>& v) { v.subList(-1, 1); }, "subList: index out of range"},
        {"subList negative length", 3, [](Vector<int>& v) { v.subList(0, -1); }, "subList: index out of range"},
        {"subList past the end", 3, [](Vector<int>& v) { v.subList(2, 2); }, "subList: index out of range"},
        {"subList start past the end", 3, [](Vector<int>& v) { v.subList(4, 0); }, "subList: index out of range"},
        {"subList whose end overflows", 3, [](Vector<int>& v) { v.subList(1, INT_MAX); },
         "subList: index out of range"},
        {"subList of an empty vector", 0, [](Vector<int>& v) { v.subList(0, 1); }, "subList: index out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.use);
        Vector<int> v;
        for (int i = 0; i < c.size; ++i) v.add(10 + i);
        std::vector<int> before = contents(v);
        // The assignment through last() in the table must raise before it writes, so errorOf sees
        // the message and nothing is stored.
        EXPECT_EQ(errorOf([&] { c.action(v); }), c.message);
        EXPECT_EQ(contents(v), before);
    }
}

TEST(Vector, AListBuildsTheVectorAndSearchesFindTheFirstOrLastEqualElement) {
    Vector<std::string> v = {"to", "be", "or", "not", "to", "be"};
    EXPECT_EQ(v.size(), 6);
    EXPECT_EQ(v.indexOf("be"), 1);
    // Both searches return the index counted from the front; "be" is at 1 and at 5.
    EXPECT_EQ(v.lastIndexOf("be"), 5);
    EXPECT_EQ(v.indexOf("question"), -1);
    EXPECT_EQ(v.lastIndexOf("question"), -1);
    EXPECT_TRUE(v.contains("not"));
    EXPECT_FALSE(v.contains("No"));

    v.set(2, "and");
    v.first() = "To";
    v.last() += "!";
    EXPECT_EQ(v, (Vector<std::string>{"To", "be", "and", "not", "to", "be!"}));
    EXPECT_EQ(std::as_const(v).first(), "To");
    EXPECT_EQ(std::as_const(v).last(), "be!");

    // With braces the list constructor wins, giving the single element 3. With parentheses the
    // same number is a size, and the elements are value-initialized to 0.
    Vector<int> braces{3};
    Vector<int> parentheses(3);
    EXPECT_EQ(contents(braces), (std::vector<int>{3})) << "braces list the elements";
    EXPECT_EQ(contents(parentheses), (std::vector<int>{0, 0, 0})) << "parentheses give a size";
    Vector<int> none = {};
    EXPECT_TRUE(none.isEmpty());
}

TEST(Vector, SubListCopiesARangeOfElementsWhichMayBeEmpty) {
    Vector<int> v = {1, 2, 3, 4, 5};
    struct Case {
        int start;
        int length;
        std::vector<int> expected;
    };
    // A start equal to the size is allowed as long as the length is 0, which makes {5, 0} valid
    // where {6, 0} would not be.
    const Case cases[] = {{0, 5, {1, 2, 3, 4, 5}}, {1, 3, {2, 3, 4}}, {4, 1, {5}}, {5, 0, {}}, {0, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ", " + std::to_string(c.length));
        Vector<int> part = v.subList(c.start, c.length);
        EXPECT_EQ(contents(part), c.expected);
        EXPECT_EQ(Inspect::capacity(part), c.length);
    }
    // Ten bytes live in an array, but a sub-list of three fits inside the new vector, so the copy
    // has to cross between the two kinds of storage.
    Vector<char> bytes = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'};
    EXPECT_EQ(bytes.subList(7, 3), (Vector<char>{'h', 'i', 'j'}));
    // The first sub-list has nine bytes and needs an array; taking eight of them from index 1
    // gives one that fits in place.
    EXPECT_EQ(bytes.subList(0, 9).subList(1, 8), (Vector<char>{'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i'}));
}

TEST(Vector, EqualityComparesTheElementsInOrderAndPlusAppends) {
    Vector<int> a = {1, 2, 3};
    EXPECT_TRUE(a == (Vector<int>{1, 2, 3}));
    EXPECT_FALSE(a != (Vector<int>{1, 2, 3}));
    EXPECT_TRUE(a != (Vector<int>{1, 2}));
    EXPECT_TRUE(a != (Vector<int>{1, 2, 4}));
    EXPECT_TRUE(a != (Vector<int>{3, 2, 1}));
    // The fill value plays no part in comparing vectors of size 0.
    EXPECT_TRUE(Vector<int>() == Vector<int>(0, 7));

    EXPECT_EQ(contents(a + 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(contents(a + Vector<int>{4, 5}), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(contents(a), (std::vector<int>{1, 2, 3})) << "+ leaves its operands alone";

    a += 4;
    a += Vector<int>{5, 6};
    EXPECT_EQ(contents(a), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The source grows while it is being appended. The count of 6 has to be fixed beforehand, or
    // the loop would chase its own end, and the elements must stay readable when the array is
    // replaced.
    a += a;
    EXPECT_EQ(contents(a), (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6}));

    // Appending an element whose type is itself a vector, or a vector of such elements.
    Vector<Vector<int>> rows;
    // Vector<int> is the element type here, so this appends one row. The next line passes a vector
    // of rows and appends its two, which makes three.
    rows += Vector<int>{1};
    rows += Vector<Vector<int>>{{2, 3}, {}};
    EXPECT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1], (Vector<int>{2, 3}));
    EXPECT_TRUE(rows[2].isEmpty());
}

TEST(Vector, SortPutsTheElementsInAscendingOrderOrInTheGivenOne) {
    Vector<int> numbers = {5, -1, 3, 3, 0, 12, -7};
    numbers.sort();
    EXPECT_EQ(contents(numbers), (std::vector<int>{-7, -1, 0, 3, 3, 5, 12}));
    // The function says whether a comes before b, as with std::sort, so > gives descending order.
    // It must be false for equal elements such as the two 3s.
    numbers.sort([](int a, int b) { return a > b; });
    EXPECT_EQ(contents(numbers), (std::vector<int>{12, 5, 3, 3, 0, -1, -7}));

    Vector<std::string> words = {"pear", "Apple", "fig", "apple", ""};
    words.sort();
    // Strings compare by character value, which puts the capital A before the lower-case words.
    EXPECT_EQ(words, (Vector<std::string>{"", "Apple", "apple", "fig", "pear"}));
    words.sort([](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    EXPECT_EQ(words.first(), "");
    // "Apple" and "apple" are equally long and either may come last, so only the length is fixed.
    EXPECT_EQ(words.last().size(), 5u);

    Vector<char> bytes = {'d', 'a', 'c', 'b'};
    bytes.sort();
    EXPECT_EQ(bytes, (Vector<char>{'a', 'b', 'c', 'd'}));
    Vector<int> empty;
    empty.sort();
    EXPECT_TRUE(empty.isEmpty());
}

TEST(Vector, TheStandardAlgorithmsWorkThroughItsRandomAccessIterators) {
    // std::sort and the differences taken below need random access iterators; a weaker category
    // would stop some algorithms from compiling and make others walk step by step.
    static_assert(std::is_same_v<std::iterator_traits<Vector<int>::iterator>::iterator_category,
                                 std::random_access_iterator_tag>);
    static_assert(std::is_same_v<std::iterator_traits<Vector<int>::const_iterator>::iterator_category,
                                 std::random_access_iterator_tag>);
    Vector<int> v = {40, 10, 30, 20, 50};
    std::sort(v.begin(), v.end());
    EXPECT_EQ(contents(v), (std::vector<int>{10, 20, 30, 40, 50}));
    EXPECT_EQ(std::find(v.begin(), v.end(), 30) - v.begin(), 2);
    EXPECT_TRUE(std::find(v.begin(), v.end(), 35) == v.end());
    // Relies on the sort above. The bound for 25 is the first element not less than it, which is
    // 30.
    EXPECT_EQ(*std::lower_bound(v.begin(), v.end(), 25), 30);
    EXPECT_TRUE(std::binary_search(std::as_const(v).begin(), std::as_const(v).end(), 40));
    std::reverse(v.begin(), v.end());
    EXPECT_EQ(contents(v), (std::vector<int>{50, 40, 30, 20, 10}));
    EXPECT_EQ(std::accumulate(v.begin(), v.end(), 0), 150);

    Vector<int>::iterator it = v.begin();
    // The vector is now {50, 40, 30, 20, 10}, so the iterator stands on index 3. The reads
    // relative to it leave it there until --it moves it back to the 30.
    it += 3;
    EXPECT_EQ(*it, 20);
    EXPECT_EQ(it[-1], 30);
    EXPECT_EQ(*(it - 2), 40);
    EXPECT_EQ(*(1 + it), 10);
    EXPECT_EQ(*--it, 30);
    // Here it is at index 2, strictly between begin and end; the last comparison covers >= for
    // equal positions.
    EXPECT_TRUE(v.begin() < it && it <= it && it < v.end() && v.end() > it && v.end() >= v.end());
    EXPECT_EQ(v.end() - v.begin(), v.size());

    Vector<std::string> words = {"b", "c", "a"};
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (Vector<std::string>{"a", "b", "c"}));
    std::vector<std::string> copied(words.begin(), words.end());
    EXPECT_EQ(copied, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(VectorLifetime, TheNewOperationsCopyWhatTheyMustAndLeakNothing) {
    Vector<LifetimeCounter> v = {LifetimeCounter(3), LifetimeCounter(1), LifetimeCounter(2)};
    EXPECT_EQ(values(v), (std::vector<int>{3, 1, 2}));

    // Taken after v is built, because the elements of an initializer list are const and have to be
    // copied out, which would spoil the count.
    LifetimeCounter::Counts before = LifetimeCounter::counts();
    Vector<LifetimeCounter> part = v.subList(1, 2);
    // Constructions and assignments are added together, so the sub-list may fill its array either
    // way as long as each element is copied once.
    EXPECT_EQ(LifetimeCounter::since(before).copyConstructions + LifetimeCounter::since(before).copyAssignments, 2)
        << "a sub-list copies its elements once each";
    EXPECT_EQ(values(part), (std::vector<int>{1, 2}));

    Vector<LifetimeCounter> sum = v + part + LifetimeCounter(9);
    // The sum {3, 1, 2, 1, 2, 9} doubles to twelve elements. Setting index 0 then replaces one of
    // the two 3s by 0, which is why a single 3 is left after sorting.
    sum += sum;
    sum.set(0, LifetimeCounter(0));
    sum.sort();
    EXPECT_EQ(values(sum), (std::vector<int>{0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 9, 9}));
    // The first 9 follows one 0, four 1s, four 2s and one 3, hence index 10. The search and the
    // sort use LifetimeCounter's own comparisons.
    EXPECT_EQ(sum.indexOf(LifetimeCounter(9)), 10);
    EXPECT_TRUE(sum != v);
    // Building and changing sum must have left both v and part as they were.
    EXPECT_TRUE(part == v.subList(1, 2));
}
