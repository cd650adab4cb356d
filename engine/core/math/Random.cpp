/*
 * Serves random numbers from one Mersenne Twister behind a mutex. Every draw ends in NextBits,
 * which holds the lock for a single 32-bit number, so threads that draw at the same time
 * interleave even within one vector. After InitState, a change in how many numbers one caller
 * draws shifts the results of all later callers.
 */
#include "engine/core/math/Random.h"

#include <mutex>
#include <random>

#include "engine/core/math/Mathf.h"

namespace Engine::Random {
namespace {

struct SharedGenerator {
    std::mutex mutex;
    std::mt19937 bits{std::random_device{}()};
};

// Built on first use, which the language makes thread-safe, so static initialisers elsewhere can
// draw too.
SharedGenerator& Generator() {
    static SharedGenerator s_Generator;
    return s_Generator;
}

/// Draws from the surrounding cube until a point lies in the ball, and not so near its centre as to have no direction.
template <typename Vector>
Vector InsideUnitBall() {
    while (true) {
        Vector point{};
        for (int axis = 0; axis < Vector::length(); ++axis) {
            point[axis] = Range(-1.0f, 1.0f);
        }
        const float squared = glm::dot(point, point);
        // Rejecting the corners keeps the points evenly spread, but the number of draws varies:
        // about 79% of tries succeed in 2D, 52% in 3D and 31% in 4D. The lower bound lets callers
        // normalise the point.
        if (squared <= 1.0f && squared > 1e-12f) {
            return point;
        }
    }
}

}  // namespace

void InitState(int seed) {
    const std::scoped_lock lock(Generator().mutex);
    Generator().bits.seed(static_cast<std::uint32_t>(seed));
}

std::uint32_t NextBits() {
    const std::scoped_lock lock(Generator().mutex);
    return static_cast<std::uint32_t>(Generator().bits());
}

float Value() {
    // 24 bits are what a float holds exactly; dividing by the greatest value, not by the count,
    // lets 1 come out.
    constexpr std::uint32_t c_Steps = (1U << 24U) - 1;
    return static_cast<float>(NextBits() & c_Steps) / static_cast<float>(c_Steps);
}

float Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int Range(int min, int maxExclusive) {
    const std::int64_t span = std::int64_t{maxExclusive} - min;
    // Scales the 32 bits to the span and keeps the whole part: bits 0x80000000 with a span of 10
    // give 5. The span is 64 bits wide because the distance between two ints can overflow an int.
    // Range(5, 2) gives 5, 4 or 3.
    const auto steps = static_cast<std::int64_t>((NextBits() * static_cast<std::uint64_t>(std::abs(span))) >> 32U);
    return static_cast<int>(span < 0 ? min - steps : min + steps);
}

Vector2 InsideUnitCircle() {
    return InsideUnitBall<Vector2>();
}

Vector3 InsideUnitSphere() {
    return InsideUnitBall<Vector3>();
}

Vector3 OnUnitSphere() {
    return glm::normalize(InsideUnitSphere());
}

Quaternion Rotation() {
    // A direction spread evenly in four dimensions is a rotation spread evenly over all rotations.
    const Vector4 point = glm::normalize(InsideUnitBall<Vector4>());
    return {point.w, point.x, point.y, point.z};
}

}  // namespace Engine::Random
