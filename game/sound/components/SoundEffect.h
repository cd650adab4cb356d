#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/mixer/Dsp.h"

namespace Engine::Audio {
class ChannelGroup;
}

namespace Quorvel {

/// A chain of effects for the "mics" group of the sound manager, with the microphone preset: an EQ, a compressor,
/// a limiter and an auditorium reverb. It owns the processors it made until DisableMicPreset releases the preset's.
/// Main thread only; the effects run in the mixer.
class SoundEffect {
public:
    using Group = std::shared_ptr<Engine::Audio::ChannelGroup>;

    /// Decay, early and late delay (ms), HF reference (Hz), HF decay ratio, diffusion, density (%), low-shelf
    /// frequency (Hz) and gain (dB), high cut (Hz), early/late mix (%), wet and dry level (dB).
    static constexpr std::array<float, 13> FMOD_PRESET_AUDITORIUM = {
        1900.0f, 20.0f, 30.0f, 5000.0f, 40.0f, 41.0f, 100.0f, 250.0f, -10.0f, 5850.0f, 60.0f, -10.0f, 0.0f};

    /// Needs the sound manager; without it nothing is added and an error is logged.
    void ApplyMicPreset();
    void DisableMicPreset();
    /// Makes a processor, sets its parameters and puts it at the head of the group's chain. An EQ takes groups of
    /// four values: the band's filter kind, its frequency, Q and gain.
    void AddEffect(const Group& group, Engine::Audio::DspType type, std::span<const float> values);
    /// Puts this one's processors of the type at the head of the group, or takes them out without releasing them.
    void EnableEffect(const Group& group, Engine::Audio::DspType type, bool enable);

    const std::vector<std::shared_ptr<Engine::Audio::Dsp>>& Dsps() const { return m_Dsps; }

private:
    std::vector<std::shared_ptr<Engine::Audio::Dsp>> m_Dsps;
};

}  // namespace Quorvel
