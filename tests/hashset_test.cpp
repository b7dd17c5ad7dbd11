/*
 * Checks that HashSet walks its elements in an order fixed by its history of changes, that foreach
 * goes over a copy, and that its iterators report misuse with the message of the underlying
 * HashMap.
 */
#include "collections/hashset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/foreach.h"
#include "support/error_of.h"

TEST(HashSet, WalksItsElementsInTheOrderOfItsMapAndTheSameForTheSameChanges) {
    auto build = [] {
        HashSet<std::string> s;
        // 37 and 200 share no factor, so this adds w0 to w199 once each in mixed order. The next
        // loop removes 67 of them, which leaves 133.
        for (int n = 0; n < 200; ++n) s.add("w" + std::to_string(n * 37 % 200));
        for (int n = 0; n < 200; n += 3) s.remove("w" + std::to_string(n));
        return s;
    };
    HashSet<std::string> a = build();
    HashSet<std::string> b = build();
    std::vector<std::string> walkedA(a.begin(), a.end());
    std::vector<std::string> walkedB;
    foreach (std::string word, b) walkedB.push_back(word);
    EXPECT_EQ(walkedA, walkedB);
    EXPECT_EQ(walkedA.size(), 133u);
    EXPECT_EQ(a.first(), walkedA.front());
}

TEST(HashSet, AForeachLoopWalksACopySoItsBodyMayChangeTheSet) {
    HashSet<int> s = {1, 2, 3, 4};
    int seen = 0;
    foreach (int x, s) {
        ++seen;
        s.remove(x);
        s.add(x + 100);
    }
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(s, (HashSet<int>{101, 102, 103, 104}));
}

TEST(HashSet, AnIteratorAtTheEndSaysSoWhenUsed) {
    HashSet<char> s;
    EXPECT_EQ(errorOf([&] { *s.begin(); }), "HashMap: the iterator is past the last key");
    EXPECT_TRUE(s.begin() == s.end());
    HashSet<char> copy = s;
    // Both iterators stand at the end of an empty set, so only the set they belong to can tell
    // them apart.
    EXPECT_FALSE(copy.begin() == s.begin()) << "iterators of different sets differ";
}
