#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/events/EventReference.h"
#include "game/sound/events/AudioSpectrum.h"
#include "game/sound/events/Sound.h"

namespace Engine::Audio {
class EventInstance;
}

namespace Quorvel {

/// One instance of a sound event, released when this goes. In the 2025 edition a construction error is logged and
/// leaves an empty handle on which every operation does nothing; in 2024 it is thrown to the caller, PlayAsync only
/// waits a frame, and there is no analyser. Main thread only.
class SoundEvent : public Sound {
public:
    /// Kept with the instance as its user data. Nothing fills it, so its tempo stays 0.
    struct TimelineInfo {
        int Bar = 0;
        int Beat = 0;
        int PositionMs = 0;
        float Tempo = 0.0f;
        int TimeSignatureUpper = 0;
        int TimeSignatureLower = 0;
        std::string LastMarker;
    };

    SoundEvent(const std::string& eventPath, bool createAudioSpectrum = false);
    SoundEvent(const Engine::Audio::EventReference& event, bool createAudioSpectrum = false);
    ~SoundEvent() override;

    /// Looping is the event's own; the group and the spectrum size are not used.
    void Play(bool loop, Group group, bool halfSpectrum) override;
    Engine::Routine PlayAsync(bool loop, Group group, bool halfSpectrum) override;
    void Stop() override;
    void Pause(bool pause) override;
    void Destroy() override;
    void CreateAudioSpectrum(int bins) override;
    const std::vector<float>* GetSpectrum() override;
    void DestroyAudioSpectrum() override;

    void SetParameterValue(const std::string& name, float value);
    /// The value and the final value; both 0 for a parameter that the event lacks.
    void GetParameterValue(const std::string& name, float& value, float& finalValue) const;
    /// False, with both times 0: no handler fills the beat record.
    bool GetBeatTime(float& sinceLastBeat, float& beforeNextBeat) const;
    /// Does nothing; kept for the 2024 callers.
    void Reset() {}

    const std::shared_ptr<Engine::Audio::EventInstance>& Instance() const { return m_Instance; }
    const std::optional<std::string>& EventRef() const { return m_EventRef; }
    bool IsPlaying() const { return m_IsPlaying; }
    const std::shared_ptr<Engine::Audio::ChannelGroup>& ChannelGroup() const { return m_ChannelGroup; }
    const AudioSpectrum* Spectrum() const { return m_AudioSpectrum.get(); }

private:
    static Engine::Routine RunPlayAsync(std::weak_ptr<Sound> self, bool halfSpectrum);

    std::shared_ptr<Engine::Audio::EventInstance> m_Instance;
    std::optional<std::string> m_EventRef;
    std::shared_ptr<TimelineInfo> m_TimelineInfo;
    std::shared_ptr<Engine::Audio::ChannelGroup> m_ChannelGroup;
    std::unique_ptr<AudioSpectrum> m_AudioSpectrum;
    bool m_IsPlaying = false;
};

}  // namespace Quorvel
