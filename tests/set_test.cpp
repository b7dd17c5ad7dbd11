/*
 * Tests what is particular to the ordered Set: ascending walks, the rules of its iterators, and
 * when its elements are built and destroyed. Sets of words are written as one string, which setOf
 * splits and adds in the order given, and elementsOf walks the set back into a vector, so a wrong
 * order fails as plainly as a missing element. The lifetime tests use LifetimeCounter elements
 * instead and compare its counts before and after a step. Behaviour shared with HashSet has tests
 * of its own elsewhere, so the operators are touched on lightly here.
 */
#include "collections/set.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/error_of.h"
#include "support/lifetime_counter.h"

namespace {

// Walks with explicit iterators, using !=, ++ and *, and does not sort, so the vector shows the
// order the set itself gives.
template <typename T>
std::vector<T> elementsOf(const Set<T>& s) {
    std::vector<T> out;
    for (auto it = s.begin(); it != s.end(); ++it) out.push_back(*it);
    return out;
}

// Splits at whitespace and keeps order and duplicates, so it serves both as input to setOf and as
// an expected list, which must then be written in ascending order.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

Set<std::string> setOf(const std::string& text) {
    Set<std::string> s;
    for (const std::string& word : words(text)) s.add(word);
    return s;
}

class SetLifetime : public LifetimeTest {
protected:
    // Turns the elements into plain numbers in walk order, so that they can be compared with a
    // vector without building counters for the expected side.
    static std::vector<int> valuesOf(const Set<LifetimeCounter>& s) {
        std::vector<int> out;
        for (auto it = s.begin(); it != s.end(); ++it) out.push_back((*it).value());
        return out;
    }
};

}  // namespace

TEST(Set, ElementsComeBackInAscendingOrder) {
    Set<std::string> s = setOf("pear apple fig");
    EXPECT_EQ(elementsOf(s), words("apple fig pear"));
    EXPECT_EQ(s.size(), 3);

    // The order is that of std::string: by byte, so the capital "B" comes before "a", and a prefix
    // such as "ab" before the longer "abc".
    Set<std::string> mixed = setOf("ab a B abc");
    EXPECT_EQ(elementsOf(mixed), words("B a ab abc"));
}

TEST(Set, AddingAPresentElementChangesNothing) {
    Set<std::string> s = setOf("pear apple fig");
    s.add("fig");
    s.add("apple");
    EXPECT_EQ(s.size(), 3);
    EXPECT_EQ(elementsOf(s), words("apple fig pear"));
}

TEST(Set, ContainsAnswersWithoutAdding) {
    Set<std::string> s = setOf("pear apple");
    EXPECT_TRUE(s.contains("pear"));
    EXPECT_TRUE(s.contains("apple"));
    EXPECT_FALSE(s.contains("fig"));
    // "pea" is the start of an element but not an element, so a match on a prefix would fail here.
    EXPECT_FALSE(s.contains("pea"));
    EXPECT_EQ(s.size(), 2);
    EXPECT_EQ(elementsOf(s), words("apple pear"));
}

TEST(Set, AnEmptySetHasNoElementsAndBeginsAtItsEnd) {
    Set<std::string> s;
    EXPECT_EQ(s.size(), 0);
    EXPECT_EQ(s.begin(), s.end());
    EXPECT_FALSE(s.contains(""));
}

TEST(Set, ClearEmptiesTheSetWhichThenTakesElementsAgain) {
    Set<std::string> s = setOf("pear apple fig");
    s.clear();
    EXPECT_EQ(s.size(), 0);
    EXPECT_FALSE(s.contains("fig"));
    EXPECT_EQ(s.begin(), s.end());
    s.add("kiwi");
    s.add("date");
    EXPECT_EQ(elementsOf(s), words("date kiwi"));
}

TEST(SetIterator, IteratorsOfACopyDoNotEqualThoseOfTheOriginal) {
    Set<std::string> s = setOf("a b");
    Set<std::string> copy(s);
    // Both iterators stand at an equal element "a", yet they differ because they walk different
    // sets. Iterators are thus not to be compared across a set and its copy.
    EXPECT_NE(s.begin(), copy.begin());
    EXPECT_EQ(s.begin(), s.begin());
    auto it = s.begin();
    ++it;
    ++it;
    EXPECT_EQ(it, s.end());
}

TEST(SetIterator, DereferencingOrIncrementingAtTheEndRaisesTheStackErrors) {
    Set<std::string> empty;
    Set<std::string> s = setOf("a");
    // An iterator at the end has an empty stack of pending elements, so the message is Stack's
    // own. Both ways of being at the end are tried: the beginning of an empty set and the end of
    // one with elements. The loop variable is a copy, and the failed steps act on that.
    for (auto at : {empty.begin(), s.end()}) {
        EXPECT_EQ(errorOf([&] { static_cast<void>(*at); }), "peek: Attempting to peek at an empty stack");
        EXPECT_EQ(errorOf([&] { ++at; }), "pop: Attempting to pop an empty stack");
    }
}

TEST(SetIterator, WorksWithRangeFor) {
    Set<std::string> s = setOf("c a b");
    std::string joined;
    for (const std::string& element : s) joined += element;
    EXPECT_EQ(joined, "abc");
}

TEST_F(SetLifetime, ACopyIsDeepAndIndependentOfItsSource) {
    {
        Set<LifetimeCounter> source;
        for (int n : {3, 1, 2}) source.add(LifetimeCounter(n));
        Set<LifetimeCounter> copy(source);
        copy.add(LifetimeCounter(7));
        EXPECT_EQ(valuesOf(source), (std::vector<int>{1, 2, 3}));
        EXPECT_FALSE(source.contains(LifetimeCounter(7)));

        source.clear();
        EXPECT_EQ(valuesOf(copy), (std::vector<int>{1, 2, 3, 7}));

        Set<LifetimeCounter> assigned;
        assigned.add(LifetimeCounter(40));
        assigned = copy;
        copy.add(LifetimeCounter(8));
        EXPECT_EQ(valuesOf(assigned), (std::vector<int>{1, 2, 3, 7}));
        // source was cleared and holds none, copy holds 1, 2, 3, 7 and 8, and assigned holds 1, 2,
        // 3 and 7: 5 + 4 = 9. The 40 that assigned held before must be gone, or the count would be
        // 10.
        EXPECT_EQ(LifetimeCounter::live(), 9);
    }
}

TEST_F(SetLifetime, SelfAssignmentChangesNothing) {
    {
        Set<LifetimeCounter> s;
        for (int n : {2, 1}) s.add(LifetimeCounter(n));
        LifetimeCounter::Counts before = LifetimeCounter::counts();
        Set<LifetimeCounter>& alias = s;
        s = alias;
        // Comparing the elements alone would not notice a set that was cleared and rebuilt from a
        // copy; zero constructions and destructions show that nothing was touched.
        EXPECT_EQ(LifetimeCounter::since(before).constructions(), 0);
        EXPECT_EQ(LifetimeCounter::since(before).destructions, 0);
        EXPECT_EQ(valuesOf(s), (std::vector<int>{1, 2}));
    }
}

TEST_F(SetLifetime, MovingHandsOverTheElementsAndLeavesAUsableSet) {
    {
        Set<LifetimeCounter> source;
        for (int n : {2, 1}) source.add(LifetimeCounter(n));
        LifetimeCounter::Counts before = LifetimeCounter::counts();
        Set<LifetimeCounter> moved(std::move(source));
        // A move passes on the existing elements without building new ones. The source is then
        // empty and can be filled again.
        EXPECT_EQ(LifetimeCounter::since(before).constructions(), 0);
        EXPECT_EQ(valuesOf(moved), (std::vector<int>{1, 2}));
        EXPECT_EQ(source.size(), 0);
        source.add(LifetimeCounter(5));
        EXPECT_EQ(valuesOf(source), (std::vector<int>{5}));
    }
}

TEST(Set, FirstIsTheSmallestElementAndRemovalKeepsTheOrder) {
    Set<std::string> s = {"pear", "apple", "fig", "apple"};
    EXPECT_EQ(s.size(), 3);
    EXPECT_EQ(s.first(), "apple");
    s.remove("apple");
    EXPECT_EQ(s.first(), "fig");
    s.add("banana");
    EXPECT_EQ(elementsOf(s), words("banana fig pear"));
    // s is {banana, fig, pear} here. The operators give new sets, so the "cherry" and "apple" of
    // this line do not show up in the next two.
    EXPECT_EQ(elementsOf(s + setOf("cherry apple")), words("apple banana cherry fig pear"));
    EXPECT_EQ(elementsOf(s * setOf("pear banana kiwi")), words("banana pear"));
    EXPECT_EQ(elementsOf(s - setOf("pear")), words("banana fig"));
}

TEST_F(SetLifetime, RemovalDestroysTheElementAtOnce) {
    Set<LifetimeCounter> s = {LifetimeCounter(2), LifetimeCounter(1), LifetimeCounter(3)};
    // Counted after the set is built, and the temporary passed to remove is gone by the end of its
    // statement. The difference of one is therefore the element itself, destroyed during the
    // removal and not when the set ends.
    int before = LifetimeCounter::live();
    s.remove(LifetimeCounter(2));
    EXPECT_EQ(LifetimeCounter::live(), before - 1);
    EXPECT_EQ(valuesOf(s), (std::vector<int>{1, 3}));
}
