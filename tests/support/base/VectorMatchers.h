/*
 * Prints glm vectors as "(1, 2)" in failure messages and matches them by distance; PrintTo must
 * stay in namespace glm, where argument-dependent lookup finds it.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/math/Vector.h"

namespace glm {

template <length_t Length, typename T, qualifier Q>
void PrintTo(const vec<Length, T, Q>& value, std::ostream* out) {
    for (length_t axis = 0; axis < Length; ++axis) {
        *out << (axis == 0 ? "(" : ", ") << value[axis];
    }
    *out << ")";
}

}  // namespace glm

namespace Testing {

// The distance is Euclidean over all axes, and the bound is inclusive.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// Matches a vector up to rounding noise.
template <typename Vector>
auto IsNear(const Vector& expected) {
    return IsNear(expected, 1e-4f);
}

}  // namespace Testing
