#pragma once

#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Feedback;

enum class FeedbackDirection { TopToBottom, BottomToTop };

/// Plays its feedbacks together, each after its own delay, forwards or reverted. Its playing flag is set when a play
/// starts and cleared a frame after its last feedback stopped, so that whoever watches it sees the feedbacks end
/// first. Main thread only.
class FeedbackSequence : public Behaviour {
public:
    static void Describe(TypeBuilder<FeedbackSequence>& type);

    /// `forceRevert` plays against the set direction. A running sequence starts again from its first feedback.
    void PlayFeedbacks(Vector3 position, float intensity, bool forceRevert = false);
    /// Turns a running play round: each feedback goes back the way it came.
    void Revert();
    void StopFeedbacks();

    bool IsPlaying() const { return m_IsPlaying; }
    FeedbackDirection Direction() const { return m_Direction; }
    void SetDirection(FeedbackDirection direction) { m_Direction = direction; }
    /// Without a list of its own, the feedbacks on its object and below, in hierarchy order.
    std::vector<Ref<Feedback>> Feedbacks() const;

protected:
    /// Runs one real play; a subclass that overrides it runs this one too.
    virtual Routine PlayFeedbacksInternal(Vector3 position, float intensity, bool reverted);

private:
    bool AnyPlaying() const;

    std::vector<Ref<Feedback>> m_Feedbacks;
    std::vector<Ref<Feedback>> m_Running;
    FeedbackDirection m_Direction = FeedbackDirection::TopToBottom;
    bool m_IsPlaying = false;
    bool m_Reverted = false;
    RoutineHandle m_Play;
};

}  // namespace Engine
