#pragma once

#include <memory>
#include <vector>

#include "engine/audio/mixer/Sound.h"

namespace Engine::Audio {

/// A sound whose samples lie in memory. One thread may write it while others read.
class SampleSound : public Sound {
public:
    /// A silent sound, or null if the format is not valid.
    static std::shared_ptr<SampleSound> Create(SoundFormat format);

    SampleSound(int rate, int channels, std::vector<float> samples);

    void Read(std::int64_t first, std::span<float> samples) override;
    /// Replaces the samples from frame `first` on. The range must lie inside the sound.
    void Write(std::int64_t first, std::span<const float> samples);

    /// As Read and Write, but going on at the start when they reach the end.
    void ReadAround(std::int64_t first, std::span<float> samples);
    void WriteAround(std::int64_t first, std::span<const float> samples);

private:
    std::vector<float> m_Samples;
};

}  // namespace Engine::Audio
