#ifndef KIV_COLLECTIONS_SET_H
#define KIV_COLLECTIONS_SET_H

#include <cstddef>
#include <iterator>
#include <utility>

#include "collections/map.h"

/// \file
/// Set, an ordered collection of distinct values.
/// \addtogroup collections
/// @{

/// Set<T>: an ordered set whose elements are the keys of a Map<T, bool>; it has no logic of its own.
/// Elements leave only all at once (clear); there is no removal of single elements and no set algebra.
/// Copies are deep, as the map's are.
template <typename T>
class Set {
public:
    /// An input iterator over the elements in ascending order, yielding copies. At the end,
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
    /// Whether the element is in the set.
    bool contains(const T& element) const { return map.containsKey(element); }
    /// The number of elements.
    int size() const { return map.size(); }
    /// Takes every element out.
    void clear() { map.clear(); }

    /// An iterator at the smallest element; foreach and range-for loops walk the set with it.
    iterator begin() const { return iterator(map.begin()); }
    /// The iterator past the largest element.
    iterator end() const { return iterator(map.end()); }

private:
    Map<T, bool> map;
};

/// @}

#endif
