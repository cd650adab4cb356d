/*
 * Runs one effect from Play through its delay and its animation to Stop, with m_Elapsed as the
 * clock and a negative value for idle. Without a delay the effect starts inside Play; otherwise
 * Update starts it.
 */
#include "engine/ui/feedbacks/Feedback.h"

#include <algorithm>

#include "engine/core/time/Time.h"

namespace Engine {

void FeedbackTiming::Describe(TypeBuilder<FeedbackTiming>& type) {
    type.Field("initialDelay", &FeedbackTiming::InitialDelay);
    type.Field("constantIntensity", &FeedbackTiming::ConstantIntensity);
}

void Feedback::Describe(TypeBuilder<Feedback>& type) {
    type.Field("timing", &Feedback::m_Timing);
    type.Field("duration", &Feedback::m_Duration);
}

void Feedback::Play(Vector3 position, float intensity, bool reverted) {
    m_Reverted = reverted;
    m_Position = position;
    m_Intensity = intensity;
    m_Elapsed = 0.0f;
    m_Started = false;
    if (m_Timing.InitialDelay <= 0.0f) {
        m_Started = true;
        CustomPlayFeedback(m_Position, intensity);
        Animate(m_Reverted ? 1.0f : 0.0f);
    }
}

void Feedback::Stop() {
    if (IsPlaying()) {
        // Cleared first, so the effect already counts as finished during its last Animate. Stopped
        // within the delay, it animates nothing.
        m_Elapsed = -1.0f;
        if (m_Started) {
            Animate(m_Reverted ? 0.0f : 1.0f);
        }
    }
}

void Feedback::Update() {
    if (!IsPlaying()) {
        return;
    }
    m_Elapsed += Time::UnscaledDelta();
    if (!m_Started) {
        if (m_Elapsed < m_Timing.InitialDelay) {
            return;
        }
        m_Started = true;
        // The overshoot carries over: a delay of 0.5 noticed at 0.52 starts the animation at 0.02.
        m_Elapsed -= m_Timing.InitialDelay;
        CustomPlayFeedback(m_Position, m_Intensity);
    }
    const float duration = FeedbackDuration();
    if (m_Elapsed >= duration) {
        Stop();
        return;
    }
    const float progress = std::clamp(m_Elapsed / std::max(duration, 1e-4f), 0.0f, 1.0f);
    Animate(m_Reverted ? 1.0f - progress : progress);
}

void Feedback::Reverse() {
    if (!IsPlaying()) {
        return;
    }
    m_Reverted = !m_Reverted;
    if (m_Started) {
        // Mirrors the time so that nothing jumps: 0.05 of 0.2 becomes 0.15, and 1 - 0.75 is still
        // 0.25.
        m_Elapsed = std::max(FeedbackDuration() - m_Elapsed, 0.0f);
    }
}

}  // namespace Engine
