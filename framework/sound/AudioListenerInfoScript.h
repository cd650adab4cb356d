#pragma once

#include "engine/audio/scene/AudioListener.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz::Sound {

/// Copies the state of the audio listener beside it, and the global listener volume and pause, into fields every
/// frame, for inspection. Main thread only.
class AudioListenerInfoScript : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<AudioListenerInfoScript>& type);

    virtual void Init();
    virtual void UpdateInfos();

    float Volume() const { return m_Volume; }
    bool Pause() const { return m_Pause; }
    Engine::AudioVelocityUpdateMode VelocityUpdateMode() const { return m_VelocityUpdateMode; }

protected:
    void Start() override;
    void Update() override;

private:
    float m_Volume = 0.0f;
    bool m_Pause = false;
    Engine::AudioVelocityUpdateMode m_VelocityUpdateMode = Engine::AudioVelocityUpdateMode::Auto;
    Engine::Ref<Engine::AudioListener> m_Listener;
};

}  // namespace ZADidaz::Sound
