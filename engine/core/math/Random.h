#pragma once

#include <cstdint>
#include <ranges>
#include <utility>

#include "engine/core/math/Vector.h"

/// The one generator that the program shares; any thread may use it. It starts from a seed of its own in each
/// process. Not for secrets: those come from Crypto::RandomBytes.
namespace Engine::Random {

/// The same seed gives the same sequence on every machine.
void InitState(int seed);

std::uint32_t NextBits();
/// In [0, 1].
float Value();
/// Both ends can come out.
float Range(float min, float max);
/// Never `maxExclusive`, unless it equals `min`. The ends may be given in either order.
int Range(int min, int maxExclusive);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

template <std::ranges::random_access_range Items>
void Shuffle(Items&& items) {
    for (auto count = static_cast<int>(std::ranges::size(items)); count > 1; --count) {
        std::ranges::iter_swap(items.begin() + (count - 1), items.begin() + Range(0, count));
    }
}

}  // namespace Engine::Random
