#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/audio/ISampleProvider.h"
#include "engine/audio/scene/AudioClip.h"

namespace QBGame::Audio {

/// A clip decoded whole into memory and read as a stream of float samples. Its rate is derived from the clip's length,
/// not read from its frequency. Main thread only.
class AudioClipSampleProvider : public ISampleProvider {
public:
    static constexpr int c_BytesPerFloat = 4;

    explicit AudioClipSampleProvider(Engine::AudioClip& clip);

    const std::optional<SampleFormat>& WaveFormat() const override { return m_WaveFormat; }
    int Read(std::span<float> buffer, int offset, int count) override;

private:
    std::optional<std::vector<float>> m_AudioData;
    std::optional<SampleFormat> m_WaveFormat;
    int64_t m_SamplePosition = 0;
};

}  // namespace QBGame::Audio
