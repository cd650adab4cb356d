/*
 * Plays a clip through one mixer channel and keeps that channel in step with the component's
 * settings and place. Play() starts the channel paused, sets it up and only then lets it run;
 * Stop() drops it. The setters store their value first, so it outlives the channel, and
 * ApplyToChannel() carries the stored values over, at the latest in the next LateUpdate(). While
 * no channel is live, m_StartTime holds the position instead.
 */
#include "engine/audio/scene/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/scene/AudioListener.h"
#include "engine/core/log/Log.h"

namespace Engine {
namespace {

const Registered<AudioSource> c_AudioSourceType;

class FilterReadDsp : public Audio::Dsp {
public:
    explicit FilterReadDsp(std::shared_ptr<AudioSource::FilterEvent> event) : m_Event(std::move(event)) {}

    void Process(std::span<float> samples) override {
        Log::Guarded([&] { m_Event->Raise(samples, Audio::c_MixChannels); });
    }

private:
    // Shared with the source, so the event stays alive for as long as the mixer holds this DSP.
    std::shared_ptr<AudioSource::FilterEvent> m_Event;
};

}  // namespace

// Properties go through their setters, so volume and spatialBlend read from content are clamped to
// 0 to 1; fields are written as they are.
void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::m_Clip);
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    type.Field("loop", &AudioSource::m_Loop);
    type.Field("mute", &AudioSource::m_Mute);
    type.Field("playOnAwake", &AudioSource::m_PlayOnAwake);
    type.Field("ignoreListenerVolume", &AudioSource::m_IgnoreListenerVolume);
    type.Property("spatialBlend", &AudioSource::SpatialBlend, &AudioSource::SetSpatialBlend);
    type.Field("spatialize", &AudioSource::m_Spatialize);
    type.Field("rolloffMode", &AudioSource::m_RolloffMode);
    type.Field("minDistance", &AudioSource::m_MinDistance);
    type.Field("maxDistance", &AudioSource::m_MaxDistance);
    type.Field("priority", &AudioSource::m_Priority);
    type.Field("dopplerLevel", &AudioSource::m_DopplerLevel);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
    type.Method("Pause", &AudioSource::Pause);
    type.Method("UnPause", &AudioSource::UnPause);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource.Play() failed - the source is disabled", this);
        return;
    }
    if (HasChannel() && m_Channel->Paused()) {
        UnPause();
        return;
    }
    // Stop() sets m_StartTime to 0, so the chosen start is saved first.
    const float startTime = m_StartTime;
    Stop();
    if (!m_Clip) {
        return;
    }
    // Started paused, so that no block is mixed before the filter, position, volume and pan are in
    // place.
    m_Channel = Audio::MainMixer().Play(m_Clip->GetSound(), AudioListener::Group(m_IgnoreListenerVolume), true);
    if (!m_Channel) {
        Log::Error("AudioSource.Play() failed - the clip cannot be loaded", m_Clip);
        return;
    }
    m_Channel->AddDsp(Audio::MixNode::c_Tail, std::make_shared<FilterReadDsp>(m_OnFilterRead));
    // With a live channel this moves the channel and leaves m_StartTime at 0, so Time() gives 0
    // once the clip has ended.
    SetTime(startTime);
    ApplyToChannel();
    m_Channel->SetPaused(false);
}

void AudioSource::Stop() {
    m_StartTime = 0.0f;
    if (m_Channel) {
        // Held, so that no filter handler is still running when the caller goes on to destroy its owner.
        const auto hold = Audio::MainMixer().Hold();
        std::exchange(m_Channel, nullptr)->Stop();
    }
}

void AudioSource::Pause() {
    if (HasChannel()) {
        m_Channel->SetPaused(true);
    }
}

void AudioSource::UnPause() {
    if (HasChannel()) {
        m_Channel->SetPaused(false);
    }
}

bool AudioSource::IsPlaying() const {
    return HasChannel() && !m_Channel->Paused();
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip != m_Clip.Get()) {
        Stop();
        m_Clip = clip;
    }
}

float AudioSource::Time() const {
    if (!HasChannel()) {
        return m_StartTime;
    }
    return static_cast<float>(m_Channel->Position()) / static_cast<float>(m_Channel->CurrentSound()->Rate());
}

void AudioSource::SetTime(float seconds) {
    // Written as a comparison so that NaN becomes 0 as well as negative values.
    seconds = seconds > 0.0f ? seconds : 0.0f;
    m_StartTime = HasChannel() ? 0.0f : seconds;
    if (HasChannel()) {
        const Audio::Sound& sound = *m_Channel->CurrentSound();
        // Computed in double, as a float cannot hold every frame number of a long clip. A time
        // past the end lands on the last frame: 2 s at 48000 Hz in a clip of 72000 frames gives
        // 71999, not 96000.
        const double frame = std::min(double{seconds} * sound.Rate(), static_cast<double>(sound.Frames() - 1));
        m_Channel->SetPosition(static_cast<std::uint32_t>(frame));
    }
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyToChannel();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    ApplyToChannel();
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    ApplyToChannel();
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    ApplyToChannel();
}

void AudioSource::SetSpatialBlend(float blend) {
    m_SpatialBlend = std::clamp(blend, 0.0f, 1.0f);
}

// Runs at every enabling, not just the first. As disabling stops the source, the clip then starts
// over instead of resuming.
void AudioSource::OnEnable() {
    if (m_PlayOnAwake && m_Clip) {
        Play();
    }
}

// m_Channel stays set after its clip has run out, so the pointer alone proves nothing. A paused
// channel still counts as live, which is what lets Play() resume it.
bool AudioSource::HasChannel() const {
    return m_Channel && m_Channel->IsPlaying();
}

void AudioSource::ApplyToChannel() {
    if (!HasChannel()) {
        return;
    }
    const AudioListener::Bearing bearing = AudioListener::BearingOf(GetTransform()->Position());
    // The blend moves between full level and the faded one: volume 0.8, attenuation 0.25 and blend
    // 0.5 give 0.8 * 0.625 = 0.5.
    m_Channel->SetVolume(m_Volume * std::lerp(1.0f, Attenuation(bearing.Distance), m_SpatialBlend));
    m_Channel->SetPan(m_Spatialize ? bearing.Pan * m_SpatialBlend : 0.0f);
    m_Channel->SetMute(m_Mute);
    m_Channel->SetLoop(m_Loop);
    m_Channel->SetFrequency(m_Pitch * static_cast<float>(m_Channel->CurrentSound()->Rate()));
}

// Full level up to m_MinDistance, no further fading past m_MaxDistance. With the defaults of 1 and
// 500, the logarithmic mode gives 0.25 at distance 4 and stays at 0.002 from 500 on, while the
// linear mode reaches 0 there.
float AudioSource::Attenuation(float distance) const {
    distance = std::min(distance, m_MaxDistance);
    if (distance <= m_MinDistance) {
        return 1.0f;
    }
    if (m_RolloffMode == AudioRolloffMode::Linear) {
        // The divisor is positive here: the distance is above the minimum and no greater than the
        // maximum.
        return (m_MaxDistance - distance) / (m_MaxDistance - m_MinDistance);
    }
    return m_MinDistance / distance;
}

}  // namespace Engine
