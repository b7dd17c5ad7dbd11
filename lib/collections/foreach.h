#ifndef KIV_COLLECTIONS_FOREACH_H
#define KIV_COLLECTIONS_FOREACH_H

/// \file
/// foreach (declaration, container) body
///
/// runs body once for every element of container, in the container's own order, with the element bound to
/// the declared variable:
///
///     foreach (std::string word, words) {
///         std::cout << word << std::endl;
///     }
///
/// The loop walks a private copy of the container, made when the loop starts, so the body may change the
/// container it loops over without disturbing the walk. The container expression is evaluated once. Each
/// element arrives by value. break, continue, return and exceptions behave as in any other loop, and however
/// the loop is left, the copy is released with it.
///
/// Any container with a copy constructor and begin() and end() iterators that can be copied, compared with
/// ==, dereferenced and incremented can be walked: Vector, Map (its keys), Set, Lexicon and the standard
/// containers. The declaration is a macro argument, so a type with a comma in it needs an alias or auto.

// How the loop works: an outer loop owns a LoopControl whose state counter says what happened last. On its
// first pass (state 0) the container expression is evaluated and its copy, a CRange, goes to the heap.
// Each pass then takes the next element (state 1, or 2 when none is left) into the loop variable, and an
// inner loop runs the body while `state++ == 1`. After the body, or on continue, the inner step sets state
// to 0; the repeated test fails and leaves it at 1, so the outer loop goes on. A break leaves the inner loop
// with state 2 (raised by its test), and an exhausted range leaves it at 3: either way the outer test
// fails. Return and exceptions leave both loops, and LoopControl's destructor deletes the range.

#include <type_traits>
#include <utility>

namespace _fe {

// What a loop over a T walks: a copy of the container, made when the loop starts. A container may name, as
// T::WalkedCopy, something lighter made from it that walks exactly as such a copy would: a Map of plain
// keys and values (see slots.h) is walked in place and copies its keys only if the loop changes it
// (map_walk.h), since copying it whole, values and all, could not be seen.
template <typename T, typename = void>
struct WalkedCopy {
    using type = T;
};

template <typename T>
struct WalkedCopy<T, std::void_t<typename T::WalkedCopy>> {
    using type = typename T::WalkedCopy;
};

// Lets a LoopControl own a range of any container type through one pointer.
class Range {
public:
    virtual ~Range() = default;
};

// A copy of a container with the iterators of a walk through it.
template <typename T>
class CRange : public Range {
public:
    using Copy = typename WalkedCopy<T>::type;
    using Iterator = decltype(std::declval<Copy&>().begin());
    using Element = std::decay_t<decltype(*std::declval<Iterator&>())>;

    explicit CRange(const T& walked) : container(walked), first(container.begin()), last(container.end()) {}
    CRange(const CRange&) = delete;
    CRange& operator=(const CRange&) = delete;

    // The order matters: the iterators are made from the copy, so it must exist first.
    Copy container;
    Iterator first;
    Iterator last;
};

// The loop's state and the range it owns; it lives in the scope of one loop.
class LoopControl {
public:
    LoopControl() = default;
    LoopControl(const LoopControl&) = delete;
    LoopControl& operator=(const LoopControl&) = delete;
    ~LoopControl() { delete range; }

    // Copies container into a new range that this loop owns.
    template <typename T>
    CRange<T>* start(const T& container) {
        CRange<T>* made = new CRange<T>(container);
        range = made;
        return made;
    }

    // The next element of the range, with state 1; or a default element, never used, with state 2 once
    // the range is exhausted. The argument only names the range's type: the pointer start() returned, or
    // a null pointer of that type on later passes.
    template <typename T>
    typename CRange<T>::Element advance(CRange<T>*) {
        CRange<T>* walk = static_cast<CRange<T>*>(range);
        if (walk->first == walk->last) {
            state = 2;
            return typename CRange<T>::Element();
        }
        state = 1;
        typename CRange<T>::Element element = *walk->first;
        ++walk->first;
        return element;
    }

    int state = 0;
    Range* range = nullptr;
};

}  // namespace _fe

#define KIV_FE_CONCAT_(a, b) a##b
#define KIV_FE_NAME_(prefix, number) KIV_FE_CONCAT_(prefix, number)

// Each loop gets its own control name, so nested loops do not shadow each other.
#define KIV_FOREACH_(declaration, container, loop)                                                                     \
    for (::_fe::LoopControl loop; loop.state <= 1;)                                                                    \
        for (declaration = loop.advance(loop.state == 0 ? loop.start(container) : nullptr); loop.state++ == 1;         \
             loop.state = 0)

/// \addtogroup collections
/// @{

/// foreach (declaration, container) body: runs body once for every element of the container, in its own
/// order, with the element bound to the declared variable, walking a copy of the container made when the
/// loop starts. The description of foreach.h tells the whole story.
#define foreach(declaration, container) KIV_FOREACH_(declaration, container, KIV_FE_NAME_(_fe_loop_, __COUNTER__))

/// @}

#endif
