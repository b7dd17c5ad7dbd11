#ifndef KIV_COLLECTIONS_HASHMAP_H
#define KIV_COLLECTIONS_HASHMAP_H

// HashMap<K, V>: an unordered map kept as a table of singly linked chains (separate chaining).
//
// A cell with key k lies in the chain of bucket hashKey(k) mod bucketCount, and each key occurs in at
// most one cell. A new table has 101 buckets. When a new key arrives while the table already holds more
// than 70 % as many entries as it has buckets, the table is rebuilt with 2n + 1 buckets before the key is
// linked in, so chains stay short: with 101 buckets the 72nd key grows the table to 203, the 144th to 407.
// New cells become the head of their chain.
//
// Iteration walks the buckets from 0 up and each chain from its head. The hashes depend on nothing but the
// keys, so the same puts and removes give the same order in every run of a program, though not an order a
// person would choose: a key that joins the map can move the others, since it may rebuild the table.
//
// The map owns its cells, and with them the keys and values. For pointer values it owns only the
// pointers: destroying the map or removing an entry never deletes the objects they point to.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "collections/text.h"
#include "collections/vector.h"

/// \file
/// HashMap, an unordered map, and hashKey, the hash functions it uses.
/// \addtogroup collections
/// @{

namespace detail {

// Hashes are non-negative ints: the 32 bits of a hash with the sign bit cleared.
inline int withoutSignBit(std::uint32_t bits) {
    return static_cast<int>(bits & 0x7FFFFFFFu);
}

}  // namespace detail

/// The hash of a string: h = 5381, then h = h * 33 + b for each byte b read as a signed 8-bit number,
/// modulo 2^32, with the sign bit cleared.
inline int hashKey(const std::string& key) {
    std::uint32_t hash = 5381;
    for (char b : key) {
        hash = hash * 33 + static_cast<std::uint32_t>(static_cast<signed char>(b));
    }
    return detail::withoutSignBit(hash);
}

/// The hash of an int: its value with the sign bit cleared.
inline int hashKey(int key) {
    return detail::withoutSignBit(static_cast<std::uint32_t>(key));
}

/// The hash of a long: its low 32 bits, with the sign bit cleared.
inline int hashKey(long key) {
    return detail::withoutSignBit(static_cast<std::uint32_t>(key));
}

/// The hash of a long long: its low 32 bits, with the sign bit cleared.
inline int hashKey(long long key) {
    return detail::withoutSignBit(static_cast<std::uint32_t>(key));
}

/// The hash of a char: its code read as a signed 8-bit number, with the sign bit cleared.
inline int hashKey(char key) {
    return detail::withoutSignBit(static_cast<std::uint32_t>(static_cast<signed char>(key)));
}

/// An unordered map from K to V, which finds a key in the same short time however many it holds.
///
/// \exampleprints{HashMap}
///
/// K needs a hashKey overload (strings, ints, longs and chars have one) and an equality operator, and ==
/// also needs V's ==. Its keys come in no particular order, but foreach walks them in the same order in every run of a
/// program that makes the same changes.
template <typename K, typename V>
class HashMap {
    struct Cell;

public:
    /// An input iterator over the keys, yielding copies, in the map's own order.
    ///
    /// \exampleprints{HashMap-iterator}
    ///
    /// It stays meaningful only
    /// while its map is neither modified nor destroyed; dereferencing or incrementing it at the end raises
    /// "HashMap: the iterator is past the last key".
    class iterator {
    public:
        /// \cond
        using iterator_category = std::forward_iterator_tag;
        using value_type = K;
        using difference_type = std::ptrdiff_t;
        using pointer = const K*;
        using reference = K;
        /// \endcond

        /// An iterator that walks nothing.
        iterator() = default;
        /// A copy of the key the iterator stands at.
        K operator*() const;
        /// Moves on to the next key.
        iterator& operator++();
        /// Equal when both walk the same map object and stand at the same key.
        bool operator==(const iterator& other) const { return map == other.map && cell == other.cell; }
        /// The opposite of operator==.
        bool operator!=(const iterator& other) const { return !(*this == other); }

    private:
        friend class HashMap;
        iterator(const HashMap* walked, int firstBucket);
        // Moves to the head of the first chain from bucket on, or to the end.
        void findChain(int bucket);

        const HashMap* map = nullptr;
        int bucket = 0;
        const Cell* cell = nullptr;
    };

    /// An empty map with 101 buckets.
    HashMap();
    /// A map of the listed keys and values: `HashMap<std::string, int> ages = {{"Ada", 36}, {"Alan", 41}};`. A
    /// key listed twice keeps the later value.
    HashMap(std::initializer_list<std::pair<K, V>> entries);
    /// A deep copy with the same buckets and the same chain order; no cell is shared.
    HashMap(const HashMap& other);
    /// Takes the other map's entries; the other map is left empty with 101 buckets.
    HashMap(HashMap&& other);
    /// Deep copy; a copy that throws leaves this map as it was, and self-assignment changes nothing.
    HashMap& operator=(const HashMap& other);
    /// Takes the other map's entries; the other map is left empty.
    HashMap& operator=(HashMap&& other) noexcept;
    /// Releases every cell; objects that pointer values point to are left alone.
    virtual ~HashMap();

    /// Inserts the key with the value, or replaces the value of a key already present.
    void put(const K& key, const V& value);
    /// A copy of the key's value, or a default value (null pointer, empty string) for an absent key,
    /// which is not added.
    V get(const K& key) const;
    /// Removes the key's entry; an absent key changes nothing.
    void remove(const K& key);
    /// Whether the key is present; never inserts.
    bool containsKey(const K& key) const;
    /// The number of keys.
    int size() const { return count; }
    /// Whether the map has no key.
    bool isEmpty() const { return count == 0; }
    /// Removes every entry; the table keeps its buckets.
    void clear();
    /// The keys, in the map's own order.
    Vector<K> keys() const;
    /// The values, in the order of their keys.
    Vector<V> values() const;

    /// Whether both have the same keys with equal values, in whatever order.
    bool operator==(const HashMap& other) const;
    /// The opposite of ==.
    bool operator!=(const HashMap& other) const { return !(*this == other); }

    /// Writes each key and its value, in the map's own order, as {"a":1, "b":2}, in the form in which every
    /// collection prints, strings in double quotes and characters in single ones.
    friend std::ostream& operator<<(std::ostream& out, const HashMap& map) {
        out << '{';
        const char* separator = "";
        for (int i = 0; i < map.bucketCount; ++i) {
            for (const Cell* cell = map.buckets[i]; cell; cell = cell->next) {
                out << separator;
                detail::writeEntry(out, cell->key, cell->value);
                separator = ", ";
            }
        }
        return out << '}';
    }
    /// Reads keys and values in the form that << writes, such as {"a":1, "b":2}, in place of the map's own; a
    /// key read twice keeps the later value. On any other input the stream fails and the map stays as it
    /// was.
    friend std::istream& operator>>(std::istream& in, HashMap& map) {
        HashMap read;
        if (detail::readEntries<K, V>(in, [&read](K&& key, V&& value) { read.put(key, value); })) {
            map = std::move(read);
        }
        return in;
    }

    /// An iterator at the map's first key; foreach and range-for loops walk the keys with it.
    iterator begin() const { return iterator(this, 0); }
    /// The iterator past the last key.
    iterator end() const { return iterator(this, bucketCount); }

private:
    template <typename>
    friend struct ContainerInspector;

    struct Cell {
        K key;
        V value;
        Cell* next;
    };

    // A cell found in a chain and the cell before it (null when the found cell is the head).
    struct Found {
        Cell* cell;
        Cell* previous;
    };

    void createBuckets(int n);
    int bucketOf(const K& key) const;
    Found findCell(int bucket, const K& key) const;
    bool isCrowded() const;
    void rehash();
    void releaseCells() noexcept;
    void swapContents(HashMap& other) noexcept;

    Vector<Cell*> buckets;
    int bucketCount;
    int count;
};

/// @}

template <typename K, typename V>
HashMap<K, V>::HashMap() : bucketCount(0), count(0) {
    createBuckets(101);
}

template <typename K, typename V>
HashMap<K, V>::HashMap(std::initializer_list<std::pair<K, V>> entries) : HashMap() {
    for (const std::pair<K, V>& entry : entries) put(entry.first, entry.second);
}

template <typename K, typename V>
HashMap<K, V>::HashMap(const HashMap& other)
    : buckets(other.bucketCount, nullptr), bucketCount(other.bucketCount), count(0) {
    try {
        for (int i = 0; i < bucketCount; ++i) {
            Cell** tail = &buckets[i];
            for (const Cell* cell = other.buckets[i]; cell; cell = cell->next) {
                *tail = new Cell{cell->key, cell->value, nullptr};
                tail = &(*tail)->next;
                ++count;
            }
        }
    } catch (...) {
        releaseCells();
        throw;
    }
}

template <typename K, typename V>
HashMap<K, V>::HashMap(HashMap&& other) : HashMap() {
    swapContents(other);
}

template <typename K, typename V>
HashMap<K, V>& HashMap<K, V>::operator=(const HashMap& other) {
    if (this != &other) {
        HashMap copy(other);
        swapContents(copy);
    }
    return *this;
}

template <typename K, typename V>
HashMap<K, V>& HashMap<K, V>::operator=(HashMap&& other) noexcept {
    if (this != &other) {
        releaseCells();
        swapContents(other);
    }
    return *this;
}

template <typename K, typename V>
HashMap<K, V>::~HashMap() {
    releaseCells();
}

template <typename K, typename V>
void HashMap<K, V>::put(const K& key, const V& value) {
    int bucket = bucketOf(key);
    Found found = findCell(bucket, key);
    if (found.cell) {
        found.cell->value = value;
        return;
    }
    // Tested before the new key is counted, and only for a new key.
    if (isCrowded()) {
        rehash();
        bucket = bucketOf(key);
    }
    buckets[bucket] = new Cell{key, value, buckets[bucket]};
    ++count;
}

template <typename K, typename V>
V HashMap<K, V>::get(const K& key) const {
    Found found = findCell(bucketOf(key), key);
    return found.cell ? found.cell->value : V();
}

template <typename K, typename V>
void HashMap<K, V>::remove(const K& key) {
    int bucket = bucketOf(key);
    Found found = findCell(bucket, key);
    if (!found.cell) return;
    if (found.previous) {
        found.previous->next = found.cell->next;
    } else {
        buckets[bucket] = found.cell->next;
    }
    delete found.cell;
    --count;
}

template <typename K, typename V>
bool HashMap<K, V>::containsKey(const K& key) const {
    return findCell(bucketOf(key), key).cell != nullptr;
}

template <typename K, typename V>
void HashMap<K, V>::clear() {
    releaseCells();
}

template <typename K, typename V>
Vector<K> HashMap<K, V>::keys() const {
    Vector<K> result;
    for (int i = 0; i < bucketCount; ++i) {
        for (const Cell* cell = buckets[i]; cell; cell = cell->next) result.add(cell->key);
    }
    return result;
}

template <typename K, typename V>
Vector<V> HashMap<K, V>::values() const {
    Vector<V> result;
    for (int i = 0; i < bucketCount; ++i) {
        for (const Cell* cell = buckets[i]; cell; cell = cell->next) result.add(cell->value);
    }
    return result;
}

template <typename K, typename V>
bool HashMap<K, V>::operator==(const HashMap& other) const {
    if (count != other.count) return false;
    for (int i = 0; i < bucketCount; ++i) {
        for (const Cell* cell = buckets[i]; cell; cell = cell->next) {
            const Cell* match = other.findCell(other.bucketOf(cell->key), cell->key).cell;
            if (!match || !(match->value == cell->value)) return false;
        }
    }
    return true;
}

template <typename K, typename V>
HashMap<K, V>::iterator::iterator(const HashMap* walked, int firstBucket) : map(walked) {
    findChain(firstBucket);
}

template <typename K, typename V>
void HashMap<K, V>::iterator::findChain(int from) {
    bucket = from;
    while (bucket < map->bucketCount && map->buckets[bucket] == nullptr) ++bucket;
    cell = bucket < map->bucketCount ? map->buckets[bucket] : nullptr;
}

template <typename K, typename V>
K HashMap<K, V>::iterator::operator*() const {
    if (!cell) error("HashMap: the iterator is past the last key");
    return cell->key;
}

template <typename K, typename V>
typename HashMap<K, V>::iterator& HashMap<K, V>::iterator::operator++() {
    if (!cell) error("HashMap: the iterator is past the last key");
    if (cell->next) {
        cell = cell->next;
    } else {
        findChain(bucket + 1);
    }
    return *this;
}

// Replaces the bucket array with n empty chains and sets count to 0; existing cells are the caller's.
template <typename K, typename V>
void HashMap<K, V>::createBuckets(int n) {
    if (n == 0) n = 1;
    Vector<Cell*> heads(n, nullptr);
    buckets = std::move(heads);
    bucketCount = n;
    count = 0;
}

template <typename K, typename V>
int HashMap<K, V>::bucketOf(const K& key) const {
    return hashKey(key) % bucketCount;
}

template <typename K, typename V>
typename HashMap<K, V>::Found HashMap<K, V>::findCell(int bucket, const K& key) const {
    Cell* previous = nullptr;
    for (Cell* cell = buckets[bucket]; cell; cell = cell->next) {
        if (cell->key == key) return Found{cell, previous};
        previous = cell;
    }
    return Found{nullptr, nullptr};
}

// count > 70 % of bucketCount as real numbers, in integers wide enough not to overflow.
template <typename K, typename V>
bool HashMap<K, V>::isCrowded() const {
    return static_cast<long long>(count) * 100 > static_cast<long long>(bucketCount) * 70;
}

// The cells are relinked rather than copied. Walking the old buckets from 0 up and each chain from its
// head, and making each cell the head of its new chain, gives exactly the chains that putting every
// entry into the new table would give, without copying a key or a value and without allocating a cell.
// The new table holds at most half as many entries as it has buckets, so nothing here grows it again.
template <typename K, typename V>
void HashMap<K, V>::rehash() {
    Vector<Cell*> old = buckets;
    int entries = count;
    createBuckets(2 * bucketCount + 1);
    for (int i = 0; i < old.size(); ++i) {
        Cell* cell = old[i];
        while (cell) {
            Cell* next = cell->next;
            int bucket = bucketOf(cell->key);
            cell->next = buckets[bucket];
            buckets[bucket] = cell;
            cell = next;
        }
    }
    count = entries;
}

template <typename K, typename V>
void HashMap<K, V>::releaseCells() noexcept {
    for (int i = 0; i < buckets.size(); ++i) {
        Cell* cell = buckets[i];
        while (cell) {
            Cell* next = cell->next;
            delete cell;
            cell = next;
        }
        buckets[i] = nullptr;
    }
    count = 0;
}

template <typename K, typename V>
void HashMap<K, V>::swapContents(HashMap& other) noexcept {
    std::swap(buckets, other.buckets);
    std::swap(bucketCount, other.bucketCount);
    std::swap(count, other.count);
}

#endif
