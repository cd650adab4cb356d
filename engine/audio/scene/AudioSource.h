#pragma once

#include <memory>
#include <span>

#include "engine/audio/scene/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

namespace Audio {
class Channel;
}  // namespace Audio

enum class AudioRolloffMode { Logarithmic, Linear };

/// Plays a clip in the scene. It falls silent when it is disabled.
class AudioSource : public Behaviour {
public:
    using FilterEvent = Event<std::span<float>, int>;

    static void Describe(TypeBuilder<AudioSource>& type);

    /// Starts the clip anew from Time(), or resumes it after a pause.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const;

    /// Raised on the mixer thread with every block of the playing clip, before the volume: interleaved samples, which a
    /// handler may change, and the number of channels.
    FilterEvent& OnFilterRead() { return *m_OnFilterRead; }

    Ref<AudioClip> Clip() const { return m_Clip; }
    /// Another clip stops the one that plays.
    void SetClip(AudioClip* clip);

    /// Seconds into the clip; 0 once it has ended. Set while stopped, it is where the next play starts.
    float Time() const;
    void SetTime(float seconds);

    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool play) { m_PlayOnAwake = play; }
    /// Takes effect at the next play.
    bool IgnoreListenerVolume() const { return m_IgnoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore) { m_IgnoreListenerVolume = ignore; }

    /// How much the object's place matters: 0 (at first) not at all, 1 fully.
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend);
    /// Whether a positioned sound is also heard from its side, besides fading with distance.
    bool Spatialize() const { return m_Spatialize; }
    void SetSpatialize(bool spatialize) { m_Spatialize = spatialize; }
    AudioRolloffMode RolloffMode() const { return m_RolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { m_RolloffMode = mode; }

    /// Only kept: the mixer never drops a channel, and movement does not bend the pitch.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority) { m_Priority = priority; }
    float DopplerLevel() const { return m_DopplerLevel; }
    void SetDopplerLevel(float level) { m_DopplerLevel = level; }

protected:
    void OnEnable() override;
    void LateUpdate() override { ApplyToChannel(); }
    void OnDisable() override { Stop(); }

private:
    bool HasChannel() const;
    void ApplyToChannel();
    float Attenuation(float distance) const;

    Ref<AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnAwake = true;
    bool m_IgnoreListenerVolume = false;
    float m_SpatialBlend = 0.0f;
    bool m_Spatialize = false;
    AudioRolloffMode m_RolloffMode = AudioRolloffMode::Logarithmic;
    float m_MinDistance = 1.0f;
    float m_MaxDistance = 500.0f;
    int m_Priority = 128;
    float m_DopplerLevel = 1.0f;

    float m_StartTime = 0.0f;
    std::shared_ptr<Audio::Channel> m_Channel;
    std::shared_ptr<FilterEvent> m_OnFilterRead = std::make_shared<FilterEvent>();
};

}  // namespace Engine
