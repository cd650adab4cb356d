/*
 * Reads a block from the source and shifts its pitch in place, channel by channel. The formant
 * factor stays at 0, so the spectral envelope moves with the harmonics.
 */
#include "app/audio/SmbPitchShiftingSampleProvider.h"

#include <stdexcept>

namespace QBGame::Audio {

SmbPitchShiftingSampleProvider::SmbPitchShiftingSampleProvider(std::unique_ptr<ISampleProvider> sourceProvider,
                                                               int fftSize, int oversampling, float pitchFactor)
    : m_SourceProvider(std::move(sourceProvider)) {
    if (!m_SourceProvider || !m_SourceProvider->WaveFormat()) {
        throw std::invalid_argument("A pitch shifter needs a source with a format");
    }
    const SampleFormat& format = *m_SourceProvider->WaveFormat();
    // Each channel needs its own vocoder, because the buffers and phases it carries from block to
    // block belong to one signal.
    for (int channel = 0; channel < format.Channels; ++channel) {
        m_Shifters.emplace_back(fftSize, oversampling, static_cast<float>(format.SampleRate));
        m_Shifters.back().SetPitch(pitchFactor);
    }
}

int SmbPitchShiftingSampleProvider::Read(std::span<float> buffer, int offset, int count) {
    const int n = m_SourceProvider->Read(buffer, offset, count);
    const int channels = static_cast<int>(m_Shifters.size());
    // A single channel already lies contiguous, so it needs no copy through m_Channel.
    if (channels == 1) {
        m_Shifters.front().Process(buffer.subspan(static_cast<size_t>(offset), static_cast<size_t>(n)));
        return n;
    }
    for (int channel = 0; channel < channels; ++channel) {
        m_Channel.clear();
        // In stereo with n = 6, channel 1 takes the values 1, 3 and 5. Channels are counted from
        // the block's start, so reads must cover whole frames.
        for (int i = channel; i < n; i += channels) {
            m_Channel.push_back(buffer[static_cast<size_t>(offset + i)]);
        }
        m_Shifters[static_cast<size_t>(channel)].Process(m_Channel);
        for (size_t j = 0; j < m_Channel.size(); ++j) {
            buffer[static_cast<size_t>(offset + channel) + j * static_cast<size_t>(channels)] = m_Channel[j];
        }
    }
    return n;
}

}  // namespace QBGame::Audio
