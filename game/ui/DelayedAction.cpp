#include "game/ui/DelayedAction.h"

#include "engine/core/time/Time.h"

namespace Quorvel {

void DelayedAction::DoAfterDelay(std::function<void()> action, std::function<bool()> condition) {
    m_Timer = 0.0f;
    m_IsStarted = true;
    m_ElapsedAtOnce = false;
    m_Condition = std::move(condition);
    m_Action = std::move(action);
}

void DelayedAction::Stop() {
    m_Condition = nullptr;
    m_Action = nullptr;
    m_Timer = 0.0f;
    m_IsStarted = false;
    m_ElapsedAtOnce = false;
}

void DelayedAction::UpdateTimer() {
    const float delay = Delay();
    if (!m_IsStarted || m_ElapsedAtOnce) {
        return;
    }
    if (delay <= 0.0f) {
        // No delay: the first update is the end of it. A timer compared with it would look elapsed before it ran.
        m_Progress = 1.0f;
        m_ElapsedAtOnce = true;
    } else {
        if (m_Timer >= delay) {
            return;
        }
        m_Timer += unscaled ? Engine::Time::UnscaledDelta() : Engine::Time::Delta();
        m_Progress = m_Timer / delay;
        if (m_Progress < 1.0f) {
            return;
        }
    }
    if (m_Condition && !m_Condition()) {
        // Stays elapsed and started, and is not tried again.
        return;
    }
    const std::function<void()> action = std::move(m_Action);
    if (action) {
        action();
    }
    Stop();
}

}  // namespace Quorvel
