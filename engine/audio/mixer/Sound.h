#pragma once

#include <atomic>
#include <cstdint>
#include <span>

namespace Engine::Audio {

struct SoundFormat {
    static constexpr int c_MostChannels = 8;

    int Rate = 0;
    int Channels = 0;
    std::int64_t Frames = 0;

    /// Whether the mixer can play such a sound.
    bool IsValid() const {
        return Rate >= 1000 && Rate <= 384000 && Channels >= 1 && Channels <= c_MostChannels && Frames > 0;
    }
};

/// Something that a channel can play: interleaved frames of float samples, by position.
class Sound {
public:
    explicit Sound(SoundFormat format) : m_Format(format) {}
    virtual ~Sound() = default;

    const SoundFormat& Format() const { return m_Format; }
    int Rate() const { return m_Format.Rate; }
    int Channels() const { return m_Format.Channels; }
    std::int64_t Frames() const { return m_Format.Frames; }
    double Seconds() const { return static_cast<double>(Frames()) / Rate(); }

    /// Whether new channels loop it.
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    /// Fills `samples` from frame `first` on. The range must lie inside the sound.
    virtual void Read(std::int64_t first, std::span<float> samples) = 0;

private:
    const SoundFormat m_Format;
    std::atomic<bool> m_Loop = false;
};

}  // namespace Engine::Audio
