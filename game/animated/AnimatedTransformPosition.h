#pragma once

#include "engine/scene/Transform.h"
#include "game/animated/BaseAnimatedVariable.h"

namespace Quorvel {

/// Follows a transform: each step moves the first transform by the fraction `t` of its remaining distance to the
/// second, in local or world space, and answers the first. A missing transform moves nothing.
class AnimatedTransformPosition : public BaseAnimatedVariable<Engine::Ref<Engine::Transform>> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedTransformPosition>& type);

    bool Local() const { return m_Local; }
    void SetLocal(bool local) { m_Local = local; }

protected:
    Engine::Ref<Engine::Transform> Lerp(const Engine::Ref<Engine::Transform>& from,
                                        const Engine::Ref<Engine::Transform>& to, float t) override;

private:
    bool m_Local = false;
};

}  // namespace Quorvel
