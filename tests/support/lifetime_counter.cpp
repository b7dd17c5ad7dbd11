/*
 * Adds each construction, assignment and destruction of a value to one tally shared by them all,
 * after checking the marks of the values involved. Copies also pass through countCopy(), which may
 * throw before the copy is tallied; moves ignore that limit. The tally and the limit are plain
 * integers without a lock, so counted values must not be worked from several threads at once.
 */
#include "support/lifetime_counter.h"

#include <gtest/gtest.h>

namespace {

// A value's mark while it lives; the destructor overwrites it, so a second destruction or a use after
// destruction sees something else (ASan would only see it when the storage had also been freed).
constexpr unsigned liveMark = 0x11FEC0DEu;
constexpr unsigned deadMark = 0xDEADBEEFu;

LifetimeCounter::Counts tally;
int copiesLeft = -1;  // -1: no limit

}  // namespace

int LifetimeCounter::Counts::constructions() const {
    return defaultConstructions + valueConstructions + copyConstructions + moveConstructions;
}

int LifetimeCounter::Counts::live() const {
    return constructions() - destructions;
}

LifetimeCounter::LifetimeCounter() : number(0), aliveMark(liveMark) {
    ++tally.defaultConstructions;
}

LifetimeCounter::LifetimeCounter(int value) : number(value), aliveMark(liveMark) {
    ++tally.valueConstructions;
}

// The mark stays dead until countCopy() has let the copy through. When that throws, no destructor
// runs for the unfinished value, so neither a construction nor a destruction is tallied and live()
// stays right.
LifetimeCounter::LifetimeCounter(const LifetimeCounter& other) : number(other.number), aliveMark(deadMark) {
    other.checkAlive("copied from");
    countCopy();
    aliveMark = liveMark;
    ++tally.copyConstructions;
}

LifetimeCounter::LifetimeCounter(LifetimeCounter&& other) noexcept : number(other.number), aliveMark(liveMark) {
    other.checkAlive("moved from");
    // The source remains alive and is still destroyed later, so a move construction raises live()
    // by one, as a copy does.
    other.number = -1;
    ++tally.moveConstructions;
}

LifetimeCounter& LifetimeCounter::operator=(const LifetimeCounter& other) {
    checkAlive("assigned to");
    other.checkAlive("copied from");
    // Comes before number changes, so a copy that throws leaves the target its old value.
    countCopy();
    number = other.number;
    ++tally.copyAssignments;
    return *this;
}

LifetimeCounter& LifetimeCounter::operator=(LifetimeCounter&& other) noexcept {
    checkAlive("assigned to");
    other.checkAlive("moved from");
    if (this != &other) {
        number = other.number;
        other.number = -1;
    }
    ++tally.moveAssignments;
    return *this;
}

LifetimeCounter::~LifetimeCounter() {
    checkAlive("destroyed");
    aliveMark = deadMark;
    ++tally.destructions;
}

int LifetimeCounter::value() const {
    checkAlive("read");
    return number;
}

void LifetimeCounter::reset() {
    tally = Counts();
    copiesLeft = -1;
}

LifetimeCounter::Counts LifetimeCounter::counts() {
    return tally;
}

// Calling live() on the result gives the change in living values: from 3 made and 1 destroyed to 5
// made and 2 destroyed, it is 2 - 1 = 1.
LifetimeCounter::Counts LifetimeCounter::since(const Counts& before) {
    Counts now = tally;
    now.defaultConstructions -= before.defaultConstructions;
    now.valueConstructions -= before.valueConstructions;
    now.copyConstructions -= before.copyConstructions;
    now.moveConstructions -= before.moveConstructions;
    now.copyAssignments -= before.copyAssignments;
    now.moveAssignments -= before.moveAssignments;
    now.destructions -= before.destructions;
    return now;
}

int LifetimeCounter::live() {
    return tally.live();
}

void LifetimeCounter::failCopiesAfter(int n) {
    copiesLeft = n;
}

void LifetimeCounter::checkAlive(const char* operation) const {
    if (aliveMark != liveMark) {
        ADD_FAILURE() << "a LifetimeCounter that is not alive was " << operation;
    }
}

void LifetimeCounter::countCopy() {
    // After failCopiesAfter(2) the limit goes 2, 1, 0 and the third copy throws. It then stays at
    // 0; at -1 neither branch applies.
    if (copiesLeft == 0) {
        throw CopyFailure();
    }
    if (copiesLeft > 0) {
        --copiesLeft;
    }
}
