/*
 * Tests Map as a height-balanced binary search tree, through its public operations and by reading
 * its nodes directly. Small maps are built from word lists or integer lists, then compared with a
 * textual picture of the expected tree, with a recomputed set of balances, or with a standard
 * container holding the same keys. Maps of LifetimeCounter keys and values add a count of
 * constructions, destructions and live objects, so that copying, moving, clearing and removing can
 * be checked for exact cost and release. The rotation cases are tables of parameters, and the
 * larger tests use fixed random seeds so that a run can be repeated.
 */
#include "collections/map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "collections/foreach.h"
#include "collections/vector.h"
#include "support/error_of.h"
#include "support/lifetime_counter.h"

template <typename C>
struct ContainerInspector;

// For the inspector's pictures of trees keyed by counted values.
std::ostream& operator<<(std::ostream& out, const LifetimeCounter& counted) {
    return out << counted.value();
}

// Reads root, comparator, count and the node's key, balance, left and right directly, so a change
// to any of these in Map has to be followed here.
template <typename K, typename V>
struct ContainerInspector<Map<K, V>> {
    using Node = typename Map<K, V>::Node;
    using Comparator = typename Map<K, V>::Comparator;

    static const Node* root(const Map<K, V>& m) { return m.root; }
    static const Comparator* comparator(const Map<K, V>& m) { return m.comparator; }

    // The map's old ordering is deleted and the new one takes its place, so the argument must come
    // from new and must not be deleted by the caller. Nodes already in the tree are not
    // rearranged, which is why the ordering has to be replaced while the map is still empty.
    static void replaceComparator(Map<K, V>& m, Comparator* ordering) {
        delete m.comparator;
        m.comparator = ordering;
    }

    // The tree in pre-order as "key:balance(left,right)", "-" for a missing child, a leaf without brackets.
    static std::string shape(const Map<K, V>& m) {
        std::ostringstream out;
        writeShape(out, m.root);
        return out.str();
    }

    static int height(const Map<K, V>& m) { return heightOf(m.root); }

    // Checks the search order, that every stored balance is the real height difference and within
    // -1..+1, and that count is the number of nodes.
    static void expectSound(const Map<K, V>& m) {
        int nodes = 0;
        // Points at the key visited last, and null means that none has been visited yet. A pointer
        // avoids copying keys, which would disturb the counts when K is a LifetimeCounter.
        const K* previous = nullptr;
        checkSubtree(m.root, nodes, previous);
        EXPECT_EQ(nodes, m.count);
    }

private:
    static void writeShape(std::ostringstream& out, const Node* node) {
        if (!node) {
            out << '-';
            return;
        }
        out << node->key << ':' << node->balance;
        // A node with one child still writes both places, so "b:-1(a:0,-)" can't be confused with
        // a tree whose only child is on the right.
        if (node->left || node->right) {
            out << '(';
            writeShape(out, node->left);
            out << ',';
            writeShape(out, node->right);
            out << ')';
        }
    }

    // An empty tree has height 0 and a single node height 1, the same scale that checkSubtree
    // returns.
    static int heightOf(const Node* node) {
        return node ? 1 + std::max(heightOf(node->left), heightOf(node->right)) : 0;
    }

    // Walks in order and returns the real height of the subtree, so each balance is tested against
    // heights computed from the leaves up and not against other stored balances. Both nodes and
    // previous are references because they must carry over from one subtree to the next.
    static int checkSubtree(const Node* node, int& nodes, const K*& previous) {
        if (!node) return 0;
        int left = checkSubtree(node->left, nodes, previous);
        if (previous) {
            // The comparison is strict, so a duplicate key fails as well. It uses the key type's
            // own operator< and not the map's comparator, so a map with a reversed ordering would
            // fail here even when its tree is right.
            EXPECT_TRUE(*previous < node->key) << "keys out of order at " << node->key;
        }
        previous = &node->key;
        ++nodes;
        int right = checkSubtree(node->right, nodes, previous);
        // Balance is right height minus left height, so a positive number leans right: a node with
        // only a right leaf has 1 - 0 = 1.
        EXPECT_EQ(node->balance, right - left) << "stale balance at " << node->key;
        EXPECT_LE(std::abs(node->balance), 1) << "unbalanced at " << node->key;
        return 1 + std::max(left, right);
    }
};

namespace {

using Inspect = ContainerInspector<Map<std::string, int>>;
using IntInspect = ContainerInspector<Map<int, int>>;

// Splits at whitespace and gives an empty vector for an empty text, which lets a removal case name
// no keys at all.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// Collects the keys by walking the iterator, so the result shows the order of the walk and
// includes any key visited twice.
template <typename K, typename V>
std::vector<K> keysOf(const Map<K, V>& m) {
    std::vector<K> keys;
    for (auto it = m.begin(); it != m.end(); ++it) keys.push_back(*it);
    return keys;
}

// Each value is the position of the word in the list, counted from 1: "b a c" gives b=1, a=2, c=3.
// A repeated word is put again and ends with its later position, so "a b a" leaves a=3.
Map<std::string, int> mapOf(const std::string& keys) {
    Map<std::string, int> m;
    int value = 0;
    for (const std::string& key : words(keys)) m.put(key, ++value);
    return m;
}

struct ShapeCase {
    const char* keys;
    const char* shape;
};

// GoogleTest prints a parameter through this operator, so a failing case is reported by its key
// list.
std::ostream& operator<<(std::ostream& out, const ShapeCase& c) {
    return out << c.keys;
}

class MapShape : public ::testing::TestWithParam<ShapeCase> {};

class MapLifetime : public LifetimeTest {
protected:
    using Counted = Map<LifetimeCounter, LifetimeCounter>;

    // Each entry holds two counted objects, a key and a value of ten times the key. The
    // temporaries are gone when the statement ends, so n distinct keys in a map leave 2n live
    // objects, the figure behind the counts in the tests below.
    static void fill(Counted& m, std::initializer_list<int> keys) {
        for (int key : keys) m.put(LifetimeCounter(key), LifetimeCounter(key * 10));
    }

    static std::vector<int> keyValues(const Counted& m) {
        std::vector<int> out;
        for (auto it = m.begin(); it != m.end(); ++it) out.push_back((*it).value());
        return out;
    }
};

}  // namespace

TEST_P(MapShape, InsertionLeavesTheExpectedTreeAndBalances) {
    Map<std::string, int> m = mapOf(GetParam().keys);
    EXPECT_EQ(Inspect::shape(m), GetParam().shape);
    Inspect::expectSound(m);
}

// In "50 20 80 10 30 35" the last key goes below 30, which makes the left side of 50 three high
// and the right side one, a balance of -2. As 20 leans the other way, 30 moves up past both: 20
// keeps only 10 and gets -1, while 50 takes over 35 and gets 0.
INSTANTIATE_TEST_SUITE_P(Rotations, MapShape,
                         ::testing::Values(
                             // The four cases at the top of a three-key tree.
                             ShapeCase{"a b c", "b:0(a:0,c:0)"}, ShapeCase{"c b a", "b:0(a:0,c:0)"},
                             ShapeCase{"a c b", "b:0(a:0,c:0)"}, ShapeCase{"c a b", "b:0(a:0,c:0)"},
                             // Double rotations whose middle node leaned one way or the other before it moved up.
                             ShapeCase{"50 20 80 10 30 35", "30:0(20:-1(10:0,-),50:0(35:0,80:0))"},
                             ShapeCase{"50 20 80 10 30 25", "30:0(20:0(10:0,25:0),50:1(-,80:0))"},
                             ShapeCase{"20 10 60 50 70 55", "50:0(20:-1(10:0,-),60:0(55:0,70:0))"},
                             ShapeCase{"20 10 60 50 70 45", "50:0(20:0(10:0,45:0),60:1(-,70:0))"},
                             // Growth without rotation is reported up the path; a rotation below stops it.
                             ShapeCase{"b a", "b:-1(a:0,-)"}, ShapeCase{"2 1 3 4", "2:1(1:0,3:1(-,4:0))"},
                             ShapeCase{"2 1 3 4 5", "2:1(1:0,4:0(3:0,5:0))"},
                             ShapeCase{"1 2 3 4 5 6 7", "4:0(2:0(1:0,3:0),6:0(5:0,7:0))"},
                             // A key put again changes neither shape nor balances.
                             ShapeCase{"a b a c b c", "b:0(a:0,c:0)"}));

TEST(MapBalance, AThousandAscendingKeysMakeATreeOfHeightTen) {
    Map<int, int> m;
    for (int key = 0; key < 1000; ++key) m.put(key, key);
    EXPECT_EQ(m.size(), 1000);
    // Ten is the least height possible, since nine levels hold at most 511 nodes and ten hold
    // 1023.
    EXPECT_EQ(IntInspect::height(m), 10);
    IntInspect::expectSound(m);
}

TEST(MapBalance, TheTreeStaysBalancedWhateverTheInsertionOrder) {
    std::vector<int> ascending(1000);
    std::iota(ascending.begin(), ascending.end(), 0);
    std::vector<int> descending(ascending.rbegin(), ascending.rend());
    std::vector<int> shuffled = ascending;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    // Gives 0, 999, 1, 998 and so on, so that new keys keep landing in the middle of the range.
    // The test for low != high matters just for an odd number of keys, where the two meet and the
    // middle key would be added twice.
    std::vector<int> outsideIn;
    for (int low = 0, high = 999; low <= high; ++low, --high) {
        outsideIn.push_back(low);
        if (low != high) outsideIn.push_back(high);
    }

    for (const std::vector<int>* order : {&descending, &shuffled, &outsideIn}) {
        Map<int, int> m;
        for (int key : *order) m.put(key, -key);
        IntInspect::expectSound(m);
        EXPECT_LE(IntInspect::height(m), 14);  // 1.44 log2(1000)
        EXPECT_EQ(keysOf(m), ascending);
        // The subscript would insert a key it failed to find, so the size is checked again after
        // this loop.
        for (int key : ascending) ASSERT_EQ(m[key], -key);
        EXPECT_EQ(m.size(), 1000);
    }
}

TEST(Map, PutKeysComeBackInAscendingOrder) {
    Map<std::string, int> m = mapOf("b a c");
    EXPECT_EQ(keysOf(m), words("a b c"));
    EXPECT_EQ(m.size(), 3);
}

TEST(Map, StringKeysOrderByteWiseWithAPrefixFirst) {
    // Capitals come before small letters, and the two bytes of the accented letter come after z.
    // That holds only if bytes compare as unsigned, because 0xC3 is negative as a signed char.
    Map<std::string, int> m = mapOf("ab a B abc Z \xC3\xA9 z");
    EXPECT_EQ(keysOf(m), words("B Z a ab abc z \xC3\xA9"));
}

TEST(Map, KeysThatAgreeInTheirFirstBytesOrderByTheRestAndByLength) {
    // Keys that share their first bytes, four, eight or more of them, keys shorter than eight bytes, NUL
    // bytes that look like the end of a short key, and bytes above 127, which order after every ASCII byte.
    const std::string nuls(7, '\0');
    // Keys with a NUL in them are given a length, because a string built from a plain literal
    // would end at the first NUL.
    const std::vector<std::string> keys = {
        std::string(""),
        std::string("a"),
        std::string("a\0", 2),
        std::string("a\0\0", 3),
        std::string("a\0\0\0", 4),
        std::string("a\0\0\0b", 5),
        "a" + nuls,
        "a" + nuls + "b",
        std::string("ab"),
        std::string("abc"),
        std::string("abcd"),
        std::string("abcde"),
        std::string("abcdA"),
        std::string("abcd\xff"),
        std::string("abce"),
        std::string("abc\xff"),
        std::string("abcdefgh"),
        std::string("abcdefghi"),
        std::string("abcdefghA"),
        std::string("abcdefgh\xff"),
        std::string("abcdefgi"),
        std::string("abcdefg\xff"),
        std::string("\xff\xff\xff\xff"),
        std::string(8, '\xff'),
        std::string("\xff"),
        std::string("windowpane"),
        std::string("windowpanes"),
        std::string("windowsill"),
        std::string("windowpa"),
        std::string("window"),
        std::string("windo"),
    };
    std::vector<std::string> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    // Runs three times: keys as listed, reversed, and sorted. Comparisons then meet the similar
    // keys along different paths through the tree.
    for (int order = 0; order < 3; ++order) {
        std::vector<std::string> inserted = keys;
        if (order == 1) std::reverse(inserted.begin(), inserted.end());
        if (order == 2) std::sort(inserted.begin(), inserted.end());
        Map<std::string, int> m;
        // The keys are distinct, so each subscript inserts a zero and raises it to 1. A key
        // mistaken for another would leave one value at 2 and the map one entry short.
        for (const std::string& key : inserted) m[key] += 1;
        EXPECT_EQ(keysOf(m), sorted) << "insertion order " << order;
        Inspect::expectSound(m);
        for (const std::string& key : keys) {
            EXPECT_TRUE(m.containsKey(key));
            EXPECT_EQ(m[key], 1) << "each key is found again rather than inserted twice";
        }
        // Each of these is close to a stored key: "abcdefgh\x01" shares its first eight bytes with
        // several, and "windowpan" lies between "windowpa" and "windowpane".
        for (const char* absent : {"abcdf", "abcdefghj", "abcdefgh\x01", "windowpan", "windows", "b", "\xfe"}) {
            EXPECT_FALSE(m.containsKey(absent)) << absent;
        }
        // Nine bytes, an "a" and eight NULs. The stored keys nearest to it are the same text one
        // NUL shorter and the one that ends in "b", so both length and last byte must count.
        EXPECT_FALSE(m.containsKey("a" + nuls + '\0'));
        EXPECT_FALSE(m.containsKey(std::string("a\0\0\0\0", 5)));
        EXPECT_EQ(m.size(), static_cast<int>(keys.size()));
    }
}

TEST(Map, ASecondPutReplacesTheValueAndKeepsTheSize) {
    Map<std::string, int> m = mapOf("b a c");
    m.put("a", 42);
    EXPECT_EQ(m.size(), 3);
    EXPECT_EQ(m["a"], 42);
    EXPECT_EQ(m["b"], 1);
}

// The default value is 0 for int and an empty Vector for a list. The subscript returns a reference
// into the map, so += and add change the stored value and not a copy.
TEST(Map, SubscriptInsertsAnAbsentKeyWithADefaultValue) {
    Map<std::string, int> m = mapOf("b a");
    EXPECT_EQ(m["zebra"], 0);
    EXPECT_TRUE(m.containsKey("zebra"));
    EXPECT_EQ(m.size(), 3);

    m["zebra"] += 5;
    m["zebra"] += 5;
    EXPECT_EQ(m["zebra"], 10);
    EXPECT_EQ(m.size(), 3);

    Map<std::string, Vector<char>> successors;
    successors["th"].add('e');
    successors["th"].add('a');
    EXPECT_EQ(successors["th"].size(), 2);
    // Asking for "he" through the subscript inserts it, even though nothing is assigned, which is
    // why the size below is 2.
    EXPECT_TRUE(successors["he"].isEmpty());
    EXPECT_EQ(successors.size(), 2);
}

TEST(Map, ContainsKeyNeverInserts) {
    Map<std::string, int> m = mapOf("b a c");
    EXPECT_TRUE(m.containsKey("a"));
    EXPECT_TRUE(m.containsKey("c"));
    // "bb" would belong between b and c, and the empty string before a, so the search ends at a
    // missing child in two different places.
    EXPECT_FALSE(m.containsKey("bb"));
    EXPECT_FALSE(m.containsKey(""));
    EXPECT_EQ(m.size(), 3);

    Map<std::string, int> empty;
    EXPECT_FALSE(empty.containsKey("a"));
    EXPECT_EQ(empty.size(), 0);
}

TEST(Map, ClearEmptiesTheMapWhichThenTakesKeysInOrderAgain) {
    Map<std::string, int> m = mapOf("b a c");
    m.clear();
    EXPECT_EQ(m.size(), 0);
    EXPECT_FALSE(m.containsKey("a"));
    EXPECT_EQ(m.begin(), m.end());

    m.put("y", 1);
    m.put("x", 2);
    EXPECT_EQ(keysOf(m), words("x y"));
    EXPECT_EQ(Inspect::shape(m), "y:-1(x:0,-)");
}

TEST(MapIterator, AnEmptyMapBeginsAtItsEnd) {
    Map<std::string, int> m;
    EXPECT_EQ(m.begin(), m.end());
    EXPECT_FALSE(m.begin() != m.end());
}

TEST(MapIterator, WalksEveryKeyOnceAndThenEqualsEnd) {
    Map<int, int> m;
    std::vector<int> keys(500);
    std::iota(keys.begin(), keys.end(), 0);
    std::shuffle(keys.begin(), keys.end(), std::mt19937(3));
    for (int key : keys) m.put(key * 2, key);

    int steps = 0;
    auto it = m.begin();
    for (; steps < m.size(); ++steps, ++it) {
        // Stops the test before an iterator that ended too early is dereferenced on the next line.
        ASSERT_NE(it, m.end());
        ASSERT_EQ(*it, steps * 2);
    }
    EXPECT_EQ(it, m.end());
}

TEST(MapIterator, ACopiedIteratorAdvancesOnItsOwn) {
    Map<std::string, int> m = mapOf("a b c");
    auto first = m.begin();
    auto second = first;
    ++second;
    EXPECT_EQ(*first, "a");
    EXPECT_EQ(*second, "b");
    EXPECT_NE(first, second);
    ++first;
    EXPECT_EQ(first, second);
}

// Equality depends on the map as well as on the position, so even the two end iterators differ
// although both have nothing left to visit.
TEST(MapIterator, IteratorsOfACopyDoNotEqualThoseOfTheOriginal) {
    Map<std::string, int> m = mapOf("a b c");
    Map<std::string, int> copy(m);
    EXPECT_NE(m.begin(), copy.begin());
    EXPECT_NE(m.end(), copy.end());
    EXPECT_EQ(m.begin(), m.begin());
}

TEST(MapIterator, DereferencingOrIncrementingAtTheEndRaisesTheStackErrors) {
    Map<std::string, int> empty;
    Map<std::string, int> m = mapOf("a b");
    auto walkedOff = m.begin();
    ++walkedOff;
    ++walkedOff;
    ASSERT_EQ(walkedOff, m.end());

    // An iterator at its end fails with the messages of an empty stack, whether it was made by
    // end, by begin on an empty map or by walking off. The loop variable is a copy because
    // elements of an initializer list are const and could not be incremented.
    for (auto at : {empty.end(), empty.begin(), m.end(), walkedOff}) {
        EXPECT_EQ(errorOf([&] { static_cast<void>(*at); }), "peek: Attempting to peek at an empty stack");
        EXPECT_EQ(errorOf([&] { ++at; }), "pop: Attempting to pop an empty stack");
    }
}

TEST(MapIterator, WorksWithRangeForAndStandardAlgorithms) {
    Map<std::string, int> m = mapOf("pear apple fig");
    std::string joined;
    for (const std::string& key : m) joined += key + " ";
    EXPECT_EQ(joined, "apple fig pear ");
    EXPECT_EQ(std::count_if(m.begin(), m.end(), [](const std::string& k) { return k.size() > 3; }), 2);
}

TEST(MapComparator, TheOrderingTravelsWithCopiesAndMovesAndSurvivesClear) {
    Map<std::string, int> m;
    Inspect::replaceComparator(m, new Map<std::string, int>::TemplateComparator<std::greater<std::string>>());
    for (const std::string& key : words("b a c")) m.put(key, 0);
    EXPECT_EQ(keysOf(m), words("c b a"));

    // The copy must own an ordering of its own that still sorts downwards. Different pointers show
    // the first and the place of "d" at the front the second.
    Map<std::string, int> copy(m);
    EXPECT_NE(Inspect::comparator(copy), Inspect::comparator(m));
    copy.put("d", 0);
    EXPECT_EQ(keysOf(copy), words("d c b a"));

    // This map starts with the default ascending order. After the assignment "bb" lands between c
    // and b, so the ordering was taken over along with the keys.
    Map<std::string, int> assigned = mapOf("x y");
    assigned = m;
    EXPECT_NE(Inspect::comparator(assigned), Inspect::comparator(m));
    assigned.put("bb", 0);
    EXPECT_EQ(keysOf(assigned), words("c bb b a"));

    // Clearing drops the nodes but keeps the ordering, so q still comes before p.
    m.clear();
    m.put("p", 0);
    m.put("q", 0);
    EXPECT_EQ(keysOf(m), words("q p"));

    Map<std::string, int> moved(std::move(m));
    moved.put("r", 0);
    EXPECT_EQ(keysOf(moved), words("r q p"));
    assigned = std::move(moved);
    assigned.put("o", 0);
    EXPECT_EQ(keysOf(assigned), words("r q p o"));
}

TEST(MapComparator, ACloneComparesLikeItsOriginalAndOutlivesIt) {
    using Descending = Map<std::string, int>::TemplateComparator<std::greater<std::string>>;
    auto* original = new Descending();
    // The caller owns the clone and deletes it through the base type. Deleting the original first
    // shows that the clone doesn't depend on it.
    Map<std::string, int>::Comparator* clone = original->clone();
    delete original;
    EXPECT_TRUE(clone->lessThan("b", "a"));
    EXPECT_FALSE(clone->lessThan("a", "b"));
    EXPECT_FALSE(clone->lessThan("a", "a"));
    delete clone;
}

TEST_F(MapLifetime, ACopyIsDeepAndIndependentOfItsSource) {
    {
        Counted source;
        fill(source, {5, 3, 8, 1, 4});
        LifetimeCounter::Counts before = LifetimeCounter::counts();
        Counted copy(source);
        // Five entries of a key and a value each make ten copies and no more. The equal shape
        // shows that the tree is reproduced as it stands, whatever order its keys were put in.
        EXPECT_EQ(LifetimeCounter::since(before).copyConstructions, 10);
        EXPECT_EQ(ContainerInspector<Counted>::shape(copy), ContainerInspector<Counted>::shape(source));
        EXPECT_NE(ContainerInspector<Counted>::root(copy), ContainerInspector<Counted>::root(source));

        copy.put(LifetimeCounter(6), LifetimeCounter(60));
        copy[LifetimeCounter(5)] = LifetimeCounter(99);
        // The extra parentheses keep the commas inside the braces from being read as separators
        // between macro arguments.
        EXPECT_EQ(keyValues(source), (std::vector<int>{1, 3, 4, 5, 8}));
        EXPECT_EQ(source[LifetimeCounter(5)].value(), 50);
        EXPECT_FALSE(source.containsKey(LifetimeCounter(6)));

        source.clear();
        EXPECT_EQ(keyValues(copy), (std::vector<int>{1, 3, 4, 5, 6, 8}));
        EXPECT_EQ(copy[LifetimeCounter(5)].value(), 99);
        ContainerInspector<Counted>::expectSound(copy);
    }
}

TEST_F(MapLifetime, AssignmentReplacesTheKeysWithCopiesOfTheOthers) {
    {
        Counted target;
        fill(target, {1, 2, 3, 4});
        Counted source;
        fill(source, {7, 9});
        target = source;
        EXPECT_EQ(keyValues(target), (std::vector<int>{7, 9}));
        EXPECT_EQ(target.size(), 2);
        // Two entries in each map make four keys and four values. The eight objects that target
        // held before the assignment are gone.
        EXPECT_EQ(LifetimeCounter::live(), 8);

        source.put(LifetimeCounter(8), LifetimeCounter(80));
        EXPECT_EQ(target.size(), 2);
        target = Counted();
        EXPECT_EQ(target.size(), 0);
        EXPECT_EQ(target.begin(), target.end());
    }
}

TEST_F(MapLifetime, SelfAssignmentChangesNothing) {
    {
        Counted m;
        fill(m, {2, 1, 3});
        std::string shape = ContainerInspector<Counted>::shape(m);
        LifetimeCounter::Counts before = LifetimeCounter::counts();
        Counted& alias = m;
        m = alias;
        // No construction and no destruction means the map was left alone, not emptied and rebuilt
        // with equal contents.
        EXPECT_EQ(LifetimeCounter::since(before).constructions(), 0);
        EXPECT_EQ(LifetimeCounter::since(before).destructions, 0);
        EXPECT_EQ(ContainerInspector<Counted>::shape(m), shape);
        EXPECT_EQ(keyValues(m), (std::vector<int>{1, 2, 3}));
    }
}

TEST_F(MapLifetime, MovingHandsOverTheNodesWithoutCopyingAndLeavesAUsableMap) {
    {
        Counted source;
        fill(source, {2, 1, 3});
        LifetimeCounter::Counts before = LifetimeCounter::counts();
        Counted moved(std::move(source));
        EXPECT_EQ(LifetimeCounter::since(before).constructions(), 0);
        EXPECT_EQ(keyValues(moved), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(source.size(), 0);

        fill(source, {9, 8});
        EXPECT_EQ(keyValues(source), (std::vector<int>{8, 9}));
        before = LifetimeCounter::counts();
        moved = std::move(source);
        EXPECT_EQ(LifetimeCounter::since(before).constructions(), 0);
        // The three entries that moved held before are destroyed, six objects in all, while the
        // two taken from source change owner without being touched.
        EXPECT_EQ(LifetimeCounter::since(before).destructions, 6);
        EXPECT_EQ(keyValues(moved), (std::vector<int>{8, 9}));
        EXPECT_EQ(source.size(), 0);
        EXPECT_EQ(source.begin(), source.end());
    }
}

TEST_F(MapLifetime, ACopyThatFailsPartWayLeavesNothingBehind) {
    {
        Counted source;
        fill(source, {4, 2, 6, 1, 3, 5, 7});
        // A full copy of seven entries makes 14 copies, so these limits fail at the first copy, at
        // the second, in the middle and at the very last one.
        for (int allowed : {0, 1, 6, 13}) {
            LifetimeCounter::failCopiesAfter(allowed);
            EXPECT_THROW(Counted copy(source), LifetimeCounter::CopyFailure);
            // The limit is lifted before the next fill, which is expected to succeed. It has to be
            // lifted again after the assignment below for the same reason.
            LifetimeCounter::failCopiesAfter(-1);

            Counted target;
            fill(target, {100});
            LifetimeCounter::failCopiesAfter(allowed);
            EXPECT_THROW(target = source, LifetimeCounter::CopyFailure);
            LifetimeCounter::failCopiesAfter(-1);
            // A failed assignment does not bring back the old key 100: the target ends up empty,
            // and the next two lines show that it can be filled again.
            EXPECT_EQ(target.size(), 0);
            fill(target, {1});
            EXPECT_EQ(keyValues(target), (std::vector<int>{1}));
        }
        EXPECT_EQ(source.size(), 7);
        ContainerInspector<Counted>::expectSound(source);
    }
}

TEST_F(MapLifetime, ClearAndDestructionReleaseEveryKeyAndValue) {
    Counted m;
    fill(m, {3, 1, 4, 5, 9, 2, 6});
    EXPECT_EQ(LifetimeCounter::live(), 14);
    m.clear();
    EXPECT_EQ(LifetimeCounter::live(), 0);
    fill(m, {1, 2});
    EXPECT_EQ(LifetimeCounter::live(), 4);
}

namespace {

// The keys are put in the order given, then the removed ones are taken out in theirs. An empty
// removed list shows the tree as it was before any removal.
struct RemovalCase {
    const char* keys;
    const char* removed;
    const char* shape;
};

std::ostream& operator<<(std::ostream& out, const RemovalCase& c) {
    return out << c.keys << " less " << c.removed;
}

class MapRemovalShape : public ::testing::TestWithParam<RemovalCase> {};

}  // namespace

TEST_P(MapRemovalShape, RemovalLeavesTheExpectedTreeAndBalances) {
    Map<std::string, int> m = mapOf(GetParam().keys);
    for (const std::string& key : words(GetParam().removed)) m.remove(key);
    EXPECT_EQ(Inspect::shape(m), GetParam().shape);
    Inspect::expectSound(m);
}

// In "2 1 4 3 5" less 1, node 2 loses its left side and leans by +2 while its child 4 is level.
// One rotation lifts 4, and 2 takes over 3, giving 2 a balance of +1 and 4 one of -1. The tree is
// three high before and after, so nothing above it would need adjusting.
INSTANTIATE_TEST_SUITE_P(
    Rotations, MapRemovalShape,
    ::testing::Values(
        // A leaf, a node with one child, the last node.
        RemovalCase{"2 1 3", "3", "2:-1(1:0,-)"}, RemovalCase{"2 1 3 4", "3", "2:0(1:0,4:0)"},
        RemovalCase{"a", "a", "-"},
        // Two children: the successor is the right child itself, or the leftmost node below it.
        RemovalCase{"b a c", "b", "c:-1(a:0,-)"}, RemovalCase{"1 2 3 4 5 6 7", "4", "5:0(2:0(1:0,3:0),6:1(-,7:0))"},
        // A node left leaning by two whose heavy child is level: one rotation, and the height stays.
        RemovalCase{"2 1 4 3 5", "1", "4:-1(2:1(-,3:0),5:0)"}, RemovalCase{"4 2 5 1 3", "5", "2:1(1:0,4:-1(3:0,-))"},
        // A heavy child leaning the other way: a double rotation.
        RemovalCase{"5 2 8 1 3 9 4", "9", "3:0(2:-1(1:0,-),5:0(4:0,8:0))"},
        // The shrinking travels up two levels to a node that then leans by two and is rotated.
        RemovalCase{"e c h b d g j a f i k l", "", "e:1(c:-1(b:-1(a:0,-),d:0),h:1(g:-1(f:0,-),j:1(i:0,k:1(-,l:0))))"},
        RemovalCase{"e c h b d g j a f i k l", "a", "h:0(e:0(c:0(b:0,d:0),g:-1(f:0,-)),j:1(i:0,k:1(-,l:0)))"},
        // An absent key changes nothing.
        RemovalCase{"b a c", "z", "b:0(a:0,c:0)"}));

TEST(MapBalance, RandomPutsAndRemovesKeepTheTreeSoundAndAgreeWithStdMap) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        // Few distinct keys, so that removals often find them and the tree keeps changing shape.
        std::uniform_int_distribution<int> keyOf(0, 300);
        Map<int, int> m;
        std::map<int, int> expected;
        for (int step = 0; step < 6000; ++step) {
            int key = keyOf(random);
            // Two steps in five are removals, so the map grows at first and then hovers around a
            // size where many removals find their key.
            if (random() % 5 < 2) {
                m.remove(key);
                expected.erase(key);
            } else {
                m.put(key, step);
                expected[key] = step;
            }
            // A full check visits each node, so it runs every 50 steps, while the cheap comparison
            // of sizes runs at every step.
            if (step % 50 == 0) IntInspect::expectSound(m);
            ASSERT_EQ(m.size(), static_cast<int>(expected.size()));
        }
        IntInspect::expectSound(m);
        std::vector<int> keys;
        for (const auto& entry : expected) {
            keys.push_back(entry.first);
            // The value is the step of the last put, so an entry that kept an older value would be
            // noticed.
            ASSERT_EQ(m.get(entry.first), entry.second);
        }
        EXPECT_EQ(keysOf(m), keys);
        for (int key : keys) m.remove(key);
        EXPECT_TRUE(m.isEmpty());
        EXPECT_EQ(Inspect::root(Map<std::string, int>()), nullptr);
    }
}

TEST(MapBalance, RemovingEveryKeyInAnyOrderKeepsTheTreeSoundThroughout) {
    std::vector<int> ascending(500);
    std::iota(ascending.begin(), ascending.end(), 0);
    std::vector<int> descending(ascending.rbegin(), ascending.rend());
    std::vector<int> shuffled = ascending;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(11));
    for (const std::vector<int>* order : {&ascending, &descending, &shuffled}) {
        Map<std::string, int> m;
        // 7919 and 500 have no common factor, so the products modulo 500 are 500 different
        // numbers: key 1 becomes "419-key" and key 2 "338-key". The order of the text therefore
        // has nothing to do with the order of key, and the removals jump about the tree.
        for (int key : ascending) m.put(std::to_string(key * 7919 % 500) + "-key", key);
        for (int key : *order) {
            m.remove(std::to_string(key * 7919 % 500) + "-key");
            if (key % 25 == 0) Inspect::expectSound(m);
        }
        EXPECT_EQ(m.size(), 0);
        EXPECT_EQ(Inspect::root(m), nullptr);
        // Removing the last key must leave a map that can take a new root.
        m.put("again", 1);
        EXPECT_EQ(keysOf(m), (std::vector<std::string>{"again"}));
    }
}

TEST(Map, TheNewOperationsReadWithoutInsertingAndRemoveOnlyWhatIsThere) {
    Map<std::string, int> ages = {{"Ada", 36}, {"Alan", 41}, {"Grace", 85}, {"Ada", 37}};
    EXPECT_EQ(ages.size(), 3);
    EXPECT_FALSE(ages.isEmpty());
    EXPECT_EQ(ages.get("Ada"), 37) << "a key listed twice keeps the later value";
    // An absent key reads as the default value, 0 here and an empty list or string for the maps at
    // the end of the test.
    EXPECT_EQ(ages.get("Linus"), 0);
    EXPECT_FALSE(ages.containsKey("Linus")) << "get does not insert";
    EXPECT_EQ(ages.keys(), (Vector<std::string>{"Ada", "Alan", "Grace"}));
    // The values come in the order of their keys, so the two lists match entry by entry.
    EXPECT_EQ(ages.values(), (Vector<int>{37, 41, 85}));

    ages.remove("Linus");
    EXPECT_EQ(ages.size(), 3);
    ages.remove("Alan");
    EXPECT_FALSE(ages.containsKey("Alan"));
    EXPECT_EQ(ages.keys(), (Vector<std::string>{"Ada", "Grace"}));
    ages.remove("Ada");
    ages.remove("Grace");
    EXPECT_TRUE(ages.isEmpty());
    EXPECT_TRUE(ages.keys().isEmpty());
    EXPECT_EQ(ages.begin(), ages.end());

    Map<std::string, Vector<int>> lists;
    EXPECT_TRUE(lists.get("none").isEmpty());
    Map<int, std::string> names;
    EXPECT_EQ(names.get(3), "");
    EXPECT_EQ(names.size(), 0);
}

TEST(Map, EqualityComparesKeysAndValuesWhateverTheOrderTheyWerePut) {
    Map<std::string, int> a = {{"x", 1}, {"y", 2}, {"z", 3}};
    Map<std::string, int> b = {{"z", 3}, {"x", 1}, {"y", 2}};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    b.put("y", 20);
    EXPECT_TRUE(a != b);
    b.put("y", 2);
    b.put("w", 2);
    EXPECT_TRUE(a != b);
    b.remove("w");
    EXPECT_TRUE(a == b);
    // b now holds q=1, y=2, z=3 against x=1, y=2, z=3 in a. Sizes and the sequence of values
    // agree, so only comparing the keys can tell them apart.
    b.remove("x");
    b.put("q", 1);
    EXPECT_TRUE(a != b) << "same size and values, another key";
    EXPECT_TRUE((Map<int, int>()) == (Map<int, int>()));
}

TEST(MapIterator, AForeachLoopThatRemovesKeysStillWalksTheKeysItStartedWith) {
    Map<std::string, int> m = {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    std::vector<std::string> walked;
    // The first pass already removes a and c, yet c is still visited later. The loop variable is a
    // string of its own, so it stays valid after its entry is removed, and removing c again has no
    // effect.
    foreach (std::string key, m) {
        walked.push_back(key);
        m.remove("c");
        m.remove(key);
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(m.isEmpty());

    // A loop that clears a map which has freed slots hands the nodes to the walk, which still reads them.
    Map<std::string, int> holes = {{"long key number one", 1}, {"long key number two", 2}, {"three", 3}};
    holes.remove("three");
    walked.clear();
    foreach (std::string key, holes) {
        walked.push_back(key);
        holes.clear();
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"long key number one", "long key number two"}));
}

TEST_F(MapLifetime, RemovalDestroysTheKeyAndValueAtOnceAndItsSlotIsUsedAgain) {
    {
        Counted m;
        fill(m, {4, 2, 6, 1, 3, 5, 7});
        EXPECT_EQ(LifetimeCounter::live(), 14);
        m.remove(LifetimeCounter(4));
        m.remove(LifetimeCounter(1));
        // Two removals destroy two keys and two values at once, taking 14 down to 10, without
        // waiting for a clear or for the map to be destroyed.
        EXPECT_EQ(LifetimeCounter::live(), 10);
        EXPECT_EQ(keyValues(m), (std::vector<int>{2, 3, 5, 6, 7}));
        fill(m, {8});
        ContainerInspector<Counted>::expectSound(m);

        // Copies, clearing and destruction of a tree with freed slots release everything once.
        Counted copy(m);
        // Five entries remained and 8 made six, so the map and its copy hold 2 * 6 * 2 = 24
        // objects.
        EXPECT_EQ(LifetimeCounter::live(), 24);
        m.remove(LifetimeCounter(6));
        EXPECT_EQ(m.get(LifetimeCounter(7)).value(), 70);
        EXPECT_EQ(m.get(LifetimeCounter(6)).value(), 0);
        EXPECT_FALSE(m == copy);
        copy.remove(LifetimeCounter(6));
        EXPECT_TRUE(m == copy);
        m.clear();
        // The five entries left in copy account for all ten, so clearing m released its own
        // objects and none of the copy's.
        EXPECT_EQ(LifetimeCounter::live(), 10);
        copy.remove(LifetimeCounter(2));
        Counted moved(std::move(copy));
        // Removing 2 leaves 3, 5, 7 and 8, which is eight objects. The move creates none and
        // leaves none behind in copy.
        EXPECT_EQ(LifetimeCounter::live(), 8);
        EXPECT_EQ(moved.keys().size(), 4);
    }
}
