#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableEvent.h"

namespace Quorvel {

class SoundEvent;

/// A looping sound event whose play state and one parameter follow bound values. It applies the wanted state every
/// frame; the last applied values keep repeated writes cheap. Disabled, it falls silent but keeps what is wanted, so
/// the sound comes back with it. Main thread only.
class AudioRemote : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AudioRemote>& type);

    ~AudioRemote() override;

    bool IsPlaying() const { return m_IsPlaying; }
    void SetIsPlaying(bool playing);
    float SoundParameterValue() const { return m_SoundParameterValue; }
    /// A negative value is recorded but not sent.
    void SetSoundParameterValue(float value);
    const std::string& SoundParameterName() const { return m_SoundParameterName; }
    /// The new parameter receives the current value.
    void SetSoundParameterName(const std::string& name);
    const std::string& SoundEventName() const { return m_SoundEvent; }
    /// While playing, stops the old event without raising OnStop and plays the new one.
    void SetSoundEventName(const std::string& path);

    const std::shared_ptr<SoundEvent>& Sound() const { return m_Sound; }

    Link::LinkableEvent OnStop;
    bool loop = true;

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply(bool playing);

    std::string m_SoundEvent;
    std::string m_SoundParameterName;
    std::shared_ptr<SoundEvent> m_Sound;
    float m_SoundParameterValue = -1.0f;
    float m_SoundParameterRender = -1.0f;
    bool m_IsPlaying = false;
    bool m_IsPlayingRender = false;
};

}  // namespace Quorvel
