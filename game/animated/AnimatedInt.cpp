/*
 * Blends two integers as floats and rounds the result back to an integer.
 */
#include "game/animated/AnimatedInt.h"

#include "engine/core/math/Mathf.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedInt> c_AnimatedIntType("AnimatedInt");

}  // namespace

void AnimatedInt::Describe(Engine::TypeBuilder<AnimatedInt>& /*type*/) {}

std::int32_t AnimatedInt::Lerp(const std::int32_t& from, const std::int32_t& to, float t) {
    const float value = Engine::Mathf::Lerp(static_cast<float>(from), static_cast<float>(to), t);
    // From 10 to 20 at 0.26 the blend is 12.6, which gives 13.
    return Engine::Mathf::RoundToInt(value);
}

}  // namespace Quorvel
