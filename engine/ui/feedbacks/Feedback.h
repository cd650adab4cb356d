#pragma once

#include "engine/core/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// When and how strongly a feedback plays.
struct FeedbackTiming {
    static void Describe(TypeBuilder<FeedbackTiming>& type);

    float InitialDelay = 0.0f;       // unscaled seconds before it starts
    bool ConstantIntensity = false;  // ignore the intensity of the play
};

/// One effect of a feedback sequence: a punch, a flash, a sound. A subclass does its work in `CustomPlayFeedback`
/// and, if it animates, in `Animate`; it counts as playing for its delay and its duration, on the unscaled clock.
class Feedback : public Behaviour {
public:
    static void Describe(TypeBuilder<Feedback>& type);

    /// Starts it; the sequence calls this. A reverted play animates from its end to its start.
    void Play(Vector3 position, float intensity, bool reverted = false);
    /// Turns a running play round, from where it is.
    void Reverse();
    void Stop();
    bool IsPlaying() const { return m_Elapsed >= 0.0f; }

    virtual float FeedbackDuration() const { return m_Duration; }
    virtual void SetFeedbackDuration(float seconds) { m_Duration = seconds; }

    const FeedbackTiming& Timing() const { return m_Timing; }
    FeedbackTiming& Timing() { return m_Timing; }

protected:
    /// At the end of the delay, with the intensity of the play.
    virtual void CustomPlayFeedback(Vector3 position, float intensity) = 0;
    /// Every frame while it plays, with its position from 0 to 1 (from 1 to 0 when reverted); the end value once at
    /// the end.
    virtual void Animate(float /*progress*/) {}
    /// The intensity that the play asked for, or 1 with a constant intensity.
    float PlayedIntensity() const { return m_Timing.ConstantIntensity ? 1.0f : m_Intensity; }

    void Update() override;

private:
    FeedbackTiming m_Timing;
    float m_Duration = 0.2f;
    float m_Elapsed = -1.0f;  // negative: not playing; counts the delay first
    bool m_Started = false;
    bool m_Reverted = false;
    Vector3 m_Position{0.0f};
    float m_Intensity = 1.0f;
};

}  // namespace Engine
