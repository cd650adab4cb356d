/*
 * Looks up the listener once at the start, then copies its state into plain fields on every
 * update.
 */
#include "framework/sound/AudioListenerInfoScript.h"

namespace ZADidaz::Sound {
namespace {

const Engine::Registered<AudioListenerInfoScript> c_AudioListenerInfoScriptType;

}  // namespace

void AudioListenerInfoScript::Describe(Engine::TypeBuilder<AudioListenerInfoScript>&) {}

void AudioListenerInfoScript::Start() {
    QBBehaviour::Start();
    Init();
}

void AudioListenerInfoScript::Update() {
    QBBehaviour::Update();
    UpdateInfos();
}

void AudioListenerInfoScript::Init() {
    m_Listener = GetGameObject()->GetComponent<Engine::AudioListener>();
}

void AudioListenerInfoScript::UpdateInfos() {
    m_Volume = Engine::AudioListener::Volume();
    m_Pause = Engine::AudioListener::Pause();
    // Volume and pause are static and need no listener; without one, the velocity mode keeps its
    // last value.
    if (m_Listener) {
        m_VelocityUpdateMode = m_Listener->VelocityUpdateMode();
    }
}

}  // namespace ZADidaz::Sound
