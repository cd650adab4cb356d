/*
 * Separates what is wanted from what was last applied. The property setters store the wanted
 * state, and Apply acts only where it differs from m_IsPlayingRender. Update sends the stored
 * values through the same setters every frame, which is how a sound starts once its component
 * becomes active. The SoundEvent is created on the first start and kept across stops.
 */
#include "game/sound/components/AudioRemote.h"

#include "engine/core/log/Log.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "game/sound/events/SoundEvent.h"

namespace Quorvel {
namespace {

const Engine::Registered<AudioRemote> c_AudioRemoteType("Quorvel.AudioRemote");

}  // namespace

void AudioRemote::Describe(Engine::TypeBuilder<AudioRemote>& type) {
    type.Property("SoundEventName", &AudioRemote::SoundEventName, &AudioRemote::SetSoundEventName);
    type.Property("IsPlaying", &AudioRemote::IsPlaying, &AudioRemote::SetIsPlaying);
    type.Property("SoundParameterName", &AudioRemote::SoundParameterName, &AudioRemote::SetSoundParameterName);
    type.Property("SoundParameterValue", &AudioRemote::SoundParameterValue, &AudioRemote::SetSoundParameterValue);
    type.Field("OnStop", &AudioRemote::OnStop);
    type.Field("loop", &AudioRemote::loop);
}

AudioRemote::~AudioRemote() = default;

void AudioRemote::SetIsPlaying(bool playing) {
    m_IsPlaying = playing;
    // The wish is stored even while the component is inactive; only the applied state is held at
    // false.
    Apply(playing && IsActiveAndEnabled());
}

void AudioRemote::Apply(bool playing) {
    if (playing == m_IsPlayingRender) {
        return;
    }
    if (playing) {
        // A stopped sound is reused as long as it belongs to the same event. A name changed during
        // silence is noticed here, at the next start.
        if (!m_Sound || m_Sound->EventRef() != m_SoundEvent) {
            // The previous event is released as it is dropped.
            const Engine::EditionScope edition(GetEdition());
            try {
                m_Sound = std::make_shared<SoundEvent>(m_SoundEvent, false);
            } catch (const std::exception& error) {
                Engine::Log::Exception(error, this);
                // Playback then goes on without a sound. The state still counts as applied below,
                // so a failed creation is logged once and not on every frame.
                m_Sound.reset();
            }
        }
        if (m_Sound) {
            m_Sound->Play(loop, nullptr, false);
        }
        SetSoundParameterValue(m_SoundParameterValue);
    } else {
        if (m_Sound) {
            m_Sound->Stop();
        }
        m_SoundParameterRender = -1.0f;
        OnStop.Raise();
    }
    m_IsPlayingRender = playing;
}

void AudioRemote::SetSoundParameterValue(float value) {
    // Cuts off the repeated calls from Update: once 0.5 has been sent, the next call with 0.5 ends
    // here.
    if (value == m_SoundParameterRender) {
        return;
    }
    m_SoundParameterValue = value;
    // Returns before the value is marked as sent, since nothing has received it yet.
    if (!m_Sound) {
        return;
    }
    if (value >= 0.0f) {
        m_Sound->SetParameterValue(m_SoundParameterName, value);
    }
    m_SoundParameterRender = value;
}

void AudioRemote::SetSoundParameterName(const std::string& name) {
    m_SoundParameterName = name;
    // Lets the unchanged value pass the comparison in the setter. With 0.5 stored, 0.5 differs
    // from -1 and goes to the new name; a stored -1 is equal and nothing is sent.
    m_SoundParameterRender = -1.0f;
    SetSoundParameterValue(m_SoundParameterValue);
}

void AudioRemote::SetSoundEventName(const std::string& path) {
    if (path == m_SoundEvent) {
        return;
    }
    m_SoundEvent = path;
    if (!m_IsPlaying) {
        return;
    }
    // A component that was never active has no sound to stop.
    if (m_Sound) {
        m_Sound->Stop();
    }
    m_SoundParameterRender = -1.0f;
    // Both flags are lowered so that Apply sees a change from stopped to playing and creates the
    // sound for the new path.
    m_IsPlaying = false;
    m_IsPlayingRender = false;
    SetIsPlaying(true);
}

void AudioRemote::Update() {
    SetIsPlaying(m_IsPlaying);
    SetSoundParameterValue(m_SoundParameterValue);
}

void AudioRemote::OnDisable() {
    // Calls Apply directly because SetIsPlaying would also erase the wish that Update needs after
    // the next enable.
    Apply(false);
}

void AudioRemote::OnDestroy() {
    // If the sound is already stopped, Apply returns early and OnStop is not raised a second time.
    SetIsPlaying(false);
}

}  // namespace Quorvel
