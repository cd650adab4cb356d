#include "engine/ui/feedbacks/FeedbackSequence.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/feedbacks/Feedback.h"

namespace Engine {
namespace {

const Registered<FeedbackSequence> c_FeedbackSequenceType;

}  // namespace

void FeedbackSequence::Describe(TypeBuilder<FeedbackSequence>& type) {
    type.Field("feedbacks", &FeedbackSequence::m_Feedbacks);
    type.Field("direction", &FeedbackSequence::m_Direction);
    type.Method("Play",
                [](FeedbackSequence& sequence) { sequence.PlayFeedbacks(sequence.GetTransform()->Position(), 1.0f); });
}

std::vector<Ref<Feedback>> FeedbackSequence::Feedbacks() const {
    if (!m_Feedbacks.empty()) {
        return m_Feedbacks;
    }
    return GetGameObject()->GetComponentsInChildren<Feedback>(true);
}

void FeedbackSequence::PlayFeedbacks(Vector3 position, float intensity, bool forceRevert) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    StopFeedbacks();
    const bool reverted = (m_Direction == FeedbackDirection::BottomToTop) != forceRevert;
    m_Play = StartRoutine(PlayFeedbacksInternal(position, intensity, reverted));
}

void FeedbackSequence::Revert() {
    if (!m_IsPlaying) {
        return;
    }
    m_Reverted = !m_Reverted;
    for (const Ref<Feedback>& feedback : m_Running) {
        if (feedback && feedback->IsPlaying()) {
            feedback->Reverse();
        }
    }
}

void FeedbackSequence::StopFeedbacks() {
    m_Play.Stop();
    for (const Ref<Feedback>& feedback : Feedbacks()) {
        if (feedback) {
            feedback->Stop();
        }
    }
    m_IsPlaying = false;
}

Routine FeedbackSequence::PlayFeedbacksInternal(Vector3 position, float intensity, bool reverted) {
    m_Running = Feedbacks();
    m_IsPlaying = true;
    m_Reverted = reverted;
    for (const Ref<Feedback>& feedback : m_Running) {
        if (feedback && feedback->IsActiveAndEnabled()) {
            feedback->Play(position, intensity, reverted);
        }
    }
    co_await Until([this] { return !AnyPlaying(); });
    // The flag outlasts the feedbacks by a frame.
    co_await NextFrame();
    m_IsPlaying = false;
}

bool FeedbackSequence::AnyPlaying() const {
    for (const Ref<Feedback>& feedback : m_Running) {
        if (feedback && feedback->IsPlaying()) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
