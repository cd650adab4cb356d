#pragma once

#include <string>

#include "game/animators/AnimatorParameterSetter.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

/// Places a point on a circle by a position of a float variable, `PointNumber` positions to the turn starting at
/// the top and turning clockwise, and writes its two coordinates into two float parameters every frame. Main
/// thread only.
class TrackAnimationRotate : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<TrackAnimationRotate>& type);

    /// (sin, cos) of the position in turns.
    static Engine::Vector2 GetPointOnCircle(float position);

protected:
    void Update() override;
    void UpdateAnimator(Engine::Animator&) override {}
    void OnAnimatorAdd(Engine::Animator&) override {}

private:
    int m_PointNumber = 3;
    float m_Position = 0.0f;
    std::string m_FloatX;
    std::string m_FloatY;
    Engine::Ref<DataAssets::Variables::FloatVariable> m_PositionTarget;
    Engine::Vector2 m_PointOnCircle{0.0f, 0.0f};
};

}  // namespace Quorvel
