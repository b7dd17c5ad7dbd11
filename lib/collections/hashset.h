#ifndef KIV_COLLECTIONS_HASHSET_H
#define KIV_COLLECTIONS_HASHSET_H

// HashSet<T>: an unordered set whose elements are the keys of a HashMap<T, bool>, so it grows, hashes and
// walks as the map does (hashmap.h); it has no logic of its own beyond the set algebra it shares with Set.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "collections/hashmap.h"
#include "collections/set_algebra.h"
#include "collections/text.h"

/// \file
/// HashSet, an unordered collection of distinct values.
/// \addtogroup collections
/// @{

/// A set kept in a hash table, whose add, remove and contains take the same short time however many
/// elements it holds.
///
/// \exampleprints{HashSet}
///
/// T needs a hashKey overload (strings, ints, longs and chars have one) and ==. Its
/// elements come in no particular order, but foreach walks them in the same order in every run of a
/// program that makes the same changes. Copies are deep.
///
/// The set algebra is written with operators, as for Set: `a + b` is the union, `a * b` the intersection
/// and `a - b` the difference, each a new set; `a += b`, `a *= b` and `a -= b` change a; `s + x`, `s += x`
/// and `s -= x` add or remove one element.
template <typename T>
class HashSet {
public:
    /// An input iterator over the elements, yielding copies, in the set's own order.
    ///
    /// \exampleprints{HashSet-iterator}
    ///
    /// At the end,
    /// dereferencing and incrementing raise "HashMap: the iterator is past the last key".
    class iterator {
    public:
        /// \cond
        using iterator_category = std::forward_iterator_tag;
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
        /// Equal when both walk the same set object and stand at the same element.
        bool operator==(const iterator& other) const { return keys == other.keys; }
        /// The opposite of operator==.
        bool operator!=(const iterator& other) const { return !(*this == other); }

    private:
        friend class HashSet;
        explicit iterator(typename HashMap<T, bool>::iterator position) : keys(std::move(position)) {}

        typename HashMap<T, bool>::iterator keys;
    };

    /// An empty set.
    HashSet() = default;
    /// A set of the listed elements: `HashSet<std::string> seen = {"a", "b"};`. An element listed twice is in
    /// it once.
    HashSet(std::initializer_list<T> elements) {
        for (const T& element : elements) add(element);
    }
    /// A deep copy of the other set.
    HashSet(const HashSet& other) = default;
    /// Takes the other set's elements; the other set is left empty.
    HashSet(HashSet&& other) = default;
    /// Makes this set a deep copy of the other; assigning a set to itself changes nothing.
    HashSet& operator=(const HashSet& other) = default;
    /// Takes the other set's elements in place of this one's; the other set is left empty.
    HashSet& operator=(HashSet&& other) = default;
    /// Destroys the elements.
    virtual ~HashSet() = default;

    /// Adds the element; adding an element already present changes nothing.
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
    /// A copy of the element that foreach would give first; "first: Attempting to read the first element of
    /// an empty set" when there is none.
    T first() const { return detail::firstOf(*this); }
    /// Whether every element of this set is in the other (the empty set is a subset of every set).
    bool isSubsetOf(const HashSet& other) const { return detail::isSubset(*this, other); }

    /// Whether both have the same elements, in whatever order.
    bool operator==(const HashSet& other) const { return map == other.map; }
    /// The opposite of ==.
    bool operator!=(const HashSet& other) const { return !(*this == other); }
    /// The union: the elements of either set.
    HashSet operator+(const HashSet& other) const { return detail::unionOf(*this, other); }
    /// The intersection: the elements of both sets.
    HashSet operator*(const HashSet& other) const { return detail::intersectionOf(*this, other); }
    /// The difference: the elements of this set that are not in the other.
    HashSet operator-(const HashSet& other) const { return detail::differenceOf(*this, other); }
    /// A copy of this set with the element added.
    HashSet operator+(const T& element) const { return detail::withElement(*this, element); }
    /// A copy of this set without the element.
    HashSet operator-(const T& element) const { return detail::withoutElement(*this, element); }
    /// Adds the other set's elements to this one.
    HashSet& operator+=(const HashSet& other) { return *this = *this + other; }
    /// Keeps only the elements that are also in the other set.
    HashSet& operator*=(const HashSet& other) { return *this = *this * other; }
    /// Takes out the elements that are in the other set.
    HashSet& operator-=(const HashSet& other) { return *this = *this - other; }
    /// Adds the element, as add does.
    HashSet& operator+=(const T& element) {
        add(element);
        return *this;
    }
    /// Takes the element out, as remove does.
    HashSet& operator-=(const T& element) {
        remove(element);
        return *this;
    }

    /// An iterator at the set's first element; foreach and range-for loops walk the set with it.
    iterator begin() const { return iterator(map.begin()); }
    /// The iterator past the last element.
    iterator end() const { return iterator(map.end()); }

    /// Writes the elements, in the set's own order, as {1, 2, 3}, in the form in which every collection prints,
    /// strings in double quotes and characters in single ones.
    friend std::ostream& operator<<(std::ostream& out, const HashSet& set) {
        return detail::writeList(out, set.begin(), set.end());
    }
    /// Reads elements in the form that << writes, such as {1, 2, 3}, in place of the set's own; an element
    /// read twice is in the set once. On any other input the stream fails and the set stays as it was.
    friend std::istream& operator>>(std::istream& in, HashSet& set) { return detail::readSet<T>(in, set); }

private:
    HashMap<T, bool> map;
};

/// @}

#endif
