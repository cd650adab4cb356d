#pragma once

#include <memory>
#include <vector>

#include "app/audio/ISampleProvider.h"
#include "engine/audio/effects/Biquad.h"

namespace QBGame::Audio {

/// A biquad filter over another provider, one filter per channel, tuned once for the source's rate. The kinds below
/// choose the design. A value's channel is counted from the start of each read, so callers read whole frames. Main
/// thread only.
class FilteredSampleProvider : public ISampleProvider {
public:
    const std::optional<SampleFormat>& WaveFormat() const override { return m_SourceProvider->WaveFormat(); }
    int Read(std::span<float> buffer, int offset, int count) override;

protected:
    /// Throws std::invalid_argument for a source without a format. For a shelf, `width` is its slope; else it is Q.
    FilteredSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, Engine::Audio::Biquad::Shape shape,
                           float frequency, float width, float gain = 0.0f);

private:
    std::unique_ptr<ISampleProvider> m_SourceProvider;
    int m_Channels = 0;
    std::vector<Engine::Audio::Biquad> m_Filters;
};

}  // namespace QBGame::Audio
