#pragma once

#include <functional>

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Slides its object along X by a distance from where it stood at the play, on the unscaled clock, after an optional
/// delay of scaled time. A new delayed play replaces a pending one.
class UI_TutoAnimator : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<UI_TutoAnimator>& type);

    UI_TutoAnimator();

    void Play(float moveX, float delay = 0.0f, std::function<void()> onEnd = {});
    /// Again, with the distance and start of the last play.
    void PlayAgain(float delay = 0.0f);

    bool IsAnimationPlaying() const { return m_IsPlaying; }

protected:
    void Update() override;

private:
    Engine::Routine StartAfter(float delay);
    void Begin();
    void Place(float t);

    float m_Duration = 1.0f;
    Engine::AnimationCurve m_AnchoredPosXCurve;
    bool m_IsPlaying = false;
    float m_Timer = 0.0f;
    Engine::Vector3 m_StartAnchoredPos{0.0f};
    float m_MoveX = 100.0f;
    std::function<void()> m_OnEnd;
    Engine::RoutineHandle m_DelayRoutine;
};

}  // namespace QBGame
