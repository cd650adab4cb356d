#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/object/QBBehaviour.h"

namespace QBGame::Feedbacks {

/// Plays the feedback sequences below it that are named after it, alone or followed by a suffix.
class FeedbacksBaseActivator : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<FeedbacksBaseActivator>& type);

    void PlayFeedbacks(bool mirrored = false, std::optional<std::string> alternative = {},
                       std::function<void()> onEndAnimation = {});

    void SetAnimNameToPlay(std::string name) { m_AnimNameToPlay = std::move(name); }

private:
    std::string m_AnimNameToPlay;
};

}  // namespace QBGame::Feedbacks
