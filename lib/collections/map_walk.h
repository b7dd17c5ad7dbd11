#ifndef KIV_COLLECTIONS_MAP_WALK_H
#define KIV_COLLECTIONS_MAP_WALK_H

// Map<K, V>::KeyWalk: the walk that a foreach loop takes over a map whose keys and values are plain values
// (slots.h). The loop must behave as a walk over a copy of the map made when it starts, and a walk yields
// only keys, so the walk reads them from the map's own nodes for as long as the map keeps them as they
// were, and copies nothing unless the map changes shape under it:
// - before the map takes a new key or removes one (which may rotate the nodes), the walk copies the keys
//   it has still to yield and goes on through the copy;
// - before the map lets its nodes go (clear, assignment, destruction), the oldest walk over it takes the
//   nodes over and frees them when its loop ends; walks begun later belong to loops nested inside its
//   own, so they end first and can go on reading the same nodes;
// - when the map is moved, its nodes go to the other map unchanged, and the walk follows them there.
// A body that only reads the map, or changes its values in place, therefore costs the loop no copy at all.
// Walks in progress are linked from their map, newest first; a loop thus changes that list even in a map
// it only reads, so two threads must not loop over one map at once (a map belongs to one thread anyway).
//
// This file is included by map.h and not meant to be included on its own.

#include <utility>

#include "collections/map.h"
#include "collections/vector.h"

template <typename K, typename V>
class Map<K, V>::KeyWalk {
public:
    // An input iterator for the loop: begin() stands at the walk's next key, end() wherever none is left.
    class iterator {
    public:
        K operator*() const { return walk->current(); }
        iterator& operator++() {
            walk->advance();
            return *this;
        }
        bool operator==(const iterator& other) const { return finished() == other.finished(); }
        bool operator!=(const iterator& other) const { return !(*this == other); }

    private:
        friend class KeyWalk;
        explicit iterator(KeyWalk* walked) : walk(walked) {}
        bool finished() const { return walk == nullptr || walk->done(); }

        KeyWalk* walk;
    };

    explicit KeyWalk(const Map& walked);
    KeyWalk(const KeyWalk&) = delete;
    KeyWalk& operator=(const KeyWalk&) = delete;
    ~KeyWalk();

    iterator begin() { return iterator(this); }
    iterator end() { return iterator(nullptr); }

private:
    friend class Map;

    bool done() const { return copied ? nextCopied == rest.size() : left == 0; }
    K current() const { return copied ? rest[nextCopied] : *position; }
    void advance();
    // Copies the keys still to yield, then no longer depends on the map.
    void copyRest();
    void leaveMap();

    const Map* map;                   // the map whose nodes are read, null once the walk no longer needs it
    KeyWalk* next = nullptr;          // the map's next older walk
    typename Map::iterator position;  // in the nodes, until the rest is copied
    int left;                         // keys still to yield from the nodes
    bool copied = false;
    Vector<K> rest;
    int nextCopied = 0;
    detail::NodePool<Node> nodes;  // the nodes a map let go of while this walk read them
    Node* nodesRoot = nullptr;     // the root of their tree
};

template <typename K, typename V>
Map<K, V>::KeyWalk::KeyWalk(const Map& walked) : map(&walked), position(walked.begin()), left(walked.count) {
    next = walked.walks;
    walked.walks = this;
}

template <typename K, typename V>
Map<K, V>::KeyWalk::~KeyWalk() {
    leaveMap();
    nodes.release(nodesRoot);
}

template <typename K, typename V>
void Map<K, V>::KeyWalk::advance() {
    if (copied) {
        ++nextCopied;
    } else {
        ++position;
        --left;
    }
}

// If the copy fails, the walk still reads the nodes, which the map has not changed yet.
template <typename K, typename V>
void Map<K, V>::KeyWalk::copyRest() {
    Vector<K> keys(left, K());
    for (int i = 0; i < left; ++i, ++position) {
        keys[i] = *position;
    }
    rest = std::move(keys);
    copied = true;
}

template <typename K, typename V>
void Map<K, V>::KeyWalk::leaveMap() {
    if (map == nullptr) return;
    KeyWalk** link = &map->walks;
    while (*link != this) link = &(*link)->next;
    *link = next;
    map = nullptr;
    next = nullptr;
}

template <typename K, typename V>
void Map<K, V>::copyOutWalks() const {
    while (walks) {
        walks->copyRest();
        walks->leaveMap();
    }
}

template <typename K, typename V>
void Map<K, V>::handNodesToWalks() noexcept {
    if (walks == nullptr) return;
    KeyWalk* oldest = walks;
    while (oldest->next) oldest = oldest->next;
    oldest->nodes.swap(nodes);
    oldest->nodesRoot = root;
    while (walks) walks->leaveMap();
    root = nullptr;
    count = 0;
}

#endif
