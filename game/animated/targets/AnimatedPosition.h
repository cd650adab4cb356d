#pragma once

#include "game/animated/BaseAnimatedTransform.h"
#include "game/animated/LerpedVariable.h"

namespace Quorvel {

/// Moves a transform's world position, or its local one.
class AnimatedPosition : public BaseAnimatedTransform<Engine::Vector3, AnimatedVector3> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedPosition>& type);

    void SetLocal(bool local) { m_Local = local; }

protected:
    Engine::Vector3 GetValue() override;
    void SetValue(const Engine::Vector3& value) override;

private:
    bool m_Local = false;
};

}  // namespace Quorvel
