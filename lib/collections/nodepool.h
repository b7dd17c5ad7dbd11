#ifndef KIV_COLLECTIONS_NODEPOOL_H
#define KIV_COLLECTIONS_NODEPOOL_H

// detail::NodePool<Node> keeps the nodes of a Map's tree. Nodes are built one after another in chunks of
// slots, so a node costs no allocation of its own and no allocator bookkeeping, and nodes made together lie
// together in memory. Chunks grow from 8 slots to 1024, so a small map stays small and a large one wastes
// at most one partly filled chunk; reserve() lets a copy take exactly the chunk it needs.
//
// A node taken out of the tree is destroyed at once, and its slot goes on a list of free slots that the
// next nodes are built in, so a map that keeps removing and adding keys reuses its memory. Chunks are
// freed only by release(). While no slot is free, every slot in use holds a node, and release() destroys
// them in the order they were made, walking the chunks; while some are free, nothing in a chunk tells a
// free slot from a node, so release() walks the tree from its root instead (Node has left and right).

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace detail {

template <typename Node>
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    // The owner releases the pool with its tree's root first whenever a slot may be free.
    ~NodePool() { release(nullptr); }

    // A node built from the arguments in the next free slot. If the construction throws, the slot stays
    // free and the exception passes on.
    template <typename... Args>
    Node* make(Args&&... args) {
        if (freeSlots) {
            FreeSlot* slot = freeSlots;
            FreeSlot* next = slot->next;
            slot->~FreeSlot();
            try {
                Node* node = new (static_cast<void*>(slot)) Node{std::forward<Args>(args)...};
                freeSlots = next;
                --freeCount;
                return node;
            } catch (...) {
                new (static_cast<void*>(slot)) FreeSlot{next};
                throw;
            }
        }
        if (!newest || newest->used == newest->capacity) {
            addChunk(nextCapacity);
            if (nextCapacity < largestChunk) nextCapacity *= 2;
        }
        Node* node = new (newest->nodes + newest->used) Node{std::forward<Args>(args)...};
        ++newest->used;
        return node;
    }

    // Makes room for n more nodes in one chunk, unless the current chunk already has it.
    void reserve(std::size_t n) {
        if (n > 0 && (!newest || newest->capacity - newest->used < n)) addChunk(n);
    }

    // Destroys the node, which the tree no longer holds, and keeps its slot for a later make().
    void free(Node* node) noexcept {
        node->~Node();
        freeSlots = new (static_cast<void*>(node)) FreeSlot{freeSlots};
        ++freeCount;
    }

    // Destroys every node of the tree under root, which holds every node made and not freed, and frees
    // every chunk; the pool is then as new.
    void release(Node* root) noexcept {
        bool walkChunks = freeCount == 0;
        if (!walkChunks && !std::is_trivially_destructible_v<Node>) destroyTree(root);
        while (newest) {
            Chunk* chunk = newest;
            newest = chunk->previous;
            if (walkChunks) {
                for (std::size_t i = 0; i < chunk->used; ++i) chunk->nodes[i].~Node();
            }
            std::allocator<Node>().deallocate(chunk->nodes, chunk->capacity);
            delete chunk;
        }
        nextCapacity = smallestChunk;
        freeSlots = nullptr;
        freeCount = 0;
    }

    void swap(NodePool& other) noexcept {
        std::swap(newest, other.newest);
        std::swap(nextCapacity, other.nextCapacity);
        std::swap(freeSlots, other.freeSlots);
        std::swap(freeCount, other.freeCount);
    }

private:
    static constexpr std::size_t smallestChunk = 8;
    static constexpr std::size_t largestChunk = 1024;

    struct Chunk {
        Chunk* previous;
        Node* nodes;
        std::size_t capacity;
        std::size_t used;
    };

    // What a free slot holds: the next free slot.
    struct FreeSlot {
        FreeSlot* next;
    };
    static_assert(sizeof(FreeSlot) <= sizeof(Node) && alignof(FreeSlot) <= alignof(Node), "a node's slot holds a link");

    // The recursion is as deep as the tree is high, which is logarithmic in the number of nodes.
    static void destroyTree(Node* node) noexcept {
        if (!node) return;
        destroyTree(node->left);
        destroyTree(node->right);
        node->~Node();
    }

    void addChunk(std::size_t capacity) {
        std::unique_ptr<Chunk> chunk(new Chunk{newest, nullptr, capacity, 0});
        chunk->nodes = std::allocator<Node>().allocate(capacity);
        newest = chunk.release();
    }

    Chunk* newest = nullptr;
    std::size_t nextCapacity = smallestChunk;
    FreeSlot* freeSlots = nullptr;
    std::size_t freeCount = 0;
};

}  // namespace detail

#endif
