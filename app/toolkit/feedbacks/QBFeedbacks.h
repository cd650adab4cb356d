#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/BoundEvent.h"
#include "engine/ui/feedbacks/FeedbackSequence.h"

namespace QBGame::Feedbacks {

/// A feedback sequence that reports when a play has really finished, and that can be played by the name of its
/// object as a group with one end callback, as named animations are. Main thread only.
class QBFeedbacks : public Engine::FeedbackSequence {
public:
    using EndAction = std::function<void()>;
    using Names = std::vector<std::string>;

    static void Describe(Engine::TypeBuilder<QBFeedbacks>& type);

    /// Plays every sequence below `root` (itself and inactive objects included) whose object has a listed name and
    /// may play. `onEndFeedbacks` runs when the last of them has completed, on a later frame; at once when none
    /// started. Answers the sequences started.
    static std::vector<Engine::Ref<QBFeedbacks>> PlayFeedbacks(Engine::GameObject* root,
                                                               const std::string& feedbackNameToPlay = {},
                                                               float intensity = 1.0f, bool mirrored = false,
                                                               EndAction onEndFeedbacks = {});
    static std::vector<Engine::Ref<QBFeedbacks>> PlayMultipleFeedbacks(Engine::GameObject* root,
                                                                       std::optional<Names> names = {},
                                                                       float intensity = 1.0f, bool mirrored = false,
                                                                       EndAction onEndFeedbacks = {});

    /// A running sequence is not started again; with `forceRevert` it is turned round.
    void PlayFeedbacks(float intensity, bool forceRevert = false);
    bool IsRunning() const;
    bool StartFeedbackWhenInactive() const { return m_StartFeedbackWhenInactive; }

    Engine::BoundEvent<> OnTotalComplete;

protected:
    Engine::Routine PlayFeedbacksInternal(Engine::Vector3 position, float intensity, bool reverted) override;
    void Update() override;

private:
    bool m_IsRealPlaying = false;
    bool m_StartFeedbackWhenInactive = false;
};

}  // namespace QBGame::Feedbacks
