#ifndef KIV_COLLECTIONS_NODEPOOL_H
#define KIV_COLLECTIONS_NODEPOOL_H

// detail::NodePool<Node> keeps the nodes of a container that releases its nodes only all at once (the
// Map). Nodes are built one after another in chunks of slots, so a node costs no allocation of its own
// and no allocator bookkeeping, and nodes made together lie together in memory. Chunks grow from 8 slots
// to 1024, so a small map stays small and a large one wastes at most one partly filled chunk; reserve()
// lets a copy take exactly the chunk it needs. Nothing is freed before release(), which destroys every
// node in the order they were made and then frees the chunks.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace detail {

template <typename Node>
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() { release(); }

    // A node built from the arguments in the next free slot. If the construction throws, the slot stays
    // free and the exception passes on.
    template <typename... Args>
    Node* make(Args&&... args) {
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

    // Destroys every node and frees every chunk; the pool is then as new.
    void release() noexcept {
        while (newest) {
            Chunk* chunk = newest;
            newest = chunk->previous;
            for (std::size_t i = 0; i < chunk->used; ++i) chunk->nodes[i].~Node();
            std::allocator<Node>().deallocate(chunk->nodes, chunk->capacity);
            delete chunk;
        }
        nextCapacity = smallestChunk;
    }

    void swap(NodePool& other) noexcept {
        std::swap(newest, other.newest);
        std::swap(nextCapacity, other.nextCapacity);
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

    void addChunk(std::size_t capacity) {
        std::unique_ptr<Chunk> chunk(new Chunk{newest, nullptr, capacity, 0});
        chunk->nodes = std::allocator<Node>().allocate(capacity);
        newest = chunk.release();
    }

    Chunk* newest = nullptr;
    std::size_t nextCapacity = smallestChunk;
};

} // namespace detail

#endif
