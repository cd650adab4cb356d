#pragma once

#include "engine/audio/scene/AudioListener.h"
#include "framework/managers/QBBehaviourManager.h"

namespace QBGame::Sound {

/// The template's sound layer over the engine's audio sources: it owns the listener and, in this order, the source
/// pool, the clip cache, the fader, the player and the music player. One per edition, under "CoreSystems", made on
/// the first request during start-up. Main thread only.
class AudioManager : public ZADidaz::QBBehaviourManager<AudioManager> {
public:
    static constexpr bool c_PerEdition = true;

    /// The listener's volume follows the settings save's no-sound switch. Muted sounds still play and end.
    static void CheckNoSoundSave();

    Engine::Ref<Engine::AudioListener> Listener() const { return m_Listener; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::AudioListener> m_Listener;
};

}  // namespace QBGame::Sound
