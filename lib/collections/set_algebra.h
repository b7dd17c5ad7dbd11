#ifndef KIV_COLLECTIONS_SET_ALGEBRA_H
#define KIV_COLLECTIONS_SET_ALGEBRA_H

// What Set and HashSet share beyond their storage: union, intersection and difference, the subset test,
// first(), a copy with an element more or less, and reading. Each works on any set with add, remove,
// contains, size and iterators, and makes a new set, which the compound operators then assign, so that
// `s -= s` reads nothing it is changing.

#include <istream>
#include <utility>

#include "collections/text.h"
#include "core/error.h"

namespace detail {

template <typename S>
S unionOf(const S& a, const S& b) {
    S sum(a);
    for (const auto& element : b) sum.add(element);
    return sum;
}

template <typename S>
S intersectionOf(const S& a, const S& b) {
    S common;
    for (const auto& element : a) {
        if (b.contains(element)) common.add(element);
    }
    return common;
}

template <typename S>
S differenceOf(const S& a, const S& b) {
    S rest;
    for (const auto& element : a) {
        if (!b.contains(element)) rest.add(element);
    }
    return rest;
}

template <typename S>
bool isSubset(const S& part, const S& whole) {
    if (part.size() > whole.size()) return false;
    for (const auto& element : part) {
        if (!whole.contains(element)) return false;
    }
    return true;
}

template <typename S, typename T>
S withElement(const S& set, const T& element) {
    S sum(set);
    sum.add(element);
    return sum;
}

template <typename S, typename T>
S withoutElement(const S& set, const T& element) {
    S rest(set);
    rest.remove(element);
    return rest;
}

// Reads {element, ...} into the set in place of its own elements, or fails the stream and leaves it.
template <typename T, typename S>
std::istream& readSet(std::istream& in, S& set) {
    S read;
    if (readElements<T>(in, [&read](T&& element) { read.add(element); })) {
        set = std::move(read);
    }
    return in;
}

template <typename S>
auto firstOf(const S& set) {
    if (set.isEmpty()) error("first: Attempting to read the first element of an empty set");
    return *set.begin();
}

}  // namespace detail

#endif
