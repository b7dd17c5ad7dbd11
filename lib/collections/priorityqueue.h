#ifndef KIV_COLLECTIONS_PRIORITYQUEUE_H
#define KIV_COLLECTIONS_PRIORITYQUEUE_H

// PriorityQueue<T> keeps its entries in a binary heap in a Vector: the entry at index i goes before its
// children at 2i + 1 and 2i + 2, so the first entry to leave is always at index 0, and enqueue and dequeue
// each move one entry along a single path from the root to a leaf, in logarithmic time. An entry goes
// before another when its priority is smaller, or when the priorities are equal and it was enqueued first:
// every entry carries the number of enqueues before its own, a 64-bit count that no program exhausts, so
// equal priorities leave in the order they came in although a heap alone would mix them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "collections/text.h"
#include "collections/vector.h"
#include "core/error.h"

/// \file
/// PriorityQueue, a queue whose values leave in order of priority.
/// \addtogroup collections
/// @{

/// A queue of T whose values leave in order of priority, the smallest priority first.
///
/// \exampleprints{PriorityQueue}
///
/// It works as a list of tasks where 1 is the most urgent: enqueue("wash up", 3) and enqueue("fire!", 1), and
/// dequeue gives "fire!" first. Values of equal priority leave in the order they were enqueued. == needs
/// T's ==.
template <typename T>
class PriorityQueue {
public:
    /// An empty queue.
    PriorityQueue() = default;
    /// A deep copy of the other queue.
    PriorityQueue(const PriorityQueue& other) = default;
    /// Takes over the other queue's values; the other queue is left empty.
    PriorityQueue(PriorityQueue&& other) noexcept = default;
    /// Makes this queue a deep copy of the other; assigning a queue to itself changes nothing.
    PriorityQueue& operator=(const PriorityQueue& other) = default;
    /// Takes the other queue's values in place of this one's; the other queue is left empty.
    PriorityQueue& operator=(PriorityQueue&& other) noexcept = default;
    /// Destroys the values.
    virtual ~PriorityQueue() = default;

    /// Adds value with the priority.
    /// \param value what is queued
    /// \param priority when it leaves: smaller priorities leave first, and equal ones in the order they
    /// came. A priority that is not a number (NaN) orders against nothing, so it raises "enqueue: the
    /// priority must be a number, not NaN".
    void enqueue(T value, double priority);
    /// Takes off the value with the smallest priority and returns it; "dequeue: Attempting to dequeue an
    /// empty priority queue" when empty.
    T dequeue();
    /// A copy of the value that dequeue would take off, leaving the queue as it is; "peek: Attempting to
    /// peek at an empty priority queue" when empty.
    T peek() const;
    /// The priority of the value that dequeue would take off; "peekPriority: Attempting to peek at an
    /// empty priority queue" when empty.
    double peekPriority() const;
    /// The number of values.
    int size() const { return heap.size(); }
    /// Whether the queue holds no value.
    bool isEmpty() const { return heap.isEmpty(); }
    /// Drops every value.
    void clear() { heap.clear(); }

    /// Whether both would give equal values with equal priorities in the same order.
    bool operator==(const PriorityQueue& other) const;
    /// The opposite of ==.
    bool operator!=(const PriorityQueue& other) const { return !(*this == other); }

    /// Writes each value after its priority and a colon, in the order dequeue would give them:
    /// {1:"fire!", 2:"post", 3:"wash up"}, in the form in which every collection prints, strings in double
    /// quotes and characters in single ones.
    friend std::ostream& operator<<(std::ostream& out, const PriorityQueue& queue) {
        Vector<const Entry*> ordered = queue.entriesInOrder();
        return detail::writeList(out, ordered.begin(), ordered.end(), [](std::ostream& to, const Entry* entry) {
            detail::writeEntry(to, entry->priority, entry->value);
        });
    }
    /// Reads values in the form that << writes, enqueueing them in the order they come, in place of the
    /// queue's own. On any other input the stream fails and the queue stays as it was.
    friend std::istream& operator>>(std::istream& in, PriorityQueue& queue) {
        PriorityQueue read;
        auto keep = [&read](double priority, T&& value) { read.enqueue(std::move(value), priority); };
        if (detail::readEntries<double, T>(in, keep)) {
            queue = std::move(read);
        }
        return in;
    }

private:
    struct Entry {
        double priority;
        std::uint64_t arrival;
        T value;
    };

    static bool before(const Entry& a, const Entry& b) {
        return a.priority < b.priority || (a.priority == b.priority && a.arrival < b.arrival);
    }
    // The entries in the order dequeue would give them.
    Vector<const Entry*> entriesInOrder() const;
    void checkNotEmpty(const char* message) const;

    Vector<Entry> heap;
    std::uint64_t arrivals = 0;
};

/// @}

// The new entry starts at the end and moves up while it goes before its parent: each parent it passes
// moves down into the hole it leaves, so an entry moves once per level rather than being swapped.
template <typename T>
void PriorityQueue<T>::enqueue(T value, double priority) {
    if (std::isnan(priority)) {
        error("enqueue: the priority must be a number, not NaN");
    }
    heap.add(Entry{priority, arrivals, std::move(value)});
    ++arrivals;
    Entry* entries = &heap[0];
    int hole = heap.size() - 1;
    Entry rising = std::move(entries[hole]);
    while (hole > 0) {
        int parent = (hole - 1) / 2;
        if (!before(rising, entries[parent])) break;
        entries[hole] = std::move(entries[parent]);
        hole = parent;
    }
    entries[hole] = std::move(rising);
}

// The last entry fills the hole the first leaves, moving down past every child that goes before it.
template <typename T>
T PriorityQueue<T>::dequeue() {
    checkNotEmpty("dequeue: Attempting to dequeue an empty priority queue");
    Entry* entries = &heap[0];
    T first = std::move(entries[0].value);
    int last = heap.size() - 1;
    if (last > 0) {
        Entry sinking = std::move(entries[last]);
        int hole = 0;
        while (true) {
            int child = 2 * hole + 1;
            if (child >= last) break;
            if (child + 1 < last && before(entries[child + 1], entries[child])) ++child;
            if (!before(entries[child], sinking)) break;
            entries[hole] = std::move(entries[child]);
            hole = child;
        }
        entries[hole] = std::move(sinking);
    }
    heap.remove(last);
    return first;
}

template <typename T>
T PriorityQueue<T>::peek() const {
    checkNotEmpty("peek: Attempting to peek at an empty priority queue");
    return heap[0].value;
}

template <typename T>
double PriorityQueue<T>::peekPriority() const {
    checkNotEmpty("peekPriority: Attempting to peek at an empty priority queue");
    return heap[0].priority;
}

template <typename T>
bool PriorityQueue<T>::operator==(const PriorityQueue& other) const {
    if (size() != other.size()) return false;
    Vector<const Entry*> mine = entriesInOrder();
    Vector<const Entry*> theirs = other.entriesInOrder();
    for (int i = 0; i < mine.size(); ++i) {
        if (mine[i]->priority != theirs[i]->priority || !(mine[i]->value == theirs[i]->value)) return false;
    }
    return true;
}

template <typename T>
Vector<const typename PriorityQueue<T>::Entry*> PriorityQueue<T>::entriesInOrder() const {
    Vector<const Entry*> ordered;
    for (const Entry& entry : heap) ordered.add(&entry);
    ordered.sort([](const Entry* a, const Entry* b) { return before(*a, *b); });
    return ordered;
}

template <typename T>
void PriorityQueue<T>::checkNotEmpty(const char* message) const {
    if (heap.isEmpty()) {
        error(message);
    }
}

#endif
