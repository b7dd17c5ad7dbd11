/*
 * Checks that a foreach loop walks its container as it stood when the loop began, runs the body in
 * order, and gives back whatever it held however the loop is left. TracedList and LifetimeCounter
 * do the measuring: both keep global counts of live objects, so a test can see a loop's copy
 * appear and vanish. The Foreach fixture zeroes those counts before a test and expects none alive
 * after it. For maps, the helpers modelOf and keysWalkedWhile build a map of long keys and alter
 * it between steps, while the expected keys stay those present at the start.
 */
#include "collections/foreach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "collections/map.h"
#include "collections/set.h"
#include "collections/vector.h"
#include "core/error.h"
#include "support/lifetime_counter.h"

namespace {

// A container that counts its live copies, to show when a loop's private copy exists.
class TracedList {
public:
    TracedList() { ++live; }
    TracedList(std::initializer_list<int> values) : items(values) { ++live; }
    // Declaring this constructor suppresses the implicit move, so moving a TracedList also lands
    // here and counts as a copy.
    TracedList(const TracedList& other) : items(other.items) {
        ++live;
        ++copies;
    }
    // Assignment leaves both counters alone, since no object is born or dies.
    TracedList& operator=(const TracedList&) = default;
    ~TracedList() { --live; }

    std::vector<int>::const_iterator begin() const { return items.begin(); }
    std::vector<int>::const_iterator end() const { return items.end(); }

    static int live;
    static int copies;

private:
    std::vector<int> items;
};

int TracedList::live = 0;
int TracedList::copies = 0;

class Foreach : public ::testing::Test {
protected:
    // The counters are static and survive from one test to the next, so a test that compares
    // absolute numbers depends on this reset.
    void SetUp() override {
        TracedList::live = 0;
        TracedList::copies = 0;
        LifetimeCounter::reset();
    }
    // Runs after the test body has returned and its locals are destroyed, so zero is the right
    // count even for tests that keep containers until their last line.
    void TearDown() override {
        EXPECT_EQ(TracedList::live, 0) << "a loop's copy outlived its loop";
        EXPECT_EQ(LifetimeCounter::live(), 0) << "values leaked or destroyed twice";
    }
};

Vector<std::string> words(std::initializer_list<const char*> list) {
    Vector<std::string> v;
    for (const char* word : list) {
        v.add(word);
    }
    return v;
}

int firstAbove(const TracedList& list, int limit, int& copiesDuringLoop) {
    foreach (int value, list) {
        // Stored before the test of the value, so the caller gets the count even when the return
        // below leaves the loop early. An empty list leaves the caller's variable untouched.
        copiesDuringLoop = TracedList::live;
        if (value > limit) {
            return value;
        }
    }
    return -1;
}

}  // namespace

TEST_F(Foreach, WalksAVectorAndAStandardVectorInOrder) {
    std::string joined;
    foreach (std::string word, words({"to", "be", "or"})) {
        joined += word + ",";
    }
    EXPECT_EQ(joined, "to,be,or,");

    std::vector<std::string> standard = {"x", "y"};
    joined.clear();
    foreach (const std::string& word, standard) {
        joined += word;
    }
    EXPECT_EQ(joined, "xy");

    const Vector<int> constant(3, 4);
    int sum = 0;
    foreach (auto value, constant) {
        sum += value;
    }
    EXPECT_EQ(sum, 12);
}

TEST_F(Foreach, AnEmptyContainerNeverRunsTheBodyButItsRangeIsStillMadeAndReleased) {
    TracedList empty;
    int runs = 0;
    foreach (int value, empty) {
        // The added 1 makes an element of value 0 show up as a run too.
        runs += value + 1;
    }
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(TracedList::copies, 1);
    // The one left alive is the local variable itself; the loop's copy is already gone.
    EXPECT_EQ(TracedList::live, 1);
}

TEST_F(Foreach, BreakAndContinueActAsInAnOrdinaryLoop) {
    TracedList list = {1, 2, 3, 4, 5};
    std::vector<int> seen;
    foreach (int value, list) {
        seen.push_back(value);
        EXPECT_EQ(TracedList::live, 2) << "the loop walks its own copy";
        break;
    }
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_EQ(TracedList::live, 1) << "break released the copy";

    seen.clear();
    foreach (int value, list) {
        if (value % 2 == 0) {
            continue;
        }
        // Reached for 1 and 3 only: 2 takes the continue, and the break at 3 keeps 4 and 5 from
        // being visited.
        seen.push_back(value);
        if (value == 3) {
            break;
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(TracedList::live, 1);
}

TEST_F(Foreach, ReturnOrAnExceptionFromTheBodyReleasesTheRange) {
    TracedList list = {4, 8, 15, 16};
    int liveInside = 0;
    EXPECT_EQ(firstAbove(list, 10, liveInside), 15);
    // Two are the caller's list and the loop's copy, recorded when the value 15 was reached.
    EXPECT_EQ(liveInside, 2);
    EXPECT_EQ(TracedList::live, 1);
    EXPECT_EQ(firstAbove(list, 100, liveInside), -1);
    EXPECT_EQ(TracedList::live, 1);

    try {
        foreach (int value, list) {
            if (value == 8) {
                error("walk: stopped at 8");
            }
        }
        FAIL() << "the error did not leave the loop";
    } catch (const ErrorException& ex) {
        EXPECT_EQ(ex.getMessage(), "walk: stopped at 8");
        EXPECT_EQ(TracedList::live, 1) << "the exception released the copy";
    }

    Vector<LifetimeCounter> counters;
    counters.add(LifetimeCounter(1));
    counters.add(LifetimeCounter(2));
    // The exception object is built from the loop variable, so it outlives the unwinding of the
    // loop; it too must be gone by the time TearDown counts live values.
    EXPECT_THROW(
        {
            foreach (LifetimeCounter counter, counters) {
                if (counter.value() == 2) {
                    throw counter;
}
}
},
        LifetimeCounter);
}

TEST_F(Foreach, TheContainerExpressionIsEvaluatedOnceAndItsTemporaryMayDie) {
    int evaluations = 0;
    auto makeList = [&evaluations] {
        ++evaluations;
        return words({"a", "b", "c", "d"});
    };
    std::string joined;
    foreach (std::string word, makeList()) {
        joined += word;
    }
    EXPECT_EQ(joined, "abcd");
    EXPECT_EQ(evaluations, 1);
}

TEST_F(Foreach, ChangingTheContainerInsideTheLoopDoesNotChangeTheWalk) {
    Vector<std::string> v = words({"one", "two"});
    std::vector<std::string> seen;
    foreach (std::string word, v) {
        seen.push_back(word);
        // From one, two the first pass makes changed, two, one! and the second appends two!,
        // giving the four elements checked below.
        v.add(word + "!");
        v[0] = "changed";
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(v.size(), 4);
    EXPECT_EQ(v[0], "changed");
    EXPECT_EQ(v[3], "two!");

    std::string stillThere;
    foreach (std::string word, v) {
        // Empties the container on the first pass, yet all four strings must still arrive from the
        // loop's copy.
        v.clear();
        stillThere += word;
    }
    EXPECT_EQ(stillThere, "changedtwoone!two!");
}

TEST_F(Foreach, NestedLoopsOverTheSameContainerEachHoldTheirOwnCopy) {
    TracedList list = {1, 2, 3};
    std::vector<int> pairs;
    int deepest = 0;
    foreach (int outer, list) {
        foreach (int inner, list) {
            pairs.push_back(outer * 10 + inner);
            // At its deepest, three are alive: the list, the outer loop's copy and the inner
            // loop's copy. Copies total 1 + 3 = 4, as the inner loop starts once per outer
            // element.
            deepest = std::max(deepest, TracedList::live);
        }
        EXPECT_EQ(TracedList::live, 2);
    }
    EXPECT_EQ(pairs, (std::vector<int>{11, 12, 13, 21, 22, 23, 31, 32, 33}));
    EXPECT_EQ(deepest, 3);
    EXPECT_EQ(TracedList::copies, 4) << "one copy for the outer loop, one per run of the inner loop";
}

TEST_F(Foreach, EachElementCostsOneCopyAndNothingOutlivesTheLoop) {
    Vector<LifetimeCounter> v;
    for (int i = 1; i <= 4; ++i) {
        v.add(LifetimeCounter(i));
    }
    // Differences between two snapshots leave out the copies made while filling the vector.
    // Copying the container shows up as assignments and filling the loop variable as
    // constructions, so the two costs can be told apart.
    LifetimeCounter::Counts before = LifetimeCounter::counts();
    int sum = 0;
    foreach (LifetimeCounter counter, v) {
        sum += counter.value();
    }
    LifetimeCounter::Counts after = LifetimeCounter::counts();
    EXPECT_EQ(sum, 10);
    EXPECT_EQ(after.copyConstructions - before.copyConstructions, 4) << "one copy per element";
    EXPECT_EQ(after.copyAssignments - before.copyAssignments, 4) << "one copy of the container";
    EXPECT_EQ(after.live(), before.live());
}

TEST_F(Foreach, WalksTheKeysOfAMapInAscendingOrderWhileTheBodyChangesTheMap) {
    Map<std::string, Vector<char>> model;
    model["ab"].add('x');
    model["a"].add('y');
    model["B"].add('z');
    std::vector<std::string> keys;
    foreach (std::string key, model) {
        keys.push_back(key);
        // Some new keys sort ahead of the current one, such as aa after a, so a walk that followed
        // the live map would visit them. Three original keys, three doubled and three with the A
        // prefix make 9.
        model[key + key].add('!');
        model.put("A" + key, Vector<char>());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "a", "ab"}));
    EXPECT_EQ(model.size(), 9);
    EXPECT_EQ(model["ab"].size(), 1) << "the values stay reachable through the map";
}

namespace {

using Model = Map<std::string, Vector<char>>;

// Long keys own memory of their own, so the sanitizers see any key read after its node was freed.
std::string longKey(const std::string& name) {
    return name + " is a key too long to sit inside its own string";
}

Model modelOf(std::initializer_list<const char*> names) {
    Model model;
    for (const char* name : names) {
        model[longKey(name)].add(name[0]);
    }
    return model;
}

// The keys a foreach loop over the model yields while the body does `change` before each next key, with
// the number of keys yielded so far.
std::vector<std::string> keysWalkedWhile(Model& model, const std::function<void(Model&, int)>& change) {
    std::vector<std::string> keys;
    foreach (std::string key, model) {
        keys.push_back(key);
        change(model, static_cast<int>(keys.size()));
    }
    return keys;
}

}  // namespace

TEST_F(Foreach, AMapOfPlainValuesIsWalkedInPlaceYetAsACopyWhateverTheBodyDoesToIt) {
    // Pins at compile time which kind of range each map gets, because the cases below are meant to
    // exercise the key walk and not a whole copy.
    static_assert(std::is_same_v<_fe::CRange<Model>::Copy, Model::KeyWalk>);
    static_assert(std::is_same_v<_fe::CRange<Map<int, LifetimeCounter>>::Copy, Map<int, LifetimeCounter>>,
                  "a map of counted values is copied whole, so the counts show the copy");

    // Captured by reference in one case, so it has to outlive the loop over the cases.
    Model elsewhere;
    struct Case {
        const char* what;
        std::function<void(Model&, int)> change;
    };
    const Case cases[] = {
        {"reads keys and changes values in place",
         [](Model& m, int) {
             m[longKey("k")].add('+');
             m.put(longKey("c"), Vector<char>(3, '!'));
         }},
        {"adds keys before and after the current one",
         [](Model& m, int n) {
             m[longKey("a" + std::to_string(n))].add('<');
             // Keys such as z1 sort after x, so they lie ahead of the walk and would be yielded if
             // it followed the map.
             m[longKey("z" + std::to_string(n))].add('>');
         }},
        {"clears the map half-way and refills it",
         [](Model& m, int n) {
             // At n == 2 only c and k have been yielded; m and x must still come although the map
             // no longer has them.
             if (n == 2) m.clear();
             m[longKey("new")].add('n');
         }},
        {"is assigned another map",
         [](Model& m, int n) {
             if (n == 1) m = modelOf({"other", "keys"});
         }},
        {"is moved away and the other map changed",
         [&elsewhere](Model& m, int n) {
             if (n == 1) elsewhere = std::move(m);
             elsewhere[longKey("b")].add('b');
             elsewhere.clear();
         }},
        {"is swapped with another map",
         [](Model& m, int n) {
             Model other = modelOf({"q"});
             // The swapped-out map ends up in a local that dies when this lambda returns, with x
             // still to be yielded.
             if (n == 3) std::swap(m, other);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case, so one case's changes cannot reach the next; the names are
        // out of order to show that the walk sorts by key.
        Model model = modelOf({"m", "c", "x", "k"});
        EXPECT_EQ(keysWalkedWhile(model, c.change),
                  (std::vector<std::string>{longKey("c"), longKey("k"), longKey("m"), longKey("x")}));
    }

    std::vector<std::string> fromTemporary;
    foreach (std::string key, modelOf({"b", "a"})) {
        fromTemporary.push_back(key);
    }
    EXPECT_EQ(fromTemporary, (std::vector<std::string>{longKey("a"), longKey("b")})) << "the map died at once";

    auto owned = std::make_unique<Model>(modelOf({"y", "w"}));
    std::vector<std::string> afterDeath;
    foreach (std::string key, *owned) {
        afterDeath.push_back(key);
        // The first pass destroys the map under the loop; on the second pass the pointer is
        // already null and reset does nothing.
        owned.reset();
    }
    EXPECT_EQ(afterDeath, (std::vector<std::string>{longKey("w"), longKey("y")}));
}

TEST_F(Foreach, NestedWalksOverOneMapKeepTheirKeysWhenTheInnerBodyClearsIt) {
    Model model = modelOf({"a", "b", "c"});
    std::vector<std::string> pairs;
    foreach (std::string outer, model) {
        foreach (std::string inner, model) {
            pairs.push_back(outer.substr(0, 1) + inner.substr(0, 1));
            if (outer == longKey("a") && inner == longKey("b")) {
                model.clear();
            }
        }
        // Adds one mark per outer key after the clear: the inner loop for b sees only a!, giving
        // ba, and the one for c sees a! and b!, giving ca and cb. With c! added last, the map ends
        // with 3 keys.
        model[longKey(outer.substr(0, 1) + "!")].add('!');
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"aa", "ab", "ac", "ba", "ca", "cb"}))
        << "the first inner loop goes on after the clear; the later ones walk the marks the outer loop added";
    EXPECT_EQ(model.size(), 3);
}

TEST_F(Foreach, AWalkLeftByBreakOrAnExceptionNoLongerFollowsItsMap) {
    Model model = modelOf({"a", "b", "c"});
    foreach (std::string key, model) {
        if (key == longKey("b")) {
            break;
        }
    }
    try {
        foreach (std::string key, model) {
            error("walk: stopped at " + key.substr(0, 1));
        }
    } catch (const ErrorException& ex) {
        EXPECT_EQ(ex.getMessage(), "walk: stopped at a");
    }
    // Both loops above were left early, so if either walk were still tied to the map, these
    // changes would act on a walk that has ended.
    model[longKey("d")].add('d');
    model.clear();
    EXPECT_EQ(model.size(), 0);
}

TEST_F(Foreach, AMapWalkReleasesItsCopyOfTheValuesOnBreakAndReturnAlike) {
    Map<int, LifetimeCounter> counters;
    for (int i = 1; i <= 5; ++i) {
        counters.put(i, LifetimeCounter(i * 10));
    }
    int liveBefore = LifetimeCounter::live();
    int sum = 0;
    foreach (int key, counters) {
        EXPECT_GT(LifetimeCounter::live(), liveBefore) << "the loop holds its own copy of the values";
        // Looks the value up in the original map, as the loop yields only keys: 10 + 20 + 30 = 60
        // before the break at key 3.
        sum += counters[key].value();
        if (key == 3) {
            break;
        }
    }
    EXPECT_EQ(sum, 60);
    EXPECT_EQ(LifetimeCounter::live(), liveBefore);

    auto firstKeyAbove = [&counters](int limit) {
        foreach (int key, counters) {
            if (key > limit) {
                return key;
            }
        }
        return 0;
    };
    EXPECT_EQ(firstKeyAbove(2), 3);
    EXPECT_EQ(LifetimeCounter::live(), liveBefore);
}

TEST_F(Foreach, AddingToASetInsideALoopOverItDoesNotChangeWhatTheLoopVisits) {
    Set<std::string> fruit;
    fruit.add("pear");
    fruit.add("apple");
    fruit.add("fig");
    std::vector<std::string> seen;
    foreach (std::string name, fruit) {
        seen.push_back(name);
        fruit.add(name + "s");
        // Added on all three passes but held once, so the set ends with 3 original names, 3
        // plurals and banana, 7 in all. It sorts between apple and fig, where a walk of the live
        // set would meet it.
        fruit.add("banana");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"apple", "fig", "pear"}));
    EXPECT_EQ(fruit.size(), 7);

    Set<std::string> empty;
    int runs = 0;
    foreach (std::string name, empty) {
        runs += static_cast<int>(name.size()) + 1;
    }
    EXPECT_EQ(runs, 0);
}
