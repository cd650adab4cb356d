/*
 * Steps one transform toward another by writing to the first, so the start reference held by the
 * variable moves too and the result depends on how many steps have run.
 */
#include "game/animated/AnimatedTransformPosition.h"

#include "engine/core/math/Mathf.h"

namespace Quorvel {
namespace {

const Engine::Registered<AnimatedTransformPosition> c_AnimatedTransformPositionType("AnimatedTransformPosition");

}  // namespace

void AnimatedTransformPosition::Describe(Engine::TypeBuilder<AnimatedTransformPosition>& type) {
    type.Field("local", &AnimatedTransformPosition::m_Local);
}

Engine::Ref<Engine::Transform> AnimatedTransformPosition::Lerp(const Engine::Ref<Engine::Transform>& from,
                                                               const Engine::Ref<Engine::Transform>& to, float t) {
    if (!from || !to) {
        return from;
    }
    t = Engine::Mathf::Clamp01(t);
    // The distance is measured afresh on each call: from 0 to 8 at 0.5, one call gives 4 and the
    // next gives 6.
    if (m_Local) {
        from->SetLocalPosition(from->LocalPosition() + (to->LocalPosition() - from->LocalPosition()) * t);
    } else {
        from->SetPosition(from->Position() + (to->Position() - from->Position()) * t);
    }
    return from;
}

}  // namespace Quorvel
