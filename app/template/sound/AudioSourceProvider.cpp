#include "app/template/sound/AudioSourceProvider.h"

namespace QBGame::Sound {

Engine::Ref<Engine::AudioSource> AudioSourceProvider::GetAudioSource() {
    // A source destroyed with its scene is dropped here rather than handed out.
    while (!m_Recycled.empty()) {
        const Engine::Ref<Engine::AudioSource> source = m_Recycled.back();
        m_Recycled.pop_back();
        if (source) {
            source->GetGameObject()->SetActive(true);
            return source;
        }
    }
    return CreateAudioSource();
}

void AudioSourceProvider::Recycle(Engine::AudioSource* audioSource) {
    if (audioSource == nullptr) {
        return;
    }
    audioSource->SetSpatialize(false);
    audioSource->SetSpatialBlend(0.0f);
    audioSource->GetTransform()->SetLocalPosition({});
    audioSource->SetVolume(1.0f);
    audioSource->GetGameObject()->SetActive(false);
    m_Recycled.emplace_back(audioSource);
}

Engine::Ref<Engine::AudioSource> AudioSourceProvider::CreateAudioSource() {
    const Engine::Ref<Engine::GameObject> object =
        Engine::GameObject::Create("AudioSource", m_Parent ? m_Parent->GetTransform() : nullptr);
    const Engine::Ref<Engine::AudioSource> source = object->AddComponent<Engine::AudioSource>();
    // A reactivated source must not replay its former clip on its own.
    source->SetPlayOnAwake(false);
    return source;
}

}  // namespace QBGame::Sound
