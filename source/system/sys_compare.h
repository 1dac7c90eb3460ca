// Equality of two fixed-size arrays of the same type, element by element.
#pragma once

#include <algorithm>
#include <cstddef>

template <typename T, std::size_t N>
bool sysSameArray(const T (&a)[N], const T (&b)[N]) {
    return std::equal(a, a + N, b);
}
