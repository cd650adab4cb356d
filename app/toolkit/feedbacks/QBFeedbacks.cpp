/*
 * Starts feedback sequences by object name as a group and tells the caller when the last one has
 * finished. PlayMultipleFeedbacks filters the sequences under a root, subscribes to the completion
 * of those that may play and starts them. The inherited sequence then runs, while Update watches
 * its feedbacks and raises OnTotalComplete once none is playing. That event counts the group down
 * and, at zero, runs the end callback.
 */
#include "app/toolkit/feedbacks/QBFeedbacks.h"

#include <algorithm>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/feedbacks/Feedback.h"

namespace QBGame::Feedbacks {
namespace {

const Engine::Registered<QBFeedbacks> c_QBFeedbacksType;

// Shared by the completion listeners of one call, so it lives until the last of them is dropped.
struct FeedbackGroup {
    int waitingAnimCount = 0;
    QBFeedbacks::EndAction onEnd;
};

}  // namespace

void QBFeedbacks::Describe(Engine::TypeBuilder<QBFeedbacks>& type) {
    type.Field("OnTotalComplete", &QBFeedbacks::OnTotalComplete);
    type.Field("m_StartFeedbackWhenInactive", &QBFeedbacks::m_StartFeedbackWhenInactive);
    type.Method("PlayFeedbacks", [](QBFeedbacks& feedbacks) { feedbacks.PlayFeedbacks(1.0f); });
}

std::vector<Engine::Ref<QBFeedbacks>> QBFeedbacks::PlayFeedbacks(Engine::GameObject* root,
                                                                 const std::string& feedbackNameToPlay, float intensity,
                                                                 bool mirrored, EndAction onEndFeedbacks) {
    return PlayMultipleFeedbacks(root, Names{feedbackNameToPlay}, intensity, mirrored, std::move(onEndFeedbacks));
}

std::vector<Engine::Ref<QBFeedbacks>> QBFeedbacks::PlayMultipleFeedbacks(Engine::GameObject* root,
                                                                         std::optional<Names> names, float intensity,
                                                                         bool mirrored, EndAction onEndFeedbacks) {
    std::vector<Engine::Ref<QBFeedbacks>> started;
    if (root == nullptr) {
        // The callback runs even without a root, so that a caller waiting for it is not left
        // hanging.
        if (onEndFeedbacks) {
            onEndFeedbacks();
        }
        return started;
    }
    const Names wanted = names.value_or(Names{std::string()});
    const auto group = std::make_shared<FeedbackGroup>();
    group->onEnd = std::move(onEndFeedbacks);
    const Engine::FeedbackDirection direction =
        mirrored ? Engine::FeedbackDirection::BottomToTop : Engine::FeedbackDirection::TopToBottom;
    for (const Engine::Ref<QBFeedbacks>& sequence : root->GetComponentsInChildren<QBFeedbacks>(true)) {
        const std::string& name = sequence->GetGameObject()->Name();
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end()) {
            continue;
        }
        if (!sequence->GetGameObject()->ActiveInHierarchy() && !sequence->m_StartFeedbackWhenInactive) {
            continue;
        }
        // The listener removes itself, so that a later play of the sequence does not report to this group.
        const auto id = std::make_shared<Engine::SubscriptionId>();
        *id = sequence->OnTotalComplete.Subscribe(nullptr, [group, id, target = sequence] {
            if (target) {
                // The id is shared because Subscribe returns it only after this lambda has been
                // built.
                target->OnTotalComplete.Unsubscribe(*id);
            }
            if (--group->waitingAnimCount <= 0 && group->onEnd) {
                group->onEnd();
            }
        });
        // Counted before the start. With three sequences the count goes up to 3, and the third
        // completion brings it to 0.
        ++group->waitingAnimCount;
        // Reverts when the sequence's own direction is not the wanted one: mirrored asks for
        // BottomToTop, so a TopToBottom sequence is reverted and a BottomToTop one plays as it is.
        sequence->PlayFeedbacks(intensity, sequence->Direction() != direction);
        started.push_back(sequence);
    }
    if (started.empty() && group->onEnd) {
        group->onEnd();
    }
    return started;
}

void QBFeedbacks::PlayFeedbacks(float intensity, bool forceRevert) {
    if (!GetGameObject()->ActiveInHierarchy() && !m_StartFeedbackWhenInactive) {
        return;
    }
    if (!IsRunning()) {
        FeedbackSequence::PlayFeedbacks(GetTransform()->Position(), intensity, forceRevert);
    } else if (forceRevert) {
        Revert();
    }
}

bool QBFeedbacks::IsRunning() const {
    const std::vector<Engine::Ref<Engine::Feedback>> feedbacks = Feedbacks();
    return std::any_of(feedbacks.begin(), feedbacks.end(),
                       [](const auto& feedback) { return feedback && feedback->IsPlaying(); });
}

Engine::Routine QBFeedbacks::PlayFeedbacksInternal(Engine::Vector3 position, float intensity, bool reverted) {
    // Arms the completion check in Update for this play.
    m_IsRealPlaying = true;
    co_await FeedbackSequence::PlayFeedbacksInternal(position, intensity, reverted);
}

void QBFeedbacks::Update() {
    FeedbackSequence::Update();
    if (m_IsRealPlaying && IsPlaying() && !IsRunning()) {
        // Cleared before the event, so that a play is reported once and a listener that starts the
        // sequence again does not lose the flag of the new play.
        m_IsRealPlaying = false;
        OnTotalComplete.Raise();
    }
}

}  // namespace QBGame::Feedbacks
