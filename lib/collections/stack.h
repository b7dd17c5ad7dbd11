#ifndef KIV_COLLECTIONS_STACK_H
#define KIV_COLLECTIONS_STACK_H

// Stack<T> is a last-in, first-out container with value semantics, kept in a Vector whose last element is
// the top. Every operation takes constant time apart from the vector's occasional doubling.

#include <utility>

#include "collections/text.h"
#include "collections/vector.h"
#include "core/error.h"

/// \file
/// Stack, a last-in, first-out collection.
/// \addtogroup collections
/// @{

/// A last-in, first-out stack of T: push puts a value on top, pop takes the top one off.
///
/// \exampleprints{Stack}
///
/// == needs T's ==.
template <typename T>
class Stack {
public:
    /// An empty stack.
    Stack() = default;
    /// A deep copy of the other stack.
    Stack(const Stack& other) = default;
    /// Takes over the other stack's values; the other stack is left empty.
    Stack(Stack&& other) noexcept = default;
    /// Makes this stack a deep copy of the other; assigning a stack to itself changes nothing.
    Stack& operator=(const Stack& other) = default;
    /// Takes the other stack's values in place of this one's; the other stack is left empty.
    Stack& operator=(Stack&& other) noexcept = default;
    /// Destroys the values.
    virtual ~Stack() = default;

    /// Makes value the new top.
    void push(T value);
    /// Takes the top value off and returns it; "pop: Attempting to pop an empty stack" when empty.
    T pop();
    /// A copy of the top value, leaving the stack as it is; "peek: Attempting to peek at an empty stack"
    /// when empty.
    T peek() const;
    /// The number of values.
    int size() const;
    /// Whether the stack holds no value.
    bool isEmpty() const;
    /// Drops every value.
    void clear() { elements.clear(); }

    /// Whether both hold equal values in the same order.
    bool operator==(const Stack& other) const { return elements == other.elements; }
    /// The opposite of ==.
    bool operator!=(const Stack& other) const { return !(*this == other); }

    /// Writes the values as {bottom, ..., top}, in the form in which every collection prints, strings in double
    /// quotes and characters in single ones.
    friend std::ostream& operator<<(std::ostream& out, const Stack& stack) { return out << stack.elements; }
    /// Reads values in the form that << writes, pushing them from the bottom up, in place of the stack's
    /// own. On any other input the stream fails and the stack stays as it was.
    friend std::istream& operator>>(std::istream& in, Stack& stack) { return in >> stack.elements; }

private:
    Vector<T> elements;
};

/// @}

template <typename T>
void Stack<T>::push(T value) {
    elements.add(std::move(value));
}

// The top slot is given up by the remove that follows, so its value is moved out rather than copied.
template <typename T>
T Stack<T>::pop() {
    if (elements.isEmpty()) {
        error("pop: Attempting to pop an empty stack");
    }
    int top = elements.size() - 1;
    T value = std::move(elements[top]);
    elements.remove(top);
    return value;
}

template <typename T>
T Stack<T>::peek() const {
    if (elements.isEmpty()) {
        error("peek: Attempting to peek at an empty stack");
    }
    return elements.get(elements.size() - 1);
}

template <typename T>
int Stack<T>::size() const {
    return elements.size();
}

template <typename T>
bool Stack<T>::isEmpty() const {
    return elements.isEmpty();
}

#endif
