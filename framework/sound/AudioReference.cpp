#include "framework/sound/AudioReference.h"

#include "framework/sound/AudioElement.h"
#include "framework/sound/SoundManager.h"

namespace ZADidaz::Sound {

AudioReference::AudioReference() {
    FetchManager();
}

AudioReference::AudioReference(std::string clipPath, float volume, bool recorded)
    : m_ClipPath(std::move(clipPath)), m_Recorded(recorded), m_Volume(volume) {
    FetchManager();
}

void AudioReference::FetchManager() {
    // The singleton tables hold the instance; asking for it makes and initialises the manager on first use.
    SoundManager::Instance();
}

SoundManager& AudioReference::Manager() {
    return *SoundManager::Instance();
}

void AudioReference::InitializeAudioElement(AudioElement& audioElement) {
    if (Engine::AudioSource* source = audioElement.Source()) {
        source->SetDopplerLevel(0.0f);
    }
}

Engine::Ref<Engine::AudioClip> AudioReference::LoadClip() {
    return Manager().LoadClip(m_ClipPath);
}

}  // namespace ZADidaz::Sound
