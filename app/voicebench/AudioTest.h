#pragma once

#include "app/voicebench/EFilterType.h"
#include "engine/audio/scene/AudioClip.h"
#include "engine/audio/scene/AudioSource.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
}

namespace QBGame::Audio {
class ISampleProvider;
}

namespace QBGame::Gameplay {

/// A developer's bench for processing a recorded voice: plays the clip as it is, through a filter, a pitch shifter or
/// as a three-voice robot, on its own source; every result is a new clip "Test". Its operations are meant for the
/// buttons of a test screen, which binds the filtered play itself. Nothing of the app makes one. Main thread only;
/// the processing stalls the frame until the result plays.
class AudioTest : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AudioTest>& type);

    void PlaySoundWithEngine();
    void ReplaySoundWithEngine();
    void PlayEngineSoundWithTonvikAndFilters();
    void PlayEngineSoundWithTonvikAndHighLevelFilters();
    void PlayRobotSound();

protected:
    void Awake() override;

private:
    void PlayWithEngine(Audio::ISampleProvider& sampleProvider);

    Engine::Ref<Engine::Button> m_PlayButton;
    Engine::Ref<Engine::Button> m_FilteredPlayButton;
    Engine::Ref<Engine::AudioSource> m_Source;
    Engine::Ref<Engine::AudioClip> m_Clip;
    EFilterType m_Filter = EFilterType::None;
    float m_Frequency = 8000.0f;
    float m_QualityFactor = 1.0f;
    float m_Gain = 0.0f;
    float m_ShelfSlope = 8000.0f;
    float m_Pitch = 1.0f;
    Engine::Vector2 m_RobotPitchRange{0.5f, 2.0f};
};

}  // namespace QBGame::Gameplay
