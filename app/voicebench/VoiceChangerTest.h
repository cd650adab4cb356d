#pragma once

#include <vector>

#include "engine/audio/scene/AudioClip.h"
#include "engine/audio/scene/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace QBGame::Gameplay {

/// A developer's bench for the voice changer: passes the clip's first channel through it with a pitch and a formant
/// factor and plays the result, on every channel, as a new clip "Test". Nothing of the app makes one. Main thread only.
class VoiceChangerTest : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<VoiceChangerTest>& type);

    void PlaySound();
    void ReplaySound();
    void PlayPitchedSound();

    /// The samples of the last run, processed.
    const std::vector<float>& AudioData() const { return m_AudioData; }

private:
    void Play(const std::vector<float>& data);

    Engine::Ref<Engine::AudioSource> m_Source;
    Engine::Ref<Engine::AudioClip> m_Clip;
    float m_Pitch = 1.0f;
    float m_Formant = 1.0f;
    std::vector<float> m_AudioData;
};

}  // namespace QBGame::Gameplay
