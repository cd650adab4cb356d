/*
 * Builds the sound layer when the manager awakes: a child object with the listener, then the sound
 * components in one container, all for the manager's edition, and last the listener volume from
 * the saved switch.
 */
#include "app/template/sound/AudioManager.h"

#include "app/template/host/TemplateHost.h"
#include "app/template/sound/AudioClipProvider.h"
#include "app/template/sound/AudioFader.h"
#include "app/template/sound/AudioPlayer.h"
#include "app/template/sound/AudioSourceProvider.h"
#include "app/template/sound/MusicPlayer.h"

namespace QBGame::Sound {
namespace {

const Engine::Registered<AudioManager> c_AudioManagerType;

}  // namespace

void AudioManager::CheckNoSoundSave() {
    Engine::AudioListener::SetVolume(Host::NoSound() ? 0.0f : 1.0f);
}

void AudioManager::Awake() {
    ZADidaz::QBBehaviourManager<AudioManager>::Awake();
    // The base Awake can leave this object dead; nothing may be built on it then.
    if (!IsAlive()) {
        return;
    }
    const Engine::Ref<Engine::GameObject> listener = Engine::GameObject::Create("AudioListener", GetTransform());
    listener->GetTransform()->SetLocalPosition({});
    m_Listener = listener->AddComponent<Engine::AudioListener>();

    ZADidaz::QBObject& container = ComponentContainer();
    const Engine::Edition edition = GetEdition();
    // The pool and the fader must come before AudioPlayer, whose Initialize looks both up among
    // its siblings.
    container.AddQBComponent<AudioSourceProvider>(true, edition)->Setup(GetGameObject());
    container.AddQBComponent<AudioClipProvider>(true, edition);
    container.AddQBComponent<AudioFader>(true, edition);
    container.AddQBComponent<AudioPlayer>(true, edition);
    container.AddQBComponent<MusicPlayer>(true, edition);
    CheckNoSoundSave();
}

}  // namespace QBGame::Sound
