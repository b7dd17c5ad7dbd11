#ifndef KIV_COLLECTIONS_MAP_H
#define KIV_COLLECTIONS_MAP_H

// Map<K, V>: an ordered associative container kept as a height-balanced (AVL) search tree.
//
// Every node stores the height of its right subtree minus that of its left one; insertion keeps that
// difference within -1..+1 by rotating on the way back up, so the tree stays at most about 1.44 log2(n)
// high and every lookup, insertion and iteration step is logarithmic. The order comes from a comparator
// object that the map owns and clones when it is copied, so the ordering travels with the map rather
// than with its type. Nodes have no parent pointers: the iterator keeps its own path on a Stack, and
// insertion and removal record the path they walk down. Removal takes the node of the key out, or, when
// it has two children, puts the smallest node of its right subtree in its place; the subtree it left is
// one level lower, and that shrinking travels back up, rotating where a node leans by two, until a node's
// height stays as it was. The nodes live in a pool of chunks rather than in one allocation each, and a
// removed node's slot is used again by the next key (nodepool.h).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "collections/nodepool.h"
#include "collections/stack.h"
#include "collections/text.h"
#include "collections/vector.h"
#include "core/sizes.h"

namespace detail {

// Whether ordering by std::less<K> is the same as the sign of compareInOnePass(a, b), as it is for
// strings: one pass over the bytes then decides both "before" and "after".
template <typename K>
constexpr bool comparesInOnePass = std::is_same_v<K, std::string>;

// The order of the n bytes at p and the m bytes at q as -1, 0 or +1, as std::less<std::string> orders
// strings: bytes compared as unsigned values, a proper prefix first. Keys are mostly short and differ
// early, so a loop in place beats a call to memcmp; long ones still get memcmp.
inline int compareBytes(const char* p, std::size_t n, const char* q, std::size_t m) {
    std::size_t shorter = n < m ? n : m;
    if (shorter > 16) {
        int order = std::char_traits<char>::compare(p, q, shorter);
        if (order != 0) return order < 0 ? -1 : +1;
    } else {
        for (std::size_t i = 0; i < shorter; ++i) {
            if (p[i] != q[i]) return static_cast<unsigned char>(p[i]) < static_cast<unsigned char>(q[i]) ? -1 : +1;
        }
    }
    return (n > m) - (n < m);
}

inline int compareInOnePass(const std::string& a, const std::string& b) {
    return compareBytes(a.data(), a.size(), b.data(), b.size());
}

// Asks the processor to start loading the memory at p, where the compiler offers a way to ask.
inline void prefetch(const void* p) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    static_cast<void>(p);
#endif
}

// What a node keeps of its key to order most steps of a search without reading the key itself: for a
// string, its first eight bytes as one number, the first byte most significant and missing bytes zero,
// so that two different prefixes order as the strings do. Only keys with equal prefixes need their bytes
// compared, and then from the ninth on; keys of up to eight bytes, such as most words, never are. Other
// keys keep nothing.
template <typename K>
struct KeyPrefix {
    struct None {};
    static None of(const K&) { return None(); }
};

template <>
struct KeyPrefix<std::string> {
    static constexpr std::size_t length = 8;

    static std::uint64_t of(const std::string& key) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(key.data());
        std::size_t n = key.size() < length ? key.size() : length;
        std::uint64_t prefix = 0;
        for (std::size_t i = 0; i < n; ++i) {
            prefix |= std::uint64_t{bytes[i]} << (8 * (length - 1 - i));
        }
        return prefix;
    }

    // The order of two keys whose prefixes are equal. A key shorter than the prefix is then the start of
    // the other key (the other's next bytes are zero), so the shorter key comes first.
    static int compareRest(const std::string& a, const std::string& b) {
        if (a.size() < length || b.size() < length) {
            return (a.size() > b.size()) - (a.size() < b.size());
        }
        return compareBytes(a.data() + length, a.size() - length, b.data() + length, b.size() - length);
    }
};

}  // namespace detail

/// \file
/// Map, an ordered collection of keys, each with its value.
/// \addtogroup collections
/// @{

/// An ordered map from K to V, for remembering things by name.
///
/// \exampleprints{Map}
///
/// map[key] finds a key's value, inserting the key with a default value the first time, get(key) reads
/// one without inserting anything, and foreach walks the keys in ascending order. K needs a less-than
/// operator; == also needs V's ==.
template <typename K, typename V>
class Map {
    struct Node;

public:
    // The ordering of the keys, which only the map itself and its tests set, so the manual leaves it out.
    /// \cond
    /// The ordering of a map's keys. A map owns its comparator and copies it with clone().
    class Comparator {
    public:
        /// Destroys the comparator.
        virtual ~Comparator() = default;
        /// True when a orders strictly before b.
        virtual bool lessThan(const K& a, const K& b) const = 0;
        /// A new comparator of the same kind, owned by the caller.
        virtual Comparator* clone() const = 0;
        /// -1 when a orders before b, +1 when after, else 0. This asks lessThan(a, b) and, only when that
        /// is false, lessThan(b, a); a comparator may answer the same more cheaply.
        virtual int compare(const K& a, const K& b) const {
            if (lessThan(a, b)) return -1;
            return lessThan(b, a) ? +1 : 0;
        }
    };

    /// A comparator that applies its own copy of the function object F.
    template <typename F>
    class TemplateComparator : public Comparator {
    public:
        /// A comparator that orders by fn(a, b).
        explicit TemplateComparator(F fn = F()) : function(std::move(fn)) {}
        bool lessThan(const K& a, const K& b) const override { return function(a, b); }
        Comparator* clone() const override { return new TemplateComparator(function); }
        /// Applies the function directly rather than through lessThan, and orders strings by less-than
        /// with a single comparison.
        int compare(const K& a, const K& b) const override {
            if constexpr (std::is_same_v<F, std::less<K>> && detail::comparesInOnePass<K>) {
                return detail::compareInOnePass(a, b);
            } else {
                if (function(a, b)) return -1;
                return function(b, a) ? +1 : 0;
            }
        }

    private:
        F function;
    };
    /// \endcond

    /// An input iterator over the keys in ascending order.
    ///
    /// \exampleprints{Map-iterator}
    ///
    /// It yields copies of the keys and stays
    /// meaningful only while its map is neither modified nor destroyed. At the end, dereferencing raises
    /// "peek: Attempting to peek at an empty stack" and incrementing "pop: Attempting to pop an empty stack".
    class iterator {
    public:
        /// \cond
        using iterator_category = std::input_iterator_tag;
        using value_type = K;
        using difference_type = std::ptrdiff_t;
        using pointer = const K*;
        using reference = K;

        // A node on the path still to be walked; visited means the node itself has been produced and
        // the walk is in its right subtree.
        struct NodeMarker {
            const Node* node = nullptr;
            bool visited = false;
        };
        /// \endcond

        /// An iterator that walks nothing.
        iterator() = default;

        /// A copy of the key the iterator stands at.
        K operator*() const { return pending.peek().node->key; }
        /// Moves on to the next key.
        iterator& operator++();

        /// Equal when both walk the same map object and have passed the same number of keys.
        bool operator==(const iterator& other) const { return map == other.map && position == other.position; }
        /// The opposite of operator==.
        bool operator!=(const iterator& other) const { return !(*this == other); }

    private:
        friend class Map;

        iterator(const Map* map, bool atEnd);
        void descendLeft();

        const Map* map = nullptr;
        int position = 0;
        Stack<NodeMarker> pending;
    };

    // What foreach uses to walk a map; the manual leaves it out.
    /// \cond
    // The walk that a foreach loop takes over a map of plain keys and values (map_walk.h).
    class KeyWalk;

    // What a foreach loop over a map walks (see foreach.h): with plain keys and values, whose copies
    // nobody can see, a KeyWalk, which copies keys only if the loop changes the map; with any other
    // values, whose copies someone may count, a whole copy of the map.
    using WalkedCopy = std::conditional_t<detail::isPlainValue<K> && detail::isPlainValue<V>, KeyWalk, Map>;
    /// \endcond

    /// An empty map ordered by K's less-than operator.
    Map();
    /// A map of the listed keys and values: `Map<std::string, int> ages = {{"Ada", 36}, {"Alan", 41}};`. A key
    /// listed twice keeps the later value.
    Map(std::initializer_list<std::pair<K, V>> entries);
    /// A deep copy: its own nodes and its own clone of the other map's comparator.
    Map(const Map& other);
    /// Takes the other map's keys and comparator; the other map is left empty with a fresh comparator.
    Map(Map&& other);
    /// Nothing happens on self-assignment; otherwise the keys are released, then the other map is copied.
    Map& operator=(const Map& other);
    /// Takes the other map's keys and comparator; the other map is left empty.
    Map& operator=(Map&& other) noexcept;
    /// Destroys the keys and values.
    virtual ~Map();

    /// Inserts the key with the value, or replaces the value of a key already present.
    void put(const K& key, const V& value);
    /// The key's value, modifiable in place; an absent key is first inserted with a default value.
    V& operator[](const K& key);
    /// A copy of the key's value, or a default value (0, false, an empty string) when the key is absent;
    /// never inserts.
    V get(const K& key) const;
    /// Whether the key is present; never inserts.
    bool containsKey(const K& key) const;
    /// Takes the key and its value out; an absent key changes nothing.
    void remove(const K& key);
    /// The number of keys.
    int size() const { return count; }
    /// Whether the map has no key.
    bool isEmpty() const { return count == 0; }
    /// Releases every key and value; the ordering stays.
    void clear();
    /// The keys in ascending order.
    Vector<K> keys() const;
    /// The values in the ascending order of their keys.
    Vector<V> values() const;

    /// Whether both have the same keys, in the same order, with equal values.
    bool operator==(const Map& other) const;
    /// The opposite of ==.
    bool operator!=(const Map& other) const { return !(*this == other); }

    /// Writes each key and its value, in ascending order of the keys, as {"a":1, "b":2}, in the form in which
    /// every collection prints, strings in double quotes and characters in single ones.
    friend std::ostream& operator<<(std::ostream& out, const Map& map) {
        Vector<const Node*> ordered = map.nodesInOrder();
        return detail::writeList(out, ordered.begin(), ordered.end(), [](std::ostream& to, const Node* node) {
            detail::writeEntry(to, node->key, node->value);
        });
    }
    /// Reads keys and values in the form that << writes, such as {"a":1, "b":2}, in place of the map's own; a
    /// key read twice keeps the later value. On any other input the stream fails and the map stays as it
    /// was.
    friend std::istream& operator>>(std::istream& in, Map& map) {
        Map read;
        if (detail::readEntries<K, V>(in, [&read](K&& key, V&& value) { read.put(key, value); })) {
            map = std::move(read);
        }
        return in;
    }

    /// An iterator at the smallest key; foreach and range-for loops walk the keys with it.
    iterator begin() const { return iterator(this, false); }
    /// The iterator past the largest key.
    iterator end() const { return iterator(this, true); }

private:
    template <typename>
    friend struct ContainerInspector;

    using Prefix = decltype(detail::KeyPrefix<K>::of(std::declval<const K&>()));

    // What a search reads of every node it passes comes first, in the node's first cache line: the key's
    // prefix and the children (the key itself only when prefixes are equal, the value only at the end).
    struct Node {
        Prefix prefix;  // detail::KeyPrefix<K>::of(key)
        int balance;
        Node* left;
        Node* right;
        K key;
        V value;
    };

    using NaturalOrder = TemplateComparator<std::less<K>>;

    // Calls step with the comparison of key with a node's key to use: the natural order's own compare,
    // called directly and inlined, after the prefixes for strings, when the map holds that comparator (as
    // every map does unless given another), else the comparator's virtual compare. The test is made once
    // per operation, not once per node.
    template <typename Step>
    decltype(auto) withComparison(const K& key, Step&& step) const;
    // The key's node, or null.
    template <typename Compare>
    Node* findNode(const K& key, const Compare& compareKeys) const;
    // The key's value, the key first inserted with a default value if it is new.
    template <typename Compare>
    V* valueOf(const K& key, const Compare& compareKeys);
    // Inserts a key that is not in the map and returns its new value.
    template <typename Compare>
    V* insertNode(const K& key, const Compare& compareKeys);
    template <typename Compare>
    void removeNode(const K& key, const Compare& compareKeys);
    static void rotateLeft(Node*& slot);
    static void rotateRight(Node*& slot);
    static void rebalance(Node*& slot);
    // The rebalancing after a removal; tells whether the subtree in the slot is now one level lower.
    static bool rebalanceAfterRemoval(Node*& slot);
    // Every node, in ascending order of the keys.
    Vector<const Node*> nodesInOrder() const;
    void releaseNodes() noexcept;
    Node* copyTree(const Node* source);
    void swapContents(Map& other) noexcept;
    // Walks in progress leave this map's nodes: before a new key, each copies the keys it has still to
    // yield; before the map lets its nodes go, the oldest walk takes them over.
    void copyOutWalks() const;
    void handNodesToWalks() noexcept;

    Node* root;
    int count;
    Comparator* comparator;            // never null
    detail::NodePool<Node> nodes;      // every node of the tree, and only those
    mutable KeyWalk* walks = nullptr;  // the walks that read this map's nodes, the newest first
};

/// @}

template <typename K, typename V>
Map<K, V>::Map() : root(nullptr), count(0), comparator(new TemplateComparator<std::less<K>>()) {}

template <typename K, typename V>
Map<K, V>::Map(std::initializer_list<std::pair<K, V>> entries) : Map() {
    for (const std::pair<K, V>& entry : entries) put(entry.first, entry.second);
}

template <typename K, typename V>
Map<K, V>::Map(const Map& other) : root(nullptr), count(0), comparator(nullptr) {
    std::unique_ptr<Comparator> ordering(other.comparator->clone());
    nodes.reserve(detail::toSize(other.count));
    root = copyTree(other.root);
    count = other.count;
    comparator = ordering.release();
}

template <typename K, typename V>
Map<K, V>::Map(Map&& other) : Map() {
    swapContents(other);
}

template <typename K, typename V>
Map<K, V>& Map<K, V>::operator=(const Map& other) {
    if (this == &other) return *this;
    clear();
    std::unique_ptr<Comparator> ordering(other.comparator->clone());
    nodes.reserve(detail::toSize(other.count));
    try {
        root = copyTree(other.root);
    } catch (...) {
        nodes.release(nullptr);  // nothing was freed in a pool that clear() emptied
        throw;
    }
    count = other.count;
    delete comparator;
    comparator = ordering.release();
    return *this;
}

template <typename K, typename V>
Map<K, V>& Map<K, V>::operator=(Map&& other) noexcept {
    if (this != &other) {
        clear();
        swapContents(other);
    }
    return *this;
}

template <typename K, typename V>
Map<K, V>::~Map() {
    delete comparator;
    releaseNodes();
}

template <typename K, typename V>
void Map<K, V>::put(const K& key, const V& value) {
    withComparison(key, [&](const auto& compareKeys) { *valueOf(key, compareKeys) = value; });
}

template <typename K, typename V>
V& Map<K, V>::operator[](const K& key) {
    return *withComparison(key, [&](const auto& compareKeys) { return valueOf(key, compareKeys); });
}

template <typename K, typename V>
V Map<K, V>::get(const K& key) const {
    const Node* found = withComparison(key, [&](const auto& compareKeys) { return findNode(key, compareKeys); });
    return found ? found->value : V();
}

template <typename K, typename V>
bool Map<K, V>::containsKey(const K& key) const {
    return withComparison(key, [&](const auto& compareKeys) { return findNode(key, compareKeys) != nullptr; });
}

template <typename K, typename V>
void Map<K, V>::remove(const K& key) {
    withComparison(key, [&](const auto& compareKeys) { removeNode(key, compareKeys); });
}

template <typename K, typename V>
void Map<K, V>::clear() {
    releaseNodes();
    root = nullptr;
    count = 0;
}

template <typename K, typename V>
Vector<K> Map<K, V>::keys() const {
    Vector<K> result;
    for (const Node* node : nodesInOrder()) result.add(node->key);
    return result;
}

template <typename K, typename V>
Vector<V> Map<K, V>::values() const {
    Vector<V> result;
    for (const Node* node : nodesInOrder()) result.add(node->value);
    return result;
}

template <typename K, typename V>
bool Map<K, V>::operator==(const Map& other) const {
    if (count != other.count) return false;
    Vector<const Node*> mine = nodesInOrder();
    Vector<const Node*> theirs = other.nodesInOrder();
    for (int i = 0; i < count; ++i) {
        if (!(mine[i]->key == theirs[i]->key) || !(mine[i]->value == theirs[i]->value)) return false;
    }
    return true;
}

template <typename K, typename V>
template <typename Step>
decltype(auto) Map<K, V>::withComparison(const K& key, Step&& step) const {
    if (typeid(*comparator) == typeid(NaturalOrder)) {
        if constexpr (detail::comparesInOnePass<K>) {
            Prefix prefix = detail::KeyPrefix<K>::of(key);
            return step([prefix](const K& a, const Node& node) {
                if (prefix != node.prefix) return prefix < node.prefix ? -1 : +1;
                return detail::KeyPrefix<K>::compareRest(a, node.key);
            });
        } else {
            const auto* natural = static_cast<const NaturalOrder*>(comparator);
            return step([natural](const K& a, const Node& node) {
                return natural->NaturalOrder::compare(a, node.key);
            });
        }
    }
    return step([this](const K& a, const Node& node) { return comparator->compare(a, node.key); });
}

template <typename K, typename V>
template <typename Compare>
typename Map<K, V>::Node* Map<K, V>::findNode(const K& key, const Compare& compareKeys) const {
    // In a tree too large for the cache each step waits for its node to come from memory; asking for both
    // children before comparing lets that wait overlap the comparison. A smaller tree stays in the cache,
    // where asking would only cost time.
    constexpr int nodesACacheHolds = 1 << 14;
    bool askAhead = count > nodesACacheHolds;
    Node* node = root;
    while (node) {
        if (askAhead) {
            if (node->left) detail::prefetch(node->left);
            if (node->right) detail::prefetch(node->right);
        }
        int order = compareKeys(key, *node);
        if (order == 0) return node;
        node = order < 0 ? node->left : node->right;
    }
    return nullptr;
}

// Most calls find a key already there, so a plain search comes first, and only a new key takes the walk
// that records its path.
template <typename K, typename V>
template <typename Compare>
V* Map<K, V>::valueOf(const K& key, const Compare& compareKeys) {
    Node* found = findNode(key, compareKeys);
    return found ? &found->value : insertNode(key, compareKeys);
}

// The walk down records the slots it passes and the side it took at each; the new node then makes its
// subtree one level higher, and that growth travels back up the path, changing each balance by -1 (left)
// or +1 (right), until a node comes to balance 0 (its height did not change) or leans by two and is
// rotated (which restores the height it had before). The path holds at most one slot per level, and an
// AVL tree of INT_MAX nodes is under 46 levels high.
template <typename K, typename V>
template <typename Compare>
V* Map<K, V>::insertNode(const K& key, const Compare& compareKeys) {
    copyOutWalks();
    constexpr int deepest = 64;
    Node** path[deepest];
    int sides[deepest];
    int depth = 0;
    Node** slot = &root;
    while (*slot) {
        int order = compareKeys(key, **slot);
        path[depth] = slot;
        sides[depth] = order;
        ++depth;
        slot = order < 0 ? &(*slot)->left : &(*slot)->right;
    }
    *slot = nodes.make(detail::KeyPrefix<K>::of(key), 0, nullptr, nullptr, key, V());
    ++count;
    V* value = &(*slot)->value;
    while (depth > 0) {
        --depth;
        Node*& above = *path[depth];
        above->balance += sides[depth];
        if (above->balance < -1 || above->balance > 1) {
            rebalance(above);
            break;
        }
        if (above->balance == 0) break;
    }
    return value;
}

// The walk down records the path as insertion's does. A node with two children gives its place to its
// successor, the smallest node of its right subtree, which is unlinked from where it was (it has no left
// child) and takes over the removed node's children and balance; the path then runs through the successor's
// old place. Going back up, each node on the path has lost a level on the side the path took: a node that
// was level now leans the other way and keeps its height, so the walk stops; one that leaned to that side
// is now level and one level lower, so the walk goes on; one that leans by two is rotated, which leaves it
// lower unless its heavy child was level.
template <typename K, typename V>
template <typename Compare>
void Map<K, V>::removeNode(const K& key, const Compare& compareKeys) {
    constexpr int deepest = 64;
    Node** path[deepest];
    int sides[deepest];
    int depth = 0;
    Node** slot = &root;
    while (*slot) {
        int order = compareKeys(key, **slot);
        if (order == 0) break;
        path[depth] = slot;
        sides[depth] = order;
        ++depth;
        slot = order < 0 ? &(*slot)->left : &(*slot)->right;
    }
    Node* removed = *slot;
    if (!removed) return;
    copyOutWalks();
    if (!removed->left || !removed->right) {
        *slot = removed->left ? removed->left : removed->right;
    } else {
        int removedDepth = depth;
        path[depth] = slot;
        sides[depth] = +1;
        ++depth;
        Node** successorSlot = &removed->right;
        while ((*successorSlot)->left) {
            path[depth] = successorSlot;
            sides[depth] = -1;
            ++depth;
            successorSlot = &(*successorSlot)->left;
        }
        Node* successor = *successorSlot;
        *successorSlot = successor->right;
        successor->left = removed->left;
        successor->right = removed->right;
        successor->balance = removed->balance;
        *slot = successor;
        // The step below the removed node went through its right child's slot, which is now the successor's.
        if (depth > removedDepth + 1) path[removedDepth + 1] = &successor->right;
    }
    nodes.free(removed);
    --count;
    while (depth > 0) {
        --depth;
        Node*& above = *path[depth];
        above->balance -= sides[depth];
        if (above->balance == -1 || above->balance == 1) break;
        if (above->balance != 0 && !rebalanceAfterRemoval(above)) break;
    }
}

template <typename K, typename V>
void Map<K, V>::rotateLeft(Node*& slot) {
    Node* raised = slot->right;
    slot->right = raised->left;
    raised->left = slot;
    slot = raised;
}

template <typename K, typename V>
void Map<K, V>::rotateRight(Node*& slot) {
    Node* raised = slot->left;
    slot->left = raised->right;
    raised->right = slot;
    slot = raised;
}

// The slot node leans by two; after an insertion its heavy child leans by exactly one.
template <typename K, typename V>
void Map<K, V>::rebalance(Node*& slot) {
    int grandBalance;
    if (slot->balance < 0) {
        Node* heavy = slot->left;
        if (heavy->balance < 0) {
            rotateRight(slot);
            slot->balance = 0;
            slot->right->balance = 0;
            return;
        }
        grandBalance = heavy->right->balance;
        rotateLeft(slot->left);
        rotateRight(slot);
    } else {
        Node* heavy = slot->right;
        if (heavy->balance > 0) {
            rotateLeft(slot);
            slot->balance = 0;
            slot->left->balance = 0;
            return;
        }
        grandBalance = heavy->left->balance;
        rotateRight(slot->right);
        rotateLeft(slot);
    }
    // After a double rotation the heavy child's child is on top, and its lean decides its new children's.
    slot->left->balance = grandBalance > 0 ? -1 : 0;
    slot->right->balance = grandBalance < 0 ? +1 : 0;
    slot->balance = 0;
}

// The slot node leans by two. A heavy child that leans by one is the insertion's case, and its rotation
// leaves the subtree one level lower; a level heavy child takes one rotation, which keeps the height and
// leaves the two nodes leaning against each other.
template <typename K, typename V>
bool Map<K, V>::rebalanceAfterRemoval(Node*& slot) {
    bool leftHeavy = slot->balance < 0;
    Node* heavy = leftHeavy ? slot->left : slot->right;
    if (heavy->balance != 0) {
        rebalance(slot);
        return true;
    }
    if (leftHeavy) {
        rotateRight(slot);
        slot->balance = +1;
        slot->right->balance = -1;
    } else {
        rotateLeft(slot);
        slot->balance = -1;
        slot->left->balance = +1;
    }
    return false;
}

// In-order with an explicit stack of the nodes whose right side is still to come.
template <typename K, typename V>
Vector<const typename Map<K, V>::Node*> Map<K, V>::nodesInOrder() const {
    Vector<const Node*> ordered;
    Vector<const Node*> above;
    const Node* node = root;
    while (node || !above.isEmpty()) {
        while (node) {
            above.add(node);
            node = node->left;
        }
        node = above.last();
        above.remove(above.size() - 1);
        ordered.add(node);
        node = node->right;
    }
    return ordered;
}

// Walks in progress take the nodes over; otherwise they are destroyed here.
template <typename K, typename V>
void Map<K, V>::releaseNodes() noexcept {
    handNodesToWalks();
    nodes.release(root);
}

// Pre-order, so each copy keeps the source's shape and balances. If a key or value copy throws, the
// nodes already copied stay in the pool, which the caller releases.
template <typename K, typename V>
typename Map<K, V>::Node* Map<K, V>::copyTree(const Node* source) {
    if (!source) return nullptr;
    Node* node = nodes.make(source->prefix, source->balance, nullptr, nullptr, source->key, source->value);
    node->left = copyTree(source->left);
    node->right = copyTree(source->right);
    return node;
}

// The walks follow the nodes they read.
template <typename K, typename V>
void Map<K, V>::swapContents(Map& other) noexcept {
    std::swap(root, other.root);
    std::swap(count, other.count);
    std::swap(comparator, other.comparator);
    nodes.swap(other.nodes);
    std::swap(walks, other.walks);
    for (KeyWalk* walk = walks; walk; walk = walk->next) walk->map = this;
    for (KeyWalk* walk = other.walks; walk; walk = walk->next) walk->map = &other;
}

template <typename K, typename V>
Map<K, V>::iterator::iterator(const Map* walked, bool atEnd) : map(walked) {
    if (atEnd || walked->count == 0) {
        position = walked->count;
        return;
    }
    pending.push(NodeMarker{walked->root, false});
    descendLeft();
}

template <typename K, typename V>
void Map<K, V>::iterator::descendLeft() {
    const Node* node = pending.peek().node;
    while (node->left) {
        node = node->left;
        pending.push(NodeMarker{node, false});
    }
}

template <typename K, typename V>
typename Map<K, V>::iterator& Map<K, V>::iterator::operator++() {
    NodeMarker current = pending.pop();
    if (!current.node->right) {
        // The subtrees whose right side is now finished: their nodes have all been produced.
        while (!pending.isEmpty() && pending.peek().visited) pending.pop();
    } else {
        pending.push(NodeMarker{current.node, true});
        pending.push(NodeMarker{current.node->right, false});
        descendLeft();
    }
    ++position;
    return *this;
}

#include "collections/map_walk.h"

#endif
