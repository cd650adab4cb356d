/*
 * Reads and writes a UI rectangle's anchored position as one vector; both accessors go through
 * `TargetObject`, so they need the target to be there and keep no copy here.
 */
#include "game/animated/targets/AnimatedAnchoredPosition.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedAnchoredPosition> c_AnimatedAnchoredPositionType("AnimatedAnchoredPosition");

}  // namespace

void AnimatedAnchoredPosition::Describe(Engine::TypeBuilder<AnimatedAnchoredPosition>& /*type*/) {}

Engine::Vector2 AnimatedAnchoredPosition::GetValue() {
    return TargetObject().AnchoredPosition();
}

void AnimatedAnchoredPosition::SetValue(const Engine::Vector2& value) {
    TargetObject().SetAnchoredPosition(value);
}

}  // namespace Quorvel
