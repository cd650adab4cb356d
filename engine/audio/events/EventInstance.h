#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/events/EventDescription.h"
#include "engine/audio/mixer/Channel.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/core/math/Vector.h"

namespace Engine::Audio {

class SoundEvents;

enum class PlaybackState { Playing, Stopped, Stopping };
enum class StopMode { AllowFadeOut, Immediate };

/// One playable copy of an event, made by SoundEvents. It can be started and stopped any number of times. Once it
/// is released, or nobody holds it, it plays to its end and then goes. Main thread only.
class EventInstance {
public:
    EventInstance(SoundEvents& system, std::shared_ptr<EventDescription> description);

    const std::shared_ptr<EventDescription>& Description() const { return m_Description; }
    /// False once it has gone; every operation then fails.
    bool IsValid() const { return m_System != nullptr; }
    void Release() { m_Released = true; }

    /// From the beginning, also if it is playing.
    Result Start();
    Result Stop(StopMode mode);
    PlaybackState GetPlaybackState() const;
    bool Paused() const { return m_Group->Paused(); }
    void SetPaused(bool paused) { m_Group->SetPaused(paused); }

    Result SetParameter(std::string_view name, float value);
    /// The event's own parameter of that name, or null.
    const EventParameter* FindParameter(std::string_view name) const;
    void SetVolume(float volume);
    /// In the world; it counts for events that have a range.
    void SetPosition(Vector3 position);
    Vector3 Position() const { return m_Position; }

    /// The group that its layers play in, for effects and analysis.
    const std::shared_ptr<ChannelGroup>& Group() const { return m_Group; }

    /// Whatever its holder wants to keep with it.
    std::any UserData;

private:
    friend class SoundEvents;

    void Update(float seconds);
    void ApplyVolumes();
    void Invalidate();

    SoundEvents* m_System;
    const std::shared_ptr<EventDescription> m_Description;
    const std::shared_ptr<ChannelGroup> m_Group;
    std::vector<EventParameter> m_Parameters;
    std::vector<std::shared_ptr<Channel>> m_Channels;  // by layer; null for one without a sound
    Vector3 m_Position{0.0f};
    float m_Volume = 1.0f;
    std::optional<std::uint64_t> m_SilentAt;  // the mixer frame at which a fade-out ends
    bool m_Released = false;
};

}  // namespace Engine::Audio
