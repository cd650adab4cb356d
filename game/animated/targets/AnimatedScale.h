/*
 * Pairs a three-component vector with the transform base, so that a subclass body needs only a
 * getter and a setter for the scale.
 */
#pragma once

#include "game/animated/BaseAnimatedTransform.h"
#include "game/animated/LerpedVariable.h"

namespace Quorvel {

/// Moves a transform's local scale.
class AnimatedScale : public BaseAnimatedTransform<Engine::Vector3, AnimatedVector3> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedScale>& type);

protected:
    Engine::Vector3 GetValue() override;
    void SetValue(const Engine::Vector3& value) override;
};

}  // namespace Quorvel
