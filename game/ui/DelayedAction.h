#pragma once

#include <functional>

#include "game/binding/variables/Families.h"

namespace Quorvel {

/// Runs an action once a delay has passed, for objects that are not components: the owner calls `UpdateTimer` at
/// each frame. With a condition, the action waits for nothing more once the time is up: a false condition then leaves
/// the timer elapsed and the action unrun until `DoAfterDelay` starts it again. Main thread only.
class DelayedAction {
public:
    /// The delay is read, in seconds, from the variable at each update.
    explicit DelayedAction(Engine::Ref<DataAssets::Variables::FloatVariable> delayVariable)
        : m_DelayVariable(std::move(delayVariable)) {}

    void DoAfterDelay(std::function<void()> action, std::function<bool()> condition = {});
    /// Forgets the action, the condition and the time; the progress keeps its last value.
    void Stop();
    /// The 2024 name of `Stop`.
    void ResetDoAfterDelay() { Stop(); }
    void UpdateTimer();

    bool IsStarted() const { return m_IsStarted; }
    void SetIsStarted(bool started) { m_IsStarted = started; }
    float Progress() const { return m_Progress; }
    void SetProgress(float progress) { m_Progress = progress; }

    bool unscaled = false;

private:
    float Delay() const { return DataAssets::Variables::FloatVariable::Read(m_DelayVariable.Get()); }

    Engine::Ref<DataAssets::Variables::FloatVariable> m_DelayVariable;
    std::function<bool()> m_Condition;
    std::function<void()> m_Action;
    float m_Timer = 0.0f;  // seconds
    bool m_IsStarted = false;
    bool m_ElapsedAtOnce = false;  // a delay of 0 or less has passed at the first update
    float m_Progress = 0.0f;
};

}  // namespace Quorvel
