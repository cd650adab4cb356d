#pragma once

#include "engine/audio/scene/AudioClip.h"
#include "engine/audio/scene/AudioSource.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz::Sound {

/// Copies the state of the audio source beside it into fields every frame, for inspection. Main thread only.
class AudioSourceInfoScript : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<AudioSourceInfoScript>& type);

    virtual void Init();
    virtual void UpdateInfos();

    Engine::AudioClip* AudioClip() const { return m_AudioClip.Get(); }
    float Time() const { return m_Time; }
    float Length() const { return m_Length; }
    bool IsPlaying() const { return m_IsPlaying; }
    bool IgnoreListenerVolume() const { return m_IgnoreListenerVolume; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::AudioClip> m_AudioClip;
    float m_Time = 0.0f;
    float m_Length = 0.0f;
    bool m_IsPlaying = false;
    bool m_IgnoreListenerVolume = false;
    Engine::Ref<Engine::AudioSource> m_Source;
};

}  // namespace ZADidaz::Sound
