#pragma once

#include <string>

#include "app/template/bootstrap/EBundle.h"
#include "engine/ui/feedbacks/Feedback.h"

namespace QBGame::Feedbacks {

/// A feedback that plays a sound of the template's sound player at a random volume. It lasts as long as the sound.
class QBFeedbackPlaySound : public Engine::Feedback {
public:
    static void Describe(Engine::TypeBuilder<QBFeedbackPlaySound>& type);

    /// The volume is random between the two bounds, times the intensity unless the timing keeps it constant.
    void CustomPlayFeedback(Engine::Vector3 position, float feedbacksIntensity) override;

    Const::EBundle Bundle = Const::EBundle::Common;
    std::string SoundPath;
    float MinVolume = 1.0f;
    float MaxVolume = 1.0f;
    bool Loop = false;
    Engine::Ref<Engine::Transform> SoundTarget;
    float LastVolume() const { return m_LastVolume; }

private:
    float m_LastVolume = 0.0f;
};

}  // namespace QBGame::Feedbacks
