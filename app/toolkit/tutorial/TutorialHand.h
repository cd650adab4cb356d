#pragma once

#include <functional>

#include "framework/object/QBBehaviour.h"

namespace QBGame::UI::Tutorial {

/// The hand of the input guide: squashed vertically to show a press, stretched back to show a release, in 0.25 s of
/// game time.
class TutorialHand : public ZADidaz::QBBehaviour {
public:
    static constexpr float m_ClickDownScale = 0.85f;
    static constexpr float c_PressDuration = 0.25f;

    static void Describe(Engine::TypeBuilder<TutorialHand>& type);

    void PlayClickDownAnim(std::function<void()> done = {});
    void PlayClickUpAnim(std::function<void()> done = {});
    /// Leaves the hand pressed.
    void StopCurrentAnim();
    /// 0 released, 1 pressed.
    void UpdateScaleRatio(float t);

    /// The press as a routine that the guide runs in its own.
    Engine::Routine ClickAnim(float duration = c_PressDuration, bool reverse = false, std::function<void()> done = {});

private:
    Engine::Ref<Engine::Transform> m_ScaledTransform;
    Engine::RoutineHandle m_CurrentAnim;
};

}  // namespace QBGame::UI::Tutorial
