/*
 * Passes the size delta of the target rectangle through unchanged in both directions, both axes at
 * once, and registers the type with no fields of its own.
 */
#include "game/animated/targets/AnimatedSizeDelta.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedSizeDelta> c_AnimatedSizeDeltaType("AnimatedSizeDelta");

}  // namespace

void AnimatedSizeDelta::Describe(Engine::TypeBuilder<AnimatedSizeDelta>& /*type*/) {}

Engine::Vector2 AnimatedSizeDelta::GetValue() {
    return TargetObject().SizeDelta();
}

void AnimatedSizeDelta::SetValue(const Engine::Vector2& value) {
    TargetObject().SetSizeDelta(value);
}

}  // namespace Quorvel
