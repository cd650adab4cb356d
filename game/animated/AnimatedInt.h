#pragma once

#include <cstdint>

#include "game/animated/BaseAnimatedVariable.h"

namespace Quorvel {

/// Interpolates in single precision and rounds halves to the even neighbour: 0 to 5 at a half gives 2.
class AnimatedInt : public BaseAnimatedVariable<std::int32_t> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedInt>& type);

protected:
    std::int32_t Lerp(const std::int32_t& from, const std::int32_t& to, float t) override;
};

}  // namespace Quorvel
