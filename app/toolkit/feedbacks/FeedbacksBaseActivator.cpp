/*
 * Starts the feedback sequences below its object whose names match its own name field, alone or
 * with a suffix.
 */
#include "app/toolkit/feedbacks/FeedbacksBaseActivator.h"

#include "app/toolkit/feedbacks/QBFeedbacks.h"

namespace QBGame::Feedbacks {
namespace {

const Engine::Registered<FeedbacksBaseActivator> c_FeedbacksBaseActivatorType;

}  // namespace

void FeedbacksBaseActivator::Describe(Engine::TypeBuilder<FeedbacksBaseActivator>& type) {
    type.Field("m_AnimNameToPlay", &FeedbacksBaseActivator::m_AnimNameToPlay);
}

void FeedbacksBaseActivator::PlayFeedbacks(bool mirrored, std::optional<std::string> alternative,
                                           std::function<void()> onEndAnimation) {
    // "Open" with "_SELECTED" gives "Open" and "Open_SELECTED". Without a suffix both entries are
    // equal, yet a matching sequence still starts once.
    const QBFeedbacks::Names names{m_AnimNameToPlay, m_AnimNameToPlay + alternative.value_or(std::string())};
    QBFeedbacks::PlayMultipleFeedbacks(GetGameObject(), names, 1.0f, mirrored, std::move(onEndAnimation));
}

}  // namespace QBGame::Feedbacks
