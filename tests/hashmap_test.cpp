/*
 * Checks HashMap by its answers and by its layout: ContainerInspector reads the bucket array and
 * the cell chains directly, so a test can tell which bucket a key is in, in what order a chain
 * runs and whether two maps share cells. The string tests build chains on purpose with keys that
 * collide in a table of 101 buckets. The lifetime tests store LifetimeCounter objects as keys and
 * values, take a snapshot of the counts before an operation and compare it afterwards, which shows
 * what was copied, moved or released. Several expected numbers depend on the table growing at the
 * 72nd and the 144th key.
 */
#include "collections/hashmap.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "collections/foreach.h"
#include "support/error_of.h"
#include "support/lifetime_counter.h"

// Lets counted values serve as keys.
int hashKey(const LifetimeCounter& key) {
    // A counted key hashes as the int it holds, so its bucket can be worked out by hand: in a
    // table of 101 buckets, keys 0 and 101 both go to bucket 0.
    return hashKey(key.value());
}

// Left without a definition on purpose of the language rule that an incomplete type cannot be
// used: inspecting a container that has no specialization does not compile.
template <typename C>
struct ContainerInspector;

// Works on the map's own fields, so renaming bucketCount, count, buckets, bucketOf or the cell's
// key and next means changing this too. The type arguments must match the map's exactly, which is
// why tests with other key or value types declare their own alias.
template <typename K, typename V>
struct ContainerInspector<HashMap<K, V>> {
    using Cell = typename HashMap<K, V>::Cell;

    static int bucketCount(const HashMap<K, V>& m) { return m.bucketCount; }
    static int count(const HashMap<K, V>& m) { return m.count; }
    static int bucketOf(const HashMap<K, V>& m, const K& key) { return m.bucketOf(key); }

    // The keys of one chain, head first.
    static std::vector<K> chain(const HashMap<K, V>& m, int bucket) {
        std::vector<K> keys;
        for (const Cell* cell = m.buckets[bucket]; cell; cell = cell->next) keys.push_back(cell->key);
        return keys;
    }

    // Gathers cell addresses, not contents. Two maps with equal entries still give disjoint sets
    // when one is a deep copy, and a move that hands cells over gives the same set before and
    // after.
    static std::set<const void*> cells(const HashMap<K, V>& m) {
        std::set<const void*> out;
        for (int i = 0; i < m.buckets.size(); ++i) {
            for (const Cell* cell = m.buckets[i]; cell; cell = cell->next) out.insert(cell);
        }
        return out;
    }

    // Every cell lies in its key's bucket, and count is the number of cells.
    static void expectSound(const HashMap<K, V>& m) {
        // The array and the stored bucketCount have to agree first, because the loop below runs
        // over the array while the expected bucket is taken modulo bucketCount.
        EXPECT_EQ(m.buckets.size(), m.bucketCount);
        int cellsSeen = 0;
        for (int i = 0; i < m.buckets.size(); ++i) {
            for (const Cell* cell = m.buckets[i]; cell; cell = cell->next) {
                // The bucket is computed afresh from hashKey instead of asking bucketOf. A cell
                // left in its old chain after growth would show up here: key 150 belongs in bucket
                // 49 of 101, but in bucket 150 of 203.
                EXPECT_EQ(hashKey(cell->key) % m.bucketCount, i);
                ++cellsSeen;
            }
        }
        EXPECT_EQ(cellsSeen, m.count);
    }
};

namespace {

using Inspect = ContainerInspector<HashMap<std::string, std::string>>;

std::string keyNumber(int n) {
    return "key" + std::to_string(n);
}

// The first three keys of the form kN that share one bucket of a new 101-bucket map.
std::vector<std::string> collidingKeys() {
    // 101 has to match the bucket count of a new map, or the keys would not collide there. The
    // loop is sure to end: 202 keys can fill the buckets with two each, so the 203rd at the latest
    // makes a third.
    std::vector<std::vector<std::string>> byBucket(101);
    for (int n = 0;; ++n) {
        std::string key = "k" + std::to_string(n);
        // The reference stays valid while its inner vector grows, because byBucket itself is never
        // resized. The cast is sound since hashKey gives no negative number.
        std::vector<std::string>& same = byBucket[static_cast<std::size_t>(hashKey(key) % 101)];
        same.push_back(key);
        if (same.size() == 3) return same;
    }
}

class HashMapLifetime : public LifetimeTest {
protected:
    using Counted = HashMap<LifetimeCounter, LifetimeCounter>;
    using CountedInspect = ContainerInspector<Counted>;

    // The range is half open: fill(m, 50, 55) puts the five keys 50 to 54 with values 500 to 540.
    // Once the temporaries are gone, each new entry accounts for two live counters, its key and
    // its value.
    static void fill(Counted& m, int from, int to) {
        for (int key = from; key < to; ++key) m.put(LifetimeCounter(key), LifetimeCounter(key * 10));
    }

    static void expectValues(const Counted& m, int from, int to) {
        for (int key = from; key < to; ++key) {
            // A failed ASSERT leaves only this helper, and the calling test goes on. For key 0 the
            // expected value is 0, which is also what get gives for an absent key, so the presence
            // of that key shows in the count and not here.
            ASSERT_EQ(m.get(LifetimeCounter(key)).value(), key * 10) << "key " << key;
        }
    }
};

struct HashCase {
    std::string text;
    int hash;
};

// GoogleTest prints a parameter with this operator when it finds one in the parameter's namespace.
// PrintToString escapes unprintable bytes, so the cases holding a zero byte or 0xFF stay readable.
std::ostream& operator<<(std::ostream& out, const HashCase& c) {
    return out << ::testing::PrintToString(c.text);
}

class StringHash : public ::testing::TestWithParam<HashCase> {};

}  // namespace

// The hash starts at 5381, and each byte multiplies it by 33 and then adds itself. For "a" that is
// 5381 * 33 + 97 = 177670, and for "ab" 177670 * 33 + 98 = 5863208.
TEST_P(StringHash, FollowsTheTimesThirtyThreeRuleOverSignedBytes) {
    EXPECT_EQ(hashKey(GetParam().text), GetParam().hash);
}

// The string with one zero byte needs the length constructor, since a literal would end at that
// byte and come out empty. It gives 5381 * 33 = 177573, so a zero byte still changes the hash.
INSTANTIATE_TEST_SUITE_P(Strings, StringHash,
                         ::testing::Values(HashCase{"", 5381}, HashCase{"a", 177670}, HashCase{"ab", 5863208},
                                           HashCase{std::string(1, '\0'), 177573},
                                           // A byte from 0x80 up counts as negative: 0xFF adds -1.
                                           HashCase{"\xFF", 177572}, HashCase{"caf\xC3\xA9", 255153275},
                                           HashCase{"hello world", 894552257}, HashCase{"EnglishWords.dat", 1682264485},
                                           // The sum wraps modulo 2^32 and the sign bit is cleared.
                                           HashCase{"abcdef", 1900596090}, HashCase{"zzzzzzz", 1484429563}));

// Clearing the sign bit keeps the hash from 0 to INT_MAX, so the remainder by the bucket count is
// a valid index. -1 has all bits set and becomes INT_MAX, while INT_MIN has only the sign bit and
// becomes 0.
TEST(HashKey, NumbersAndCharactersHashToTheirLowBitsWithoutTheSign) {
    EXPECT_EQ(hashKey(0), 0);
    EXPECT_EQ(hashKey(12345), 12345);
    EXPECT_EQ(hashKey(-1), INT_MAX);
    EXPECT_EQ(hashKey(INT_MIN), 0);
    EXPECT_EQ(hashKey(INT_MAX), INT_MAX);

    // Wider numbers keep their low 31 bits: 0x100000005 loses bit 32 and leaves 5, and 0x80000007
    // loses bit 31 and leaves 7.
    EXPECT_EQ(hashKey(0x100000005LL), 5);
    EXPECT_EQ(hashKey(-1LL), INT_MAX);
    EXPECT_EQ(hashKey(0x80000007LL), 7);
    EXPECT_EQ(hashKey(0x123456789L), 0x23456789);

    EXPECT_EQ(hashKey('a'), 97);
    EXPECT_EQ(hashKey('\0'), 0);
    EXPECT_EQ(hashKey('\xFF'), INT_MAX);
    // As a signed char this byte is -128, or 0xFFFFFF80 once widened to int. Without the sign bit
    // that is 0x7FFFFF80, which is INT_MAX - 127.
    EXPECT_EQ(hashKey('\x80'), INT_MAX - 127);
}

TEST(HashMap, ANewMapHasOneHundredAndOneEmptyBuckets) {
    HashMap<std::string, std::string> m;
    EXPECT_EQ(Inspect::bucketCount(m), 101);
    EXPECT_EQ(Inspect::count(m), 0);
    EXPECT_TRUE(Inspect::cells(m).empty());
}

TEST(HashMap, GetOfAnAbsentKeyGivesADefaultValueAndAddsNothing) {
    HashMap<std::string, std::string> strings;
    strings.put("present", "yes");
    EXPECT_EQ(strings.get("absent"), "");
    EXPECT_EQ(strings.get(""), "");
    // Looking up two absent keys must not have left entries behind, as an indexing operator that
    // inserts would.
    EXPECT_EQ(Inspect::count(strings), 1);

    int object = 0;
    HashMap<std::string, int*> pointers;
    pointers.put("x", &object);
    // The default for a pointer is null, not an indeterminate value, so a caller can test the
    // result.
    EXPECT_EQ(pointers.get("y"), nullptr);
    EXPECT_EQ(pointers.get("x"), &object);
    using PointerInspect = ContainerInspector<HashMap<std::string, int*>>;
    EXPECT_EQ(PointerInspect::count(pointers), 1);
}

TEST(HashMap, PutOfAPresentKeyReplacesTheValueWithoutGrowing) {
    HashMap<std::string, std::string> m;
    // Fills the table to the last count that fits in 101 buckets. One more new key would make it
    // grow, so the put below shows that the search for the key comes before the decision to grow.
    for (int n = 1; n <= 71; ++n) m.put(keyNumber(n), "first");
    ASSERT_EQ(Inspect::bucketCount(m), 101);

    // 71 entries are past the growth threshold, but a known key does not add one.
    m.put(keyNumber(5), "second");
    EXPECT_EQ(m.get(keyNumber(5)), "second");
    EXPECT_EQ(Inspect::count(m), 71);
    EXPECT_EQ(Inspect::bucketCount(m), 101);
}

TEST(HashMap, GrowsAtTheSeventySecondAndTheHundredAndFortyFourthKey) {
    HashMap<std::string, std::string> m;
    for (int n = 1; n <= 200; ++n) {
        m.put(keyNumber(n), "value" + std::to_string(n));
        // Each size is twice the last plus one. 71 of 101 and 143 of 203 are the first counts
        // above seven tenths, and the next new key after them triggers growth, hence 72 and 144.
        // By the same ratio 407 buckets have room for all 200 keys.
        int expected = n < 72 ? 101 : n < 144 ? 203 : 407;
        ASSERT_EQ(Inspect::bucketCount(m), expected) << "after key " << n;
        ASSERT_EQ(Inspect::count(m), n);
    }
    Inspect::expectSound(m);
    for (int n = 1; n <= 200; ++n) EXPECT_EQ(m.get(keyNumber(n)), "value" + std::to_string(n));
}

TEST(HashMap, ANewKeyBecomesTheHeadOfItsChain) {
    std::vector<std::string> keys = collidingKeys();
    HashMap<std::string, std::string> m;
    // Three entries are far from the growth limit, so the table keeps the 101 buckets for which
    // the keys were chosen and they stay in one chain.
    for (const std::string& key : keys) m.put(key, key + "!");
    int bucket = Inspect::bucketOf(m, keys[0]);
    EXPECT_EQ(Inspect::chain(m, bucket), (std::vector<std::string>{keys[2], keys[1], keys[0]}));
    for (const std::string& key : keys) EXPECT_EQ(m.get(key), key + "!");
}

TEST(HashMap, RemovingTheHeadAMiddleOrTheLastCellKeepsTheRestOfTheChain) {
    std::vector<std::string> keys = collidingKeys();
    // The chain reads keys[2], keys[1], keys[0] from its head.
    for (int removed : {2, 1, 0}) {
        HashMap<std::string, std::string> m;
        for (const std::string& key : keys) m.put(key, key + "!");
        // A key from outside the chain shows that removal leaves other buckets alone. The chain
        // comparison below relies on it not falling into the same bucket as the colliding keys.
        m.put("elsewhere", "other");
        m.remove(keys[static_cast<std::size_t>(removed)]);

        std::vector<std::string> rest;
        // Counts down because the chain is the reverse of the order of insertion. With keys[1]
        // removed, the expected chain is keys[2], keys[0].
        for (int i = 2; i >= 0; --i) {
            if (i != removed) rest.push_back(keys[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(Inspect::chain(m, Inspect::bucketOf(m, keys[0])), rest) << "removed " << removed;
        EXPECT_EQ(m.get(keys[static_cast<std::size_t>(removed)]), "");
        for (const std::string& key : rest) EXPECT_EQ(m.get(key), key + "!");
        EXPECT_EQ(m.get("elsewhere"), "other");
        EXPECT_EQ(Inspect::count(m), 3);
        Inspect::expectSound(m);
    }
}

TEST(HashMap, RemovingAnAbsentKeyChangesNothing) {
    std::vector<std::string> keys = collidingKeys();
    HashMap<std::string, std::string> m;
    m.put(keys[0], "a");
    m.put(keys[1], "b");
    // This search walks the whole chain of two cells without a match, while the next call looks
    // for a key unrelated to the colliding ones.
    m.remove(keys[2]);  // same bucket, not there
    m.remove("nowhere");
    EXPECT_EQ(Inspect::count(m), 2);
    EXPECT_EQ(Inspect::chain(m, Inspect::bucketOf(m, keys[0])), (std::vector<std::string>{keys[1], keys[0]}));

    m.remove(keys[0]);
    // The second removal finds nothing, so the count falls from 2 to 1 once and not twice.
    m.remove(keys[0]);
    EXPECT_EQ(Inspect::count(m), 1);
    EXPECT_EQ(m.get(keys[1]), "b");
}

TEST(HashMap, ARemovedKeyCanBePutAgain) {
    HashMap<std::string, std::string> m;
    m.put("a", "1");
    m.remove("a");
    m.put("a", "2");
    EXPECT_EQ(m.get("a"), "2");
    EXPECT_EQ(Inspect::count(m), 1);
}

// The map owns its cells but not what pointer values point to. Neither remove nor the map's
// destructor at the end of the block may delete the two objects, so the test still reads them
// afterwards and deletes them itself.
TEST_F(HashMapLifetime, PointerValuesAreNeverDeletedByTheMap) {
    auto* kept = new LifetimeCounter(1);
    auto* removed = new LifetimeCounter(2);
    {
        HashMap<std::string, LifetimeCounter*> m;
        m.put("kept", kept);
        m.put("removed", removed);
        m.remove("removed");
    }
    EXPECT_EQ(LifetimeCounter::live(), 2);
    EXPECT_EQ(kept->value(), 1);
    EXPECT_EQ(removed->value(), 2);
    delete kept;
    delete removed;
}

TEST_F(HashMapLifetime, GrowthRelinksCellsWithoutCopyingKeysOrValues) {
    Counted m;
    fill(m, 0, 71);
    // The snapshot comes after 71 entries, so the counts below cover only the 72nd put, which both
    // grows the table and adds a cell. The temporaries passed to it are built from ints and do not
    // count as copies.
    LifetimeCounter::Counts before = LifetimeCounter::counts();
    m.put(LifetimeCounter(71), LifetimeCounter(710));
    ASSERT_EQ(CountedInspect::bucketCount(m), 203);
    // Only the new cell's key and value are copies.
    EXPECT_EQ(LifetimeCounter::since(before).copyConstructions, 2);
    // No assignment means that the new cell's key and value are copy constructed in place, not
    // made by default and filled in later.
    EXPECT_EQ(LifetimeCounter::since(before).copyAssignments, 0);
    expectValues(m, 0, 72);
    CountedInspect::expectSound(m);
}

TEST_F(HashMapLifetime, RemoveAndDestructionReleaseEveryKeyAndValue) {
    {
        Counted m;
        fill(m, 0, 150);
        EXPECT_EQ(LifetimeCounter::live(), 300);
        // Removes the 75 even keys. Each takes two counters with it, so 300 live objects become
        // 150, and the map's destructor has the other 75 entries to release.
        for (int key = 0; key < 150; key += 2) m.remove(LifetimeCounter(key));
        EXPECT_EQ(LifetimeCounter::live(), 150);
        EXPECT_EQ(CountedInspect::count(m), 75);
    }
}

TEST_F(HashMapLifetime, ACopyIsDeepWithTheSameBucketsAndChains) {
    {
        Counted source;
        fill(source, 0, 100);
        Counted copy(source);
        EXPECT_EQ(CountedInspect::bucketCount(copy), 203);
        EXPECT_EQ(CountedInspect::count(copy), 100);
        for (int i = 0; i < 203; ++i) {
            // Comparing bucket by bucket is stricter than comparing entries: the copy must repeat
            // the table size and the order inside each chain, which also makes both maps iterate
            // alike.
            ASSERT_EQ(CountedInspect::chain(copy, i), CountedInspect::chain(source, i)) << "bucket " << i;
        }
        std::set<const void*> sourceCells = CountedInspect::cells(source);
        // A cell found in both maps would be changed through one and seen through the other, and
        // released twice.
        for (const void* cell : CountedInspect::cells(copy)) EXPECT_EQ(sourceCells.count(cell), 0u);

        // Replaces a value, adds a key and removes a key in the copy, the three kinds of change
        // that could leak into the source. The removal from the source further down tests the
        // other direction.
        copy.put(LifetimeCounter(5), LifetimeCounter(-5));
        copy.put(LifetimeCounter(500), LifetimeCounter(-500));
        copy.remove(LifetimeCounter(6));
        expectValues(source, 0, 100);
        EXPECT_EQ(CountedInspect::count(source), 100);

        source.remove(LifetimeCounter(7));
        EXPECT_EQ(copy.get(LifetimeCounter(7)).value(), 70);
        EXPECT_EQ(copy.get(LifetimeCounter(5)).value(), -5);
        CountedInspect::expectSound(copy);
    }
}

TEST_F(HashMapLifetime, AssignmentReplacesTheEntriesAndSelfAssignmentChangesNothing) {
    {
        Counted target;
        fill(target, 0, 80);
        Counted source;
        fill(source, 1000, 1010);
        target = source;
        // The 80 old entries had grown the target to 203 buckets. Assignment takes over the
        // source's table size as well as its ten entries, so it goes back to 101.
        EXPECT_EQ(CountedInspect::bucketCount(target), 101);
        EXPECT_EQ(CountedInspect::count(target), 10);
        expectValues(target, 1000, 1010);
        EXPECT_EQ(target.get(LifetimeCounter(3)).value(), 0);

        LifetimeCounter::Counts before = LifetimeCounter::counts();
        // Assigning through a reference makes both sides the same object without writing target =
        // target, which some compilers warn about.
        Counted& alias = target;
        target = alias;
        // Zero constructions and destructions mean that assigning a map to itself does no work at
        // all, not even a copy that is swapped in.
        EXPECT_EQ(LifetimeCounter::since(before).constructions(), 0);
        EXPECT_EQ(LifetimeCounter::since(before).destructions, 0);
        expectValues(target, 1000, 1010);
    }
}

TEST_F(HashMapLifetime, AFailedCopyLeavesNothingBehindAndTheTargetAsItWas) {
    {
        Counted source;
        fill(source, 0, 20);
        Counted target;
        fill(target, 50, 55);
        // Copying 20 entries takes 40 copies, a key and a value for each. The limits stop it at
        // the first copy, between the two copies of one cell (1, 17 and 39 are odd), and at the
        // very last one.
        for (int allowed : {0, 1, 17, 39}) {
            LifetimeCounter::failCopiesAfter(allowed);
            EXPECT_THROW(Counted copy(source), LifetimeCounter::CopyFailure);
            // The limit is set again so that the assignment starts with its full allowance and
            // fails at the same point as the constructor did.
            LifetimeCounter::failCopiesAfter(allowed);
            EXPECT_THROW(target = source, LifetimeCounter::CopyFailure);
            LifetimeCounter::failCopiesAfter(-1);
            // The target still has its five entries, which requires an assignment to finish
            // copying the source before it gives up what the target holds.
            EXPECT_EQ(CountedInspect::count(target), 5);
            expectValues(target, 50, 55);
        }
    }
}

TEST_F(HashMapLifetime, MovingHandsOverTheCellsAndLeavesAnEmptyUsableMap) {
    {
        Counted source;
        fill(source, 0, 90);
        // The addresses are noted before the move, because afterwards the source no longer has
        // these cells to compare with.
        std::set<const void*> cells = CountedInspect::cells(source);
        LifetimeCounter::Counts before = LifetimeCounter::counts();
        Counted moved(std::move(source));
        EXPECT_EQ(LifetimeCounter::since(before).constructions(), 0);
        EXPECT_EQ(CountedInspect::cells(moved), cells);
        EXPECT_EQ(CountedInspect::count(source), 0);
        EXPECT_EQ(CountedInspect::bucketCount(source), 101);

        fill(source, 7, 9);
        // The source was filled again after being moved from, and moved still holds 90 entries.
        // Move assignment must drop those and take only keys 7 and 8.
        moved = std::move(source);
        expectValues(moved, 7, 9);
        EXPECT_EQ(CountedInspect::count(moved), 2);
        EXPECT_EQ(CountedInspect::count(source), 0);
        fill(source, 1, 2);
        expectValues(source, 1, 2);
        CountedInspect::expectSound(source);
    }
}

TEST(HashMap, TheNewOperationsAnswerWithoutInserting) {
    HashMap<std::string, int> ages = {{"Ada", 36}, {"Alan", 41}, {"Grace", 85}, {"Ada", 37}};
    EXPECT_EQ(ages.size(), 3);
    EXPECT_FALSE(ages.isEmpty());
    EXPECT_TRUE(ages.containsKey("Grace"));
    EXPECT_FALSE(ages.containsKey("grace"));
    EXPECT_EQ(ages.get("Ada"), 37) << "a key listed twice keeps the later value";
    EXPECT_EQ(ages.size(), 3);

    Vector<std::string> keys = ages.keys();
    Vector<int> values = ages.values();
    ASSERT_EQ(keys.size(), 3);
    // keys() and values() walk the map in the same order, so equal indexes belong together. The
    // check has to come before keys.sort(), which breaks that pairing.
    for (int i = 0; i < keys.size(); ++i) EXPECT_EQ(ages.get(keys[i]), values[i]) << keys[i];
    keys.sort();
    EXPECT_EQ(keys, (Vector<std::string>{"Ada", "Alan", "Grace"}));

    ages.clear();
    EXPECT_TRUE(ages.isEmpty());
    EXPECT_FALSE(ages.containsKey("Ada"));
    EXPECT_EQ(ages.begin(), ages.end());
    EXPECT_EQ(Inspect::bucketCount(HashMap<std::string, std::string>()), 101);
    ages.put("Linus", 1);
    EXPECT_EQ(ages.keys(), (Vector<std::string>{"Linus"}));
}

TEST(HashMap, IterationWalksTheBucketsInOrderAndEachChainFromItsHead) {
    HashMap<std::string, std::string> m;
    std::vector<std::string> colliding = collidingKeys();
    for (const std::string& key : colliding) m.put(key, "v");
    // Together with the colliding keys this makes 43 entries, below the growth limit, so the chain
    // of three stays intact and gets walked as part of the whole.
    for (int n = 0; n < 40; ++n) m.put(keyNumber(n), "v");
    std::vector<std::string> expected;
    for (int bucket = 0; bucket < Inspect::bucketCount(m); ++bucket) {
        for (const std::string& key : Inspect::chain(m, bucket)) expected.push_back(key);
    }
    std::vector<std::string> walked;
    for (const std::string& key : m) walked.push_back(key);
    EXPECT_EQ(walked, expected);
    EXPECT_EQ(walked.size(), 43u);
    std::vector<std::string> looped;
    foreach (std::string key, m) {
        looped.push_back(key);
        // Removing the key just visited is allowed only because foreach goes over a copy. The
        // range-for loop above walks the map itself and must not change it.
        m.remove(key);
    }
    EXPECT_EQ(looped, expected) << "foreach walks a copy";
    EXPECT_TRUE(m.isEmpty());
}

TEST(HashMap, TheSamePutsGiveTheSameOrderInAnyMap) {
    // The order depends on the keys alone, never on addresses, so it is the same in every run.
    auto build = [] {
        HashMap<int, int> m;
        // 7919 and 1000 have no common factor, so the 500 keys are all different: 0, 919, 838 and
        // so on. They bring the table to 815 buckets, where keys 0 and 815 share bucket 0.
        for (int n = 0; n < 500; ++n) m.put(n * 7919 % 1000, n);
        for (int n = 0; n < 100; ++n) m.remove(n * 3);
        return m;
    };
    HashMap<int, int> first = build();
    // Puts the second map on the heap, so that its address differs in kind from the first one's
    // and an order based on addresses would have a chance to show.
    HashMap<int, int>* second = new HashMap<int, int>(build());
    EXPECT_EQ(first.keys(), second->keys());
    EXPECT_EQ(first.keys().first(), 815) << "bucket 0 of 815 holds 815 once 0 is removed";
    delete second;
}

TEST(HashMap, EqualityComparesKeysAndValuesWhateverTheOrder) {
    HashMap<std::string, int> a = {{"x", 1}, {"y", 2}, {"z", 3}};
    HashMap<std::string, int> b;
    for (int n = 0; n < 200; ++n) b.put(keyNumber(n), n);
    // Removing entries does not shrink the table, so b meets a with a larger bucket array and
    // equality cannot simply compare bucket by bucket.
    for (int n = 0; n < 200; ++n) b.remove(keyNumber(n));
    b.put("z", 3);
    b.put("y", 2);
    b.put("x", 1);
    using IntInspect = ContainerInspector<HashMap<std::string, int>>;
    EXPECT_GT(IntInspect::bucketCount(b), 101);
    EXPECT_TRUE(a == b) << "a table that grew, with its keys in another order";
    EXPECT_FALSE(a != b);
    b.put("y", 20);
    EXPECT_TRUE(a != b);
    b.remove("y");
    // Now b again has three entries with the values 1, 2 and 3, but "w" stands in place of "y".
    // Equal sizes and values are not enough; the keys must match too.
    b.put("w", 2);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE((HashMap<int, int>()) == (HashMap<int, int>()));
}

TEST(HashMap, AnIteratorAtTheEndSaysSoWhenUsed) {
    HashMap<int, int> m = {{1, 1}};
    HashMap<int, int>::iterator it = m.begin();
    EXPECT_EQ(*it, 1);
    ++it;
    EXPECT_EQ(it, m.end());
    // Using the end iterator raises an error with a message instead of reading through a null
    // cell, both for reading and for stepping.
    EXPECT_EQ(errorOf([&] { *it; }), "HashMap: the iterator is past the last key");
    EXPECT_EQ(errorOf([&] { ++it; }), "HashMap: the iterator is past the last key");
    HashMap<int, int> copy = m;
    EXPECT_NE(copy.begin(), m.begin()) << "iterators of different maps differ";
}

TEST_F(HashMapLifetime, ClearAndTheNewOperationsReleaseAndCopyOnlyWhatTheyMust) {
    {
        Counted m;
        fill(m, 0, 100);
        EXPECT_EQ(LifetimeCounter::live(), 200);
        LifetimeCounter::Counts before = LifetimeCounter::counts();
        EXPECT_TRUE(m.containsKey(LifetimeCounter(5)));
        EXPECT_EQ(LifetimeCounter::since(before).copyConstructions, 0);
        EXPECT_EQ(m.keys().size(), 100);
        EXPECT_EQ(m.values().size(), 100);
        Counted copy = m;
        EXPECT_TRUE(copy == m);
        m.clear();
        // Before clear() there were 400 live counters, 200 in each map, as the results of keys()
        // and values() were gone after their statements. The 200 left belong to the copy, which
        // clearing m does not touch.
        EXPECT_EQ(LifetimeCounter::live(), 200);
        EXPECT_TRUE(copy != m);
        fill(m, 0, 3);
        CountedInspect::expectSound(m);
    }
}
