#pragma once

#include <memory>

#include "engine/audio/lipsync/LipSync.h"
#include "engine/audio/lipsync/LipSyncInput.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

class Sound;
class Microphone;

/// Hands the spectrum of a sound, or of the player's microphone, to an avatar's lip-sync input as a block of one
/// channel. The avatar views hold one; in the 2024 edition the avatar manager gives it the avatar's index, and the
/// microphones assigned through the 2024 manager take turns, one a frame. Main thread only.
class MicrophoneAssign : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MicrophoneAssign>& type);

    void sendSpectrumDatas(Microphone& microphone);
    void ResetAudioSource();

    /// The sound whose spectrum moves the lips: a sound event or file in 2025, a sound file in 2024.
    std::shared_ptr<Sound> SoundFmod;

    Engine::Ref<Engine::LipSyncInput> uLipsAudioSource;
    Engine::Ref<Engine::LipSync> lipSync;
    int MicrophoneId = 0;
    bool hasMicAssigned = false;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace Quorvel
