/*
 * Reads and writes the local scale of the target transform as a plain pass-through, and registers
 * the type with no fields of its own.
 */
#include "game/animated/targets/AnimatedScale.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedScale> c_AnimatedScaleType("AnimatedScale");

}  // namespace

void AnimatedScale::Describe(Engine::TypeBuilder<AnimatedScale>& /*type*/) {}

Engine::Vector3 AnimatedScale::GetValue() {
    return TargetObject().LocalScale();
}

void AnimatedScale::SetValue(const Engine::Vector3& value) {
    TargetObject().SetLocalScale(value);
}

}  // namespace Quorvel
