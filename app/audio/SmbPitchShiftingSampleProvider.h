#pragma once

#include <memory>
#include <vector>

#include "app/audio/ISampleProvider.h"
#include "app/audio/PhaseVocoder.h"

namespace QBGame::Audio {

/// Moves the pitch of another provider by a factor, keeping its tempo; one phase vocoder per channel. The output lags
/// the source by a frame less one step, so the last of the source is not heard. Main thread only.
class SmbPitchShiftingSampleProvider : public ISampleProvider {
public:
    /// Throws std::invalid_argument for a source without a format.
    SmbPitchShiftingSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider, int fftSize, int oversampling,
                                   float pitchFactor);

    const std::optional<SampleFormat>& WaveFormat() const override { return m_SourceProvider->WaveFormat(); }
    int Read(std::span<float> buffer, int offset, int count) override;

private:
    std::unique_ptr<ISampleProvider> m_SourceProvider;
    std::vector<PhaseVocoder> m_Shifters;
    std::vector<float> m_Channel;
};

}  // namespace QBGame::Audio
