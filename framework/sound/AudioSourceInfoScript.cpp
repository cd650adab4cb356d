/*
 * Looks up the audio source on its own game object once at start, then takes a fresh snapshot of
 * it in each update.
 */
#include "framework/sound/AudioSourceInfoScript.h"

namespace ZADidaz::Sound {
namespace {

const Engine::Registered<AudioSourceInfoScript> c_AudioSourceInfoScriptType;

}  // namespace

void AudioSourceInfoScript::Describe(Engine::TypeBuilder<AudioSourceInfoScript>&) {}

void AudioSourceInfoScript::Start() {
    QBBehaviour::Start();
    Init();
}

void AudioSourceInfoScript::Update() {
    QBBehaviour::Update();
    UpdateInfos();
}

void AudioSourceInfoScript::Init() {
    m_Source = GetGameObject()->GetComponent<Engine::AudioSource>();
}

void AudioSourceInfoScript::UpdateInfos() {
    if (!m_Source) {
        return;
    }
    m_AudioClip = m_Source->Clip();
    m_Time = m_Source->Time();
    m_IsPlaying = m_Source->IsPlaying();
    m_IgnoreListenerVolume = m_Source->IgnoreListenerVolume();
    // While the source has no clip, the length keeps the value of the last clip seen.
    if (m_AudioClip) {
        m_Length = m_AudioClip->Length();
    }
}

}  // namespace ZADidaz::Sound
