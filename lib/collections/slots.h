#ifndef KIV_COLLECTIONS_SLOTS_H
#define KIV_COLLECTIONS_SLOTS_H

// detail::Slots<T> makes, fills and frees the array under a Vector, in one of two ways.
//
// For most types every slot of an array is a live value: a new array is default-constructed throughout,
// elements are placed by assignment, and a slot that an element leaves keeps its stale value. Anyone can
// count those steps with a type of their own, so they are taken exactly so.
//
// For a plain value (a number, a pointer, a record of them with no constructor of its own, a string, or a
// Vector of plain values) no such step can be seen: making, copying and destroying one does nothing but
// set and free memory. Then only the elements are live, as in std::vector: an element is built in its slot
// and destroyed when it leaves, and spare slots are raw memory that costs nothing to make. An array of
// trivially copyable values also grows with realloc, which can lengthen it in place (or, for a large one,
// move its pages rather than copy its bytes), and copies with memcpy.

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

namespace detail {

// Whether nothing can see a T being made, copied or destroyed; see above. Containers of plain values add
// themselves (Vector<T> is plain when T is).
template <typename T>
struct IsPlainValue
    : std::bool_constant<alignof(T) <= alignof(std::max_align_t) &&
                         ((std::is_trivially_default_constructible_v<T> && std::is_trivially_copyable_v<T>) ||
                          std::is_same_v<T, std::string>)> {};

template <typename T>
constexpr bool isPlainValue = IsPlainValue<T>::value;

// The byte types, which a Vector may keep a few of in place of its array pointer. Deciding this needs no
// complete type, so it can shape a Vector of a type still being declared.
template <typename T>
constexpr bool isByte = std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char>;

// An rvalue for value when moving it cannot throw, else the value itself for copying: a relocation that
// fails part-way then leaves every source whole.
template <typename T>
std::conditional_t<std::is_nothrow_move_assignable_v<T>, T&&, const T&> moveIfNoexcept(T& value) noexcept {
    return std::move(value);
}

// Every slot holds a live value.
template <typename T>
struct EverySlotLive {
    // n default-constructed slots, or null for n == 0.
    static T* make(std::size_t n) { return n == 0 ? nullptr : new T[n]; }
    // Frees the array, destroying every slot; count is not needed.
    static void release(T* slots, std::size_t) noexcept { delete[] slots; }
    // Makes the n fresh slots from `to` on copies of value. If a copy throws, the caller releases `to`.
    static void fill(T* to, std::size_t n, const T& value) {
        for (std::size_t i = 0; i < n; ++i) to[i] = value;
    }
    static void copy(const T* from, std::size_t n, T* to) {
        for (std::size_t i = 0; i < n; ++i) to[i] = from[i];
    }
    // Makes the slot just past the elements hold value.
    template <typename U>
    static void place(T* slot, U&& value) {
        *slot = std::forward<U>(value);
    }
    // The slot just past the elements, which an element has left: it keeps its stale value.
    static void vacate(T*) noexcept {}
    // An array of n slots holding the count elements of the old one, which is released; the new slots past
    // them are default values. If this throws, the old array is as it was.
    static T* relocate(T* slots, std::size_t count, std::size_t n) {
        std::unique_ptr<T[]> larger(new T[n]);
        for (std::size_t i = 0; i < count; ++i) larger[i] = moveIfNoexcept(slots[i]);
        delete[] slots;
        return larger.release();
    }
};

// Only the elements are live.
template <typename T>
struct OnlyElementsLive {
    static constexpr bool bytewise = std::is_trivially_copyable_v<T>;

    static T* make(std::size_t n) {
        if (n == 0) return nullptr;
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_alloc();
        void* memory = std::malloc(n * sizeof(T));
        if (memory == nullptr) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    static void release(T* slots, std::size_t count) noexcept {
        std::destroy_n(slots, count);
        std::free(slots);
    }
    // A copy that throws has destroyed what it made, so the caller releases `to` with no elements.
    static void fill(T* to, std::size_t n, const T& value) { std::uninitialized_fill_n(to, n, value); }
    static void copy(const T* from, std::size_t n, T* to) {
        if constexpr (bytewise) {
            if (n != 0) std::memcpy(to, from, n * sizeof(T));
        } else {
            std::uninitialized_copy_n(from, n, to);
        }
    }
    template <typename U>
    static void place(T* slot, U&& value) {
        ::new (static_cast<void*>(slot)) T(std::forward<U>(value));
    }
    static void vacate(T* slot) noexcept { slot->~T(); }
    // The slots past the elements are raw. Moving a plain value cannot throw, so only the allocation can.
    static T* relocate(T* slots, std::size_t count, std::size_t n) {
        if constexpr (bytewise) {
            if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_alloc();
            void* memory = std::realloc(slots, n * sizeof(T));
            if (memory == nullptr) throw std::bad_alloc();
            return static_cast<T*>(memory);
        } else {
            static_assert(std::is_nothrow_move_constructible_v<T>, "a plain value moves without throwing");
            T* larger = make(n);
            std::uninitialized_move_n(slots, count, larger);
            release(slots, count);
            return larger;
        }
    }
};

// The way for T. It is chosen only where it is used, so that a Vector can be declared over a type that is
// not yet complete (a tree node that holds a Vector of its children).
template <typename T>
struct Slots : std::conditional_t<isPlainValue<T>, OnlyElementsLive<T>, EverySlotLive<T>> {};

}  // namespace detail

#endif
