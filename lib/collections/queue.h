#ifndef KIV_COLLECTIONS_QUEUE_H
#define KIV_COLLECTIONS_QUEUE_H

// Queue<T> is a first-in, first-out container with value semantics, kept in a ring buffer: a Vector of
// `capacity` slots filled cyclically from `head` (the front) to just before `tail` (where the next value
// goes). One slot always stays free, so tail == (head + count) mod capacity holds without ambiguity. When
// an enqueue would take the last free slot, the buffer doubles (10 slots, then 20, 40, ...) and the values
// come to lie front first from slot 0, so enqueue is amortised constant time; dequeue never moves values.

#include <algorithm>
#include <utility>

#include "collections/text.h"
#include "collections/vector.h"
#include "core/error.h"

/// \file
/// Queue, a first-in, first-out collection.
/// \addtogroup collections
/// @{

/// A first-in, first-out queue of T: enqueue adds a value at the back, dequeue takes the front one off.
///
/// \exampleprints{Queue}
///
/// == needs T's ==.
template <typename T>
class Queue {
public:
    /// An empty queue with 10 slots.
    Queue();
    /// A deep copy of the other queue.
    Queue(const Queue& other) = default;
    /// Takes over the other queue's values; the other queue is left as new.
    Queue(Queue&& other);
    /// Makes this queue a deep copy of the other; assigning a queue to itself changes nothing.
    Queue& operator=(const Queue& other) = default;
    /// Takes over the other queue's values in place of this one's; the other queue is left as new.
    Queue& operator=(Queue&& other);
    /// Destroys the values.
    virtual ~Queue() = default;

    /// Adds value at the back. A queue whose buffer cannot grow past INT_MAX slots raises
    /// "enqueue: queue is full" instead.
    void enqueue(T value);
    /// Takes the front value off and returns it; "dequeue: Attempting to dequeue an empty queue" when empty.
    T dequeue();
    /// A copy of the front value, leaving the queue as it is; "peek: Attempting to peek at an empty queue"
    /// when empty.
    T peek() const;
    /// The number of values.
    int size() const;
    /// Whether the queue holds no value.
    bool isEmpty() const;
    /// Drops every value; the queue is then as new, with 10 slots.
    void clear();

    /// Whether both hold equal values in the same order, however their buffers lie.
    bool operator==(const Queue& other) const;
    /// The opposite of ==.
    bool operator!=(const Queue& other) const { return !(*this == other); }

    /// Writes the values as {front, ..., back}, in the form in which every collection prints, strings in double
    /// quotes and characters in single ones.
    friend std::ostream& operator<<(std::ostream& out, const Queue& queue) {
        out << '{';
        for (int i = 0, at = queue.head; i < queue.count; ++i, at = queue.following(at)) {
            if (i > 0) out << ", ";
            detail::writeElement(out, queue.slot(at));
        }
        return out << '}';
    }
    /// Reads values in the form that << writes, enqueueing them from the front on, in place of the queue's
    /// own. On any other input the stream fails and the queue stays as it was.
    friend std::istream& operator>>(std::istream& in, Queue& queue) {
        Queue read;
        if (detail::readElements<T>(in, [&read](T&& value) { read.enqueue(std::move(value)); })) {
            queue = std::move(read);
        }
        return in;
    }

private:
    static constexpr int initialCapacity = 10;

    void grow();
    // head and tail always lie inside the buffer, so their slots need no index test.
    T& slot(int index) { return ringBuffer.data()[index]; }
    const T& slot(int index) const { return ringBuffer.data()[index]; }
    int following(int index) const;
    void swapWith(Queue& other) noexcept;

    Vector<T> ringBuffer;
    int count = 0;
    int capacity = 0;
    int head = 0;
    int tail = 0;

    template <typename>
    friend struct ContainerInspector;
};

/// @}

template <typename T>
Queue<T>::Queue() {
    clear();
}

template <typename T>
Queue<T>::Queue(Queue&& other) : Queue() {
    swapWith(other);
}

template <typename T>
Queue<T>& Queue<T>::operator=(Queue&& other) {
    if (this != &other) {
        swapWith(other);
        other.clear();
    }
    return *this;
}

// Growth is tested before the value is stored: the value that would fill the last free slot is the one
// that grows the queue (the 10th of 10 slots, the 20th of 20). The fields are all read before the value
// is stored: storing an int might, for all the compiler knows, change an int field, which it would then
// have to read back from memory on every call of a loop.
template <typename T>
void Queue<T>::enqueue(T value) {
    if (count >= capacity - 1) {
        grow();
    }
    int at = tail;
    int after = following(at);
    int values = count + 1;
    slot(at) = std::move(value);
    tail = after;
    count = values;
}

// The front slot keeps a stale (moved-from) value until an enqueue overwrites it.
template <typename T>
T Queue<T>::dequeue() {
    if (count == 0) {
        error("dequeue: Attempting to dequeue an empty queue");
    }
    T value = std::move(slot(head));
    head = following(head);
    --count;
    return value;
}

template <typename T>
T Queue<T>::peek() const {
    if (count == 0) {
        error("peek: Attempting to peek at an empty queue");
    }
    return slot(head);
}

template <typename T>
bool Queue<T>::operator==(const Queue& other) const {
    if (count != other.count) return false;
    int mine = head;
    int theirs = other.head;
    for (int i = 0; i < count; ++i) {
        if (!(slot(mine) == other.slot(theirs))) return false;
        mine = following(mine);
        theirs = other.following(theirs);
    }
    return true;
}

template <typename T>
int Queue<T>::size() const {
    return count;
}

template <typename T>
bool Queue<T>::isEmpty() const {
    return count == 0;
}

template <typename T>
void Queue<T>::clear() {
    ringBuffer = Vector<T>(initialCapacity, T());
    capacity = initialCapacity;
    head = 0;
    tail = 0;
    count = 0;
}

// The values keep their order and the front moves to slot 0. A buffer of plain values (see slots.h) is
// lengthened where it lies, which the allocator can often do without moving it, and its new slots are
// not filled; turning the old slots so that the front comes first then moves values only when the queue
// has wrapped. Any other buffer is replaced by one of default values into which the values move, front
// first; as in Vector they are copied instead when a move could throw, so a failure part-way leaves the
// old buffer whole.
template <typename T>
void Queue<T>::grow() {
    int larger = detail::doubledCapacity(capacity);
    if (larger == capacity) {
        error("enqueue: queue is full");
    }
    if constexpr (detail::isPlainValue<T>) {
        ringBuffer.lengthen(larger);
        T* first = &slot(0);
        std::rotate(first, first + head, first + capacity);
    } else {
        Vector<T> slots(larger, T());
        int from = head;
        for (int i = 0; i < count; ++i) {
            slots[i] = detail::moveIfNoexcept(ringBuffer[from]);
            from = following(from);
        }
        ringBuffer = std::move(slots);
    }
    head = 0;
    tail = count;
    capacity = larger;
}

// (index + 1) mod capacity. Stepping slot by slot also spares grow() the sum head + i, which could
// overflow near the largest capacity.
template <typename T>
int Queue<T>::following(int index) const {
    return index == capacity - 1 ? 0 : index + 1;
}

template <typename T>
void Queue<T>::swapWith(Queue& other) noexcept {
    std::swap(ringBuffer, other.ringBuffer);
    std::swap(count, other.count);
    std::swap(capacity, other.capacity);
    std::swap(head, other.head);
    std::swap(tail, other.tail);
}

#endif
