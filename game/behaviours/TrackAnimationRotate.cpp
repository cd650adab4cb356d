/*
 * Each frame reads the target position, turns it into a point on the unit circle and hands its
 * coordinates to the animator. The writing happens in Update itself, as the base class's animator
 * hooks are overridden to do nothing.
 */
#include "game/behaviours/TrackAnimationRotate.h"

#include <cmath>

namespace Quorvel {
namespace {

const Engine::Registered<TrackAnimationRotate> c_TrackAnimationRotateType;

// One full turn in radians.
constexpr float c_Turn = 6.2831855f;

}  // namespace

void TrackAnimationRotate::Describe(Engine::TypeBuilder<TrackAnimationRotate>& type) {
    type.Field("PointNumber", &TrackAnimationRotate::m_PointNumber);
    type.Field("position", &TrackAnimationRotate::m_Position);
    type.Field("FloatX", &TrackAnimationRotate::m_FloatX);
    type.Field("FloatY", &TrackAnimationRotate::m_FloatY);
    type.Field("positionTarget", &TrackAnimationRotate::m_PositionTarget);
    type.Field("pointOnCircle", &TrackAnimationRotate::m_PointOnCircle);
}

Engine::Vector2 TrackAnimationRotate::GetPointOnCircle(float position) {
    const float angle = position * c_Turn;
    // Sine as x and cosine as y put position 0 at (0, 1) and a quarter turn at (1, 0).
    return {std::sin(angle), std::cos(angle)};
}

void TrackAnimationRotate::Update() {
    // The cast keeps fractions of a turn. With 3 points, position 1 is a third of a turn, about
    // (0.866, -0.5); position 4 lands on the same point, so no wrapping is needed.
    const float turns =
        DataAssets::Variables::FloatVariable::Read(m_PositionTarget.Get()) / static_cast<float>(m_PointNumber);
    m_PointOnCircle = GetPointOnCircle(turns);
    if (animator) {
        animator->SetFloat(m_FloatX, m_PointOnCircle.x);
        animator->SetFloat(m_FloatY, m_PointOnCircle.y);
    }
}

}  // namespace Quorvel
