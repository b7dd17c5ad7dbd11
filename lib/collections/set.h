#ifndef KIV_COLLECTIONS_SET_H
#define KIV_COLLECTIONS_SET_H

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "collections/map.h"
#include "collections/set_algebra.h"
#include "collections/text.h"

/// \file
/// Set, an ordered collection of distinct values.
/// \addtogroup collections
/// @{

/// An ordered set, which holds each element once and walks them in ascending order.
///
/// \exampleprints{Set}
///
/// T needs a less-than operator. Copies are deep.
///
/// The set algebra is written with operators, each making a new set: `a + b` is the union (the elements
/// of either), `a * b` the intersection (the elements of both) and `a - b` the difference (the elements of
/// a that are not in b); `a += b`, `a *= b` and `a -= b` change a. With an element on the right, + and -
/// add or remove it: `s + x`, `s += x`, `s -= x`.
template <typename T>
class Set {
public:
    /// An input iterator over the elements in ascending order, yielding copies.
    ///
    /// \exampleprints{Set-iterator}
    ///
    /// At the end,
    /// dereferencing and incrementing raise the map iterator's errors.
    class iterator {
    public:
        /// \cond
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = T;
        /// \endcond

        /// An iterator that walks nothing.
        iterator() = default;

        /// A copy of the element the iterator stands at.
        T operator*() const { return *keys; }
        /// Moves on to the next element.
        iterator& operator++() {
            ++keys;
            return *this;
        }
        /// Equal when both walk the same set object and stand at the same position.
        bool operator==(const iterator& other) const { return keys == other.keys; }
        /// The opposite of operator==.
        bool operator!=(const iterator& other) const { return !(*this == other); }

    private:
        friend class Set;
        explicit iterator(typename Map<T, bool>::iterator position) : keys(std::move(position)) {}

        typename Map<T, bool>::iterator keys;
    };

    /// An empty set ordered by T's less-than operator.
    Set() = default;
    /// A set of the listed elements: `Set<int> primes = {2, 3, 5, 7};`. An element listed twice is in it once.
    Set(std::initializer_list<T> elements) {
        for (const T& element : elements) add(element);
    }
    /// A deep copy of the other set.
    Set(const Set& other) = default;
    /// Takes the other set's elements; the other set is left empty.
    Set(Set&& other) = default;
    /// Makes this set a deep copy of the other; assigning a set to itself changes nothing.
    Set& operator=(const Set& other) = default;
    /// Takes the other set's elements in place of this one's; the other set is left empty.
    Set& operator=(Set&& other) = default;
    /// Destroys the elements.
    virtual ~Set() = default;

    /// Adds the element; adding an element already present changes nothing visible.
    void add(const T& element) { map.put(element, true); }
    /// Takes the element out; an element that is not in the set changes nothing.
    void remove(const T& element) { map.remove(element); }
    /// Whether the element is in the set.
    bool contains(const T& element) const { return map.containsKey(element); }
    /// The number of elements.
    int size() const { return map.size(); }
    /// Whether the set has no element.
    bool isEmpty() const { return map.isEmpty(); }
    /// Takes every element out.
    void clear() { map.clear(); }
    /// A copy of the smallest element; "first: Attempting to read the first element of an empty set" when
    /// there is none.
    T first() const { return detail::firstOf(*this); }
    /// Whether every element of this set is in the other (the empty set is a subset of every set).
    bool isSubsetOf(const Set& other) const { return detail::isSubset(*this, other); }

    /// Whether both have the same elements.
    bool operator==(const Set& other) const { return map == other.map; }
    /// The opposite of ==.
    bool operator!=(const Set& other) const { return !(*this == other); }
    /// The union: the elements of either set.
    Set operator+(const Set& other) const { return detail::unionOf(*this, other); }
    /// The intersection: the elements of both sets.
    Set operator*(const Set& other) const { return detail::intersectionOf(*this, other); }
    /// The difference: the elements of this set that are not in the other.
    Set operator-(const Set& other) const { return detail::differenceOf(*this, other); }
    /// A copy of this set with the element added.
    Set operator+(const T& element) const { return detail::withElement(*this, element); }
    /// A copy of this set without the element.
    Set operator-(const T& element) const { return detail::withoutElement(*this, element); }
    /// Adds the other set's elements to this one.
    Set& operator+=(const Set& other) { return *this = *this + other; }
    /// Keeps only the elements that are also in the other set.
    Set& operator*=(const Set& other) { return *this = *this * other; }
    /// Takes out the elements that are in the other set.
    Set& operator-=(const Set& other) { return *this = *this - other; }
    /// Adds the element, as add does.
    Set& operator+=(const T& element) {
        add(element);
        return *this;
    }
    /// Takes the element out, as remove does.
    Set& operator-=(const T& element) {
        remove(element);
        return *this;
    }

    /// An iterator at the smallest element; foreach and range-for loops walk the set with it.
    iterator begin() const { return iterator(map.begin()); }
    /// The iterator past the largest element.
    iterator end() const { return iterator(map.end()); }

    /// Writes the elements, in ascending order, as {1, 2, 3}, in the form in which every collection prints,
    /// strings in double quotes and characters in single ones.
    friend std::ostream& operator<<(std::ostream& out, const Set& set) {
        return detail::writeList(out, set.begin(), set.end());
    }
    /// Reads elements in the form that << writes, such as {1, 2, 3}, in place of the set's own; an element
    /// read twice is in the set once. On any other input the stream fails and the set stays as it was.
    friend std::istream& operator>>(std::istream& in, Set& set) { return detail::readSet<T>(in, set); }

private:
    Map<T, bool> map;
};

/// @}

#endif
