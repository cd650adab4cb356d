/*
 * Animates a transform's position in world or local space, with one flag steering both the read
 * and the write. If it changes between `Init` and an update, a start captured in one space is
 * written in the other.
 */
#include "game/animated/targets/AnimatedPosition.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedPosition> c_AnimatedPositionType("AnimatedPosition");

}  // namespace

void AnimatedPosition::Describe(Engine::TypeBuilder<AnimatedPosition>& type) {
    type.Field("local", &AnimatedPosition::m_Local);
}

Engine::Vector3 AnimatedPosition::GetValue() {
    return m_Local ? TargetObject().LocalPosition() : TargetObject().Position();
}

void AnimatedPosition::SetValue(const Engine::Vector3& value) {
    if (m_Local) {
        TargetObject().SetLocalPosition(value);
    } else {
        TargetObject().SetPosition(value);
    }
}

}  // namespace Quorvel
