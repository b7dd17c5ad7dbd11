#ifndef KIV_COLLECTIONS_VECTOR_H
#define KIV_COLLECTIONS_VECTOR_H

// Vector<T> is a growable array with value semantics: copies are deep, and sizes and indices are 32-bit
// ints tested on every access. The elements sit at the front of one owned array; the slots after them hold
// default values or stale ones and are never read. An insertion that finds the array full first doubles it
// (0, 1, 2, 4, ...), so a run of adds costs linear time in total. A copy gets an array exactly as long as
// the source has elements.
//
// T must be default-constructible (every slot of a new array is) and assignable: elements are placed by
// assignment, and moved rather than copied wherever the source slot is given up anyway. For plain values
// (numbers, pointers, strings; see slots.h), where nobody can tell, only the elements are kept alive, and
// a vector of bytes keeps as many of them as a pointer has bytes (eight on a 64-bit system) where the
// pointer to its array would be, as strings keep short strings, so a short list of bytes needs no array.

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#include "collections/slots.h"
#include "collections/text.h"
#include "core/error.h"
#include "core/sizes.h"

namespace detail {

// The capacity after one doubling step: 0 becomes 1, and the result stops at INT_MAX instead of
// overflowing. A result equal to the argument means the container cannot grow any further.
inline int doubledCapacity(int capacity) {
    if (capacity == 0) {
        return 1;
    }
    return capacity > INT_MAX / 2 ? INT_MAX : 2 * capacity;
}

}  // namespace detail

/// \file
/// Vector, a growable array with checked indices.
/// \addtogroup collections
/// @{

/// A growable array of T with index-tested access: add appends, [] reads and changes an element in place,
/// and an index out of range is an error rather than a crash.
///
/// \exampleprints{Vector}
///
/// T must be default-constructible and assignable; contains, indexOf, lastIndexOf and == also need T's ==,
/// and sort T's <.
///
/// Its iterators are random-access, so the standard algorithms work on it:
/// `std::sort(v.begin(), v.end())`, `std::find(v.begin(), v.end(), x)`.
template <typename T>
class Vector {
    template <bool Constant>
    class Iterator;

public:
    /// Walks the elements in index order, for foreach and range-for loops; its elements can be changed.
    using iterator = Iterator<false>;
    /// Walks the elements of a constant vector in index order.
    using const_iterator = Iterator<true>;

    /// An empty vector; no array is allocated until the first insertion.
    Vector() = default;
    /// n copies of value, in an array of exactly n slots.
    /// \param n how many elements; a negative n is an error
    /// \param value what each of them is, a default value (0, false, an empty string) unless given
    explicit Vector(int n, const T& value = T());
    /// The listed elements, in order: `Vector<int> v = {1, 2, 3};`. Note that `Vector<int> v(3)` is three
    /// zeros, while `Vector<int> v{3}` and `v = {3}` hold the one element 3.
    Vector(std::initializer_list<T> values);
    /// A deep copy of the other vector.
    Vector(const Vector& other);
    /// Takes over the other vector's array; the other vector is left empty.
    Vector(Vector&& other) noexcept;
    /// Deep copy; assigning a vector to itself changes nothing.
    Vector& operator=(const Vector& other);
    /// Takes over the other vector's array in place of this one's; the other vector is left empty.
    Vector& operator=(Vector&& other) noexcept;
    /// Destroys the elements.
    virtual ~Vector();

    /// The number of elements.
    int size() const;
    /// Whether the vector has no element.
    bool isEmpty() const;

    /// The element at index, for reading; "get: index out of range" unless 0 <= index < size().
    const T& get(int index) const;
    /// The element at index, modifiable in place; "Selection index out of range" unless 0 <= index < size().
    T& operator[](int index);
    /// The element at index of a constant vector, for reading; "Selection index out of range" unless
    /// 0 <= index < size().
    const T& operator[](int index) const;
    /// Replaces the element at index with value; "set: index out of range" unless 0 <= index < size().
    void set(int index, const T& value);
    /// The first element, modifiable in place; "first: Attempting to read the first element of an empty
    /// vector" when there is none.
    T& first();
    /// The first element of a constant vector, for reading; the same error when there is none.
    const T& first() const;
    /// The last element, modifiable in place; "last: Attempting to read the last element of an empty
    /// vector" when there is none.
    T& last();
    /// The last element of a constant vector, for reading; the same error when there is none.
    const T& last() const;

    /// Whether some element equals value.
    bool contains(const T& value) const;
    /// The index of the first element that equals value, or -1 when none does.
    int indexOf(const T& value) const;
    /// The index of the last element that equals value, or -1 when none does.
    int lastIndexOf(const T& value) const;
    /// A new vector of a run of this one's elements; "subList: index out of range" unless start and length
    /// are not negative and start + length <= size().
    /// \param start the index of the run's first element
    /// \param length how many elements the run holds
    Vector subList(int start, int length) const;

    /// Appends value; the same as insert(size(), value).
    void add(const T& value);
    /// Appends a value that is about to go, such as `v.add(std::string("a"))`, moving it in rather than
    /// copying it.
    void add(T&& value);
    /// Makes value the element at index, shifting the later elements up. A full array is doubled before
    /// the index is tested; one that already holds INT_MAX elements cannot grow, and the insertion raises
    /// "insert: vector is full".
    /// \param index where the value goes, from 0 to size() (which appends it); any other raises
    /// "insert: index out of range"
    /// \param value the new element
    void insert(int index, T value);
    /// Takes out the element at index, shifting the later ones down; "remove: index out of range" unless
    /// 0 <= index < size(). The freed top slot is not cleared.
    void remove(int index);
    /// Releases the array; the vector is then as new.
    void clear();
    /// Puts the elements in ascending order of T's <. Equal elements may change places (the sort is not
    /// stable).
    void sort();
    /// Puts the elements in the order of less, a function or function object that tells whether its first
    /// argument goes before its second: `v.sort([](int a, int b) { return a > b; })` sorts from the largest
    /// down.
    template <typename Less>
    void sort(Less less);

    /// Appends the other vector's elements (a vector appended to itself is doubled).
    Vector& operator+=(const Vector& other);
    /// Appends value, as add does.
    Vector& operator+=(const T& value);
    /// A new vector of this one's elements followed by the other's.
    Vector operator+(const Vector& other) const;
    /// A new vector of this one's elements followed by value.
    Vector operator+(const T& value) const;
    /// Whether both have the same elements in the same order.
    bool operator==(const Vector& other) const;
    /// The opposite of ==.
    bool operator!=(const Vector& other) const { return !(*this == other); }

    /// An iterator at the first element. Iterators hold the vector and an index; they are random-access
    /// (they move by any distance and compare with <), and dereferencing does not test the index.
    iterator begin();
    /// The iterator past the last element.
    iterator end();
    /// An iterator at the first element of a constant vector, through which the elements are only read.
    const_iterator begin() const;
    /// The iterator past the last element of a constant vector.
    const_iterator end() const;

    /// Writes the elements as {1, 2, 3}, in the form in which every collection prints, strings in double quotes
    /// and characters in single ones.
    friend std::ostream& operator<<(std::ostream& out, const Vector& vector) {
        return detail::writeList(out, vector.begin(), vector.end());
    }
    /// Reads elements in the form that << writes, such as {1, 2, 3}, into the vector in place of its own.
    /// On any other input the stream fails and the vector stays as it was.
    friend std::istream& operator>>(std::istream& in, Vector& vector) {
        Vector read;
        if (detail::readElements<T>(in, [&read](T&& element) { read.add(std::move(element)); })) {
            vector = std::move(read);
        }
        return in;
    }

private:
    using Slots = detail::Slots<T>;

    // Bytes are kept in place while the capacity is at most bytesInPlace; then storage holds them, else the
    // pointer to the array. At capacity 0 storage is not read.
    static constexpr bool keepsBytesInPlace = detail::isByte<T>;
    static constexpr int bytesInPlace = keepsBytesInPlace ? int{sizeof(T*)} : 0;
    struct Bytes {
        std::conditional_t<keepsBytesInPlace, T, char> at[sizeof(T*)];
    };
    union Storage {
        T* array = nullptr;
        Bytes bytes;
    };

    bool inPlace() const { return keepsBytesInPlace && capacity <= bytesInPlace; }
    // The first slot.
    T* data();
    const T* data() const;
    // Room for n slots, n > capacity, the elements kept; capacity becomes n.
    void makeRoom(int n);
    // Gives a new vector, capacity and count already n, its n slots, and has make(slots, n) build the
    // elements in them (Slots::fill or Slots::copy). If that throws, having destroyed what it built, the
    // slots are released and the exception passes on.
    template <typename Make>
    void makeElements(int n, Make make);
    void grow();
    // Gives the vector `length` elements, length >= size(): its own, then default-initialized ones (a
    // trivially constructible type's hold no particular value). The queue builds its ring on this.
    void lengthen(int length);
    void swapWith(Vector& other) noexcept;
    void checkIndex(int index, const char* message) const;

    Storage storage;
    int capacity = 0;
    int count = 0;

    template <typename>
    friend class Queue;
    template <typename>
    friend class Grid;
    template <typename>
    friend struct ContainerInspector;
};

/// @}

namespace detail {

template <typename T>
struct IsPlainValue<Vector<T>> : IsPlainValue<T> {};

}  // namespace detail

// The iterators' class is private: the manual knows it as Vector::iterator.
/// \cond
// Walks a vector by index. Two iterators are equal when they hold the same vector and the same index; the
// others of its comparisons, and the distance between two, read only the indices, as both must walk the
// same vector.
template <typename T>
template <bool Constant>
class Vector<T>::Iterator {
    using VectorPointer = std::conditional_t<Constant, const Vector*, Vector*>;

public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Constant, const T&, T&>;
    using pointer = std::conditional_t<Constant, const T*, T*>;

    Iterator() = default;
    Iterator(VectorPointer walked, int position) : vector(walked), index(position) {}

    // A modifiable iterator can stand wherever a constant one is expected.
    operator Iterator<true>() const { return Iterator<true>(vector, index); }

    reference operator*() const { return vector->data()[index]; }
    pointer operator->() const { return &vector->data()[index]; }
    reference operator[](difference_type n) const { return vector->data()[index + n]; }

    Iterator& operator++() {
        ++index;
        return *this;
    }
    Iterator operator++(int) {
        Iterator before = *this;
        ++index;
        return before;
    }
    Iterator& operator--() {
        --index;
        return *this;
    }
    Iterator operator--(int) {
        Iterator before = *this;
        --index;
        return before;
    }
    // A distance that leads outside the vector leads nowhere, so it fits an int whenever it is meaningful.
    Iterator& operator+=(difference_type n) {
        index += static_cast<int>(n);
        return *this;
    }
    Iterator& operator-=(difference_type n) {
        index -= static_cast<int>(n);
        return *this;
    }
    friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
    friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
    friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) {
        return difference_type{a.index} - difference_type{b.index};
    }

    friend bool operator==(const Iterator& a, const Iterator& b) { return a.vector == b.vector && a.index == b.index; }
    friend bool operator!=(const Iterator& a, const Iterator& b) { return !(a == b); }
    friend bool operator<(const Iterator& a, const Iterator& b) { return a.index < b.index; }
    friend bool operator>(const Iterator& a, const Iterator& b) { return a.index > b.index; }
    friend bool operator<=(const Iterator& a, const Iterator& b) { return a.index <= b.index; }
    friend bool operator>=(const Iterator& a, const Iterator& b) { return a.index >= b.index; }

private:
    VectorPointer vector = nullptr;
    int index = 0;
};
/// \endcond

template <typename T>
Vector<T>::Vector(int n, const T& value) : capacity(n), count(n) {
    makeElements(n, [&value](T* slots, std::size_t length) { Slots::fill(slots, length, value); });
}

template <typename T>
Vector<T>::Vector(std::initializer_list<T> values) : capacity(detail::toInt(values.size())), count(capacity) {
    makeElements(count, [&values](T* slots, std::size_t length) { Slots::copy(values.begin(), length, slots); });
}

template <typename T>
Vector<T>::Vector(const Vector& other) : capacity(other.count), count(other.count) {
    makeElements(other.count, [&other](T* slots, std::size_t length) { Slots::copy(other.data(), length, slots); });
}

template <typename T>
Vector<T>::Vector(Vector&& other) noexcept {
    swapWith(other);
}

// The copy is made before the old array goes, so a copy that throws leaves this vector as it was, and a
// source that lives inside one of this vector's own elements is still intact while it is read.
template <typename T>
Vector<T>& Vector<T>::operator=(const Vector& other) {
    if (this != &other) {
        Vector copy(other);
        swapWith(copy);
    }
    return *this;
}

template <typename T>
Vector<T>& Vector<T>::operator=(Vector&& other) noexcept {
    if (this != &other) {
        Vector taken(std::move(other));
        swapWith(taken);
    }
    return *this;
}

template <typename T>
Vector<T>::~Vector() {
    if (!inPlace()) Slots::release(storage.array, detail::toSize(count));
}

template <typename T>
int Vector<T>::size() const {
    return count;
}

template <typename T>
bool Vector<T>::isEmpty() const {
    return count == 0;
}

template <typename T>
const T& Vector<T>::get(int index) const {
    checkIndex(index, "get: index out of range");
    return data()[index];
}

template <typename T>
T& Vector<T>::operator[](int index) {
    checkIndex(index, "Selection index out of range");
    return data()[index];
}

template <typename T>
const T& Vector<T>::operator[](int index) const {
    checkIndex(index, "Selection index out of range");
    return data()[index];
}

template <typename T>
void Vector<T>::set(int index, const T& value) {
    checkIndex(index, "set: index out of range");
    data()[index] = value;
}

template <typename T>
T& Vector<T>::first() {
    checkIndex(0, "first: Attempting to read the first element of an empty vector");
    return data()[0];
}

template <typename T>
const T& Vector<T>::first() const {
    checkIndex(0, "first: Attempting to read the first element of an empty vector");
    return data()[0];
}

template <typename T>
T& Vector<T>::last() {
    checkIndex(0, "last: Attempting to read the last element of an empty vector");
    return data()[count - 1];
}

template <typename T>
const T& Vector<T>::last() const {
    checkIndex(0, "last: Attempting to read the last element of an empty vector");
    return data()[count - 1];
}

template <typename T>
bool Vector<T>::contains(const T& value) const {
    return indexOf(value) >= 0;
}

template <typename T>
int Vector<T>::indexOf(const T& value) const {
    const T* slots = data();
    for (int i = 0; i < count; ++i) {
        if (slots[i] == value) return i;
    }
    return -1;
}

template <typename T>
int Vector<T>::lastIndexOf(const T& value) const {
    const T* slots = data();
    for (int i = count - 1; i >= 0; --i) {
        if (slots[i] == value) return i;
    }
    return -1;
}

// start + length is not formed, as it could overflow.
template <typename T>
Vector<T> Vector<T>::subList(int start, int length) const {
    if (start < 0 || length < 0 || start > count || length > count - start) {
        error("subList: index out of range");
    }
    Vector part;
    part.capacity = length;
    part.count = length;
    part.makeElements(length, [this, start](T* slots, std::size_t n) { Slots::copy(data() + start, n, slots); });
    return part;
}

// The value may be an element of this same vector, so before growth releases the array it is copied
// (or moved) out; without growth it goes straight into its slot.
template <typename T>
void Vector<T>::add(const T& value) {
    if (count == capacity) {
        T kept(value);
        grow();
        Slots::place(data() + count, std::move(kept));
    } else {
        Slots::place(data() + count, value);
    }
    ++count;
}

template <typename T>
void Vector<T>::add(T&& value) {
    if (count == capacity) {
        T kept(std::move(value));
        grow();
        Slots::place(data() + count, std::move(kept));
    } else {
        Slots::place(data() + count, std::move(value));
    }
    ++count;
}

// The value arrives by value, so an element of this same vector can be inserted safely: the copy is
// taken before growth or shifting moves the original.
template <typename T>
void Vector<T>::insert(int index, T value) {
    if (count == capacity) {
        grow();
    }
    if (index < 0 || index > count) {
        error("insert: index out of range");
    }
    T* slots = data();
    if (index == count) {
        Slots::place(slots + count, std::move(value));
    } else {
        Slots::place(slots + count, std::move(slots[count - 1]));
        for (int i = count - 1; i > index; --i) {
            slots[i] = std::move(slots[i - 1]);
        }
        slots[index] = std::move(value);
    }
    ++count;
}

template <typename T>
void Vector<T>::remove(int index) {
    checkIndex(index, "remove: index out of range");
    T* slots = data();
    for (int i = index; i < count - 1; ++i) {
        slots[i] = std::move(slots[i + 1]);
    }
    --count;
    Slots::vacate(slots + count);
}

template <typename T>
void Vector<T>::clear() {
    if (!inPlace()) Slots::release(storage.array, detail::toSize(count));
    storage.array = nullptr;
    capacity = 0;
    count = 0;
}

template <typename T>
void Vector<T>::sort() {
    std::sort(data(), data() + count);
}

template <typename T>
template <typename Less>
void Vector<T>::sort(Less less) {
    std::sort(data(), data() + count, less);
}

// Each element is read by index as it is added, so a vector appended to itself reads its own elements
// even after growth has moved them, and stops at the count it had.
template <typename T>
Vector<T>& Vector<T>::operator+=(const Vector& other) {
    int n = other.count;
    for (int i = 0; i < n; ++i) {
        add(other.data()[i]);
    }
    return *this;
}

template <typename T>
Vector<T>& Vector<T>::operator+=(const T& value) {
    add(value);
    return *this;
}

template <typename T>
Vector<T> Vector<T>::operator+(const Vector& other) const {
    Vector sum(*this);
    sum += other;
    return sum;
}

template <typename T>
Vector<T> Vector<T>::operator+(const T& value) const {
    Vector sum(*this);
    sum.add(value);
    return sum;
}

template <typename T>
bool Vector<T>::operator==(const Vector& other) const {
    return count == other.count && std::equal(data(), data() + count, other.data());
}

template <typename T>
typename Vector<T>::iterator Vector<T>::begin() {
    return iterator(this, 0);
}

template <typename T>
typename Vector<T>::iterator Vector<T>::end() {
    return iterator(this, count);
}

template <typename T>
typename Vector<T>::const_iterator Vector<T>::begin() const {
    return const_iterator(this, 0);
}

template <typename T>
typename Vector<T>::const_iterator Vector<T>::end() const {
    return const_iterator(this, count);
}

template <typename T>
T* Vector<T>::data() {
    if constexpr (keepsBytesInPlace) {
        if (capacity <= bytesInPlace) return storage.bytes.at;
    }
    return storage.array;
}

template <typename T>
const T* Vector<T>::data() const {
    if constexpr (keepsBytesInPlace) {
        if (capacity <= bytesInPlace) return storage.bytes.at;
    }
    return storage.array;
}

template <typename T>
void Vector<T>::makeRoom(int n) {
    if constexpr (keepsBytesInPlace) {
        if (n <= bytesInPlace) {
            if (capacity == 0) storage.bytes = Bytes();
            capacity = n;
            return;
        }
        if (capacity <= bytesInPlace) {
            T* array = Slots::make(detail::toSize(n));
            if (count > 0) std::memcpy(array, storage.bytes.at, detail::toSize(count));
            storage.array = array;
            capacity = n;
            return;
        }
    }
    storage.array = Slots::relocate(storage.array, detail::toSize(count), detail::toSize(n));
    capacity = n;
}

template <typename T>
template <typename Make>
void Vector<T>::makeElements(int n, Make make) {
    std::size_t length = detail::toSize(n, "Vector: size must not be negative");
    if constexpr (keepsBytesInPlace) {
        if (inPlace()) {
            storage.bytes = Bytes();
            make(storage.bytes.at, length);
            return;
        }
    }
    storage.array = Slots::make(length);
    try {
        make(storage.array, length);
    } catch (...) {
        Slots::release(storage.array, 0);
        throw;
    }
}

template <typename T>
void Vector<T>::grow() {
    int larger = detail::doubledCapacity(capacity);
    if (larger == capacity) {
        error("insert: vector is full");
    }
    makeRoom(larger);
}

template <typename T>
void Vector<T>::lengthen(int length) {
    if (length > capacity) {
        makeRoom(length);
    }
    if constexpr (detail::isPlainValue<T>) {
        std::uninitialized_default_construct_n(data() + count, length - count);
    }
    count = length;
}

template <typename T>
void Vector<T>::swapWith(Vector& other) noexcept {
    std::swap(storage, other.storage);
    std::swap(capacity, other.capacity);
    std::swap(count, other.count);
}

template <typename T>
void Vector<T>::checkIndex(int index, const char* message) const {
    if (index < 0 || index >= count) {
        error(message);
    }
}

#endif
