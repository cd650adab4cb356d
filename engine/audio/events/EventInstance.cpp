/*
 * Plays one instance of an event: a mixer group holds a channel for each layer. Start creates the
 * channels paused, sets their volumes and releases them together; Stop cuts them or fades the
 * group out. Update has to run regularly, as it advances the parameters and clears up after a
 * fade. ApplyVolumes recomputes the levels after each change.
 */
#include "engine/audio/events/EventInstance.h"

#include <algorithm>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/audio/scene/AudioListener.h"

namespace Engine::Audio {

// The parameters are this instance's own copy, so setting one leaves the description and other
// instances alone.
EventInstance::EventInstance(SoundEvents& system, std::shared_ptr<EventDescription> description)
    : m_System(&system),
      m_Description(std::move(description)),
      m_Group(MainMixer().CreateGroup(m_Description->Path(), system.GetBus(m_Description->Definition().Bus))),
      m_Parameters(m_Description->Definition().Parameters) {}

Result EventInstance::Start() {
    // Serves both as the validity check and as the restart: it clears the channels and fade points
    // of an earlier play.
    if (Stop(StopMode::Immediate) != Result::Ok) {
        return Result::InvalidHandle;
    }
    const EventDefinition& definition = m_Description->Definition();
    for (std::size_t layer = 0; layer < definition.Layers.size(); ++layer) {
        const auto channel = MainMixer().Play(m_Description->SoundOfLayer(layer), m_Group, true);
        if (channel) {
            channel->SetLoop(definition.Loop);
            channel->SetFrequency(channel->Frequency() * definition.Layers[layer].Pitch);
        }
        // A null channel is stored as well, because ApplyVolumes pairs channels with layers by
        // index.
        m_Channels.push_back(channel);
    }
    for (EventParameter& parameter : m_Parameters) {
        // A new play begins at the set values instead of gliding there from where the last one
        // ended.
        parameter.FinalValue = parameter.Value;
    }
    ApplyVolumes();

    // The layers must begin in the same block.
    const auto hold = MainMixer().Hold();
    for (const auto& channel : m_Channels) {
        if (channel) {
            channel->SetPaused(false);
        }
    }
    return Result::Ok;
}

Result EventInstance::Stop(StopMode mode) {
    if (!IsValid()) {
        return Result::InvalidHandle;
    }
    const float fadeOut = m_Description->Definition().FadeOut;
    const auto hold = MainMixer().Hold();
    // A paused event is cut at once even if a fade was asked for.
    if (mode == StopMode::Immediate || fadeOut <= 0.0f || Paused()) {
        m_Group->Stop();
        m_Group->ClearFadePoints();
        m_Channels.clear();
        m_SilentAt.reset();
    } else if (GetPlaybackState() == PlaybackState::Playing) {
        m_SilentAt = m_Group->DspClock() + static_cast<std::uint64_t>(fadeOut * c_MixRate);
        m_Group->AddFadePoint(m_Group->DspClock(), 1.0f);
        m_Group->AddFadePoint(*m_SilentAt, 0.0f);
    }
    return Result::Ok;
}

// Without channels, none_of is true and the state is Stopped. After a fade it is Stopped as soon
// as the group's clock reaches m_SilentAt, even if channels still run silently.
PlaybackState EventInstance::GetPlaybackState() const {
    const auto isPlaying = [](const auto& channel) { return channel && channel->IsPlaying(); };
    if (std::ranges::none_of(m_Channels, isPlaying) || (m_SilentAt && m_Group->DspClock() >= *m_SilentAt)) {
        return PlaybackState::Stopped;
    }
    return m_SilentAt ? PlaybackState::Stopping : PlaybackState::Playing;
}

Result EventInstance::SetParameter(std::string_view name, float value) {
    if (!IsValid()) {
        return Result::InvalidHandle;
    }
    const auto parameter = std::ranges::find(m_Parameters, name, &EventParameter::Name);
    if (parameter == m_Parameters.end()) {
        return Result::NotFound;
    }
    parameter->Set(value);
    ApplyVolumes();
    return Result::Ok;
}

const EventParameter* EventInstance::FindParameter(std::string_view name) const {
    const auto parameter = std::ranges::find(m_Parameters, name, &EventParameter::Name);
    return parameter != m_Parameters.end() ? &*parameter : nullptr;
}

void EventInstance::SetVolume(float volume) {
    m_Volume = volume;
    ApplyVolumes();
}

void EventInstance::SetPosition(Vector3 position) {
    m_Position = position;
    ApplyVolumes();
}

void EventInstance::Update(float seconds) {
    // The fade leaves the channels in place, so they are stopped here once it has ended.
    if (m_SilentAt && GetPlaybackState() == PlaybackState::Stopped) {
        Stop(StopMode::Immediate);
    }
    for (EventParameter& parameter : m_Parameters) {
        parameter.Advance(seconds);
    }
    ApplyVolumes();
}

// The group carries the event's volume and the channels those of their layers. With m_Volume 0.5,
// a definition volume of 0.8, and a distance of 30 in a range of 100, the group gets 0.5 * 0.8 *
// 0.7 = 0.28. A range of 0 turns off both distance and panning.
void EventInstance::ApplyVolumes() {
    const EventDefinition& definition = m_Description->Definition();
    float volume = m_Volume * definition.Volume;
    if (definition.Range > 0.0f) {
        const AudioListener::Bearing bearing = AudioListener::BearingOf(m_Position);
        volume *= std::max(0.0f, 1.0f - bearing.Distance / definition.Range);
        m_Group->SetPan(bearing.Pan);
    }
    m_Group->SetVolume(volume);

    for (std::size_t index = 0; index < m_Channels.size(); ++index) {
        const EventLayer& layer = definition.Layers[index];
        const EventParameter* parameter = FindParameter(layer.Parameter);
        // The instance's own parameter takes precedence over the system's one of the same name. If
        // neither exists, the layer keeps its fixed volume.
        if (parameter == nullptr) {
            parameter = m_System->FindParameter(layer.Parameter);
        }
        if (m_Channels[index]) {
            m_Channels[index]->SetVolume(parameter != nullptr ? layer.VolumeAt(parameter->FinalValue) : layer.Volume);
        }
    }
}

void EventInstance::Invalidate() {
    m_Group->Release();
    // With no channels left, the layer loop in ApplyVolumes has no turns and does not reach for
    // m_System, which is null from here on.
    m_Channels.clear();
    m_System = nullptr;
}

}  // namespace Engine::Audio
