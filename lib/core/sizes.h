#ifndef KIV_CORE_SIZES_H
#define KIV_CORE_SIZES_H

// The one place where the library's 32-bit int sizes and indices meet the standard library's size_t (and
// the other counts the system hands back, such as a read's byte count). Each conversion checks that the
// value fits; one that does not is raised with the caller's message, so that a caller whose value comes
// from outside can report it in its own words, and every other caller gets a message naming the conversion.
// It is a detail of the containers, which need it in their headers; programs have no use for it.

#include <climits>
#include <cstddef>
#include <type_traits>

#include "core/error.h"

namespace detail {

// A signed count or index as a size_t; a negative one raises the message.
template <typename Integer>
std::size_t toSize(Integer n, const char* message = "toSize: negative size") {
    static_assert(std::is_integral_v<Integer> && std::is_signed_v<Integer>, "toSize converts a signed count");
    if (n < 0) {
        error(message);
    }
    return static_cast<std::size_t>(n);
}

// A count as the library's int; one outside the int range raises the message.
template <typename Integer>
int toInt(Integer n, const char* message = "toInt: size beyond the range of an int") {
    static_assert(std::is_integral_v<Integer>, "toInt converts an integer count");
    if constexpr (std::is_signed_v<Integer> && sizeof(Integer) > sizeof(int)) {
        if (n < INT_MIN || n > INT_MAX) {
            error(message);
        }
    } else if constexpr (!std::is_signed_v<Integer> && sizeof(Integer) >= sizeof(int)) {
        if (n > static_cast<unsigned int>(INT_MAX)) {
            error(message);
        }
    }
    return static_cast<int>(n);
}

}  // namespace detail

#endif
