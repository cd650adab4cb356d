#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Audio {
class MixNode;
class SpectrumAnalyser;
}  // namespace Engine::Audio

namespace Quorvel {

/// An analyser at the tail of a channel's or a group's chain, whose magnitudes the caller reads back on the main
/// thread. The window is twice the bin count.
class AudioSpectrum {
public:
    /// Null when there is no node or the bin count is not positive.
    static std::unique_ptr<AudioSpectrum> Create(Engine::Audio::MixNode* node, int bins);

    /// Takes the analyser out of the node's chain.
    void Destroy(Engine::Audio::MixNode* node);
    /// Reads the latest magnitudes of the left side.
    void UpdateSpectrum();
    /// The same array each time; zeros before the first update, and in place of NaN.
    const std::vector<float>& GetSpectrum();
    /// Updates and gives the spectrum, or null while no block has been analysed yet.
    const std::vector<float>* ReadLatest();
    /// 0 before the first update, else the largest magnitude and never below 0.
    float GetSpectrumMax() const;

    std::uint32_t DataLength() const { return m_DataLength; }
    const std::vector<float>& SpectrumData() const { return m_SpectrumData; }
    bool SpectrumReady() const { return m_SpectrumReady; }
    int Bins() const { return m_FreqBins; }

private:
    std::shared_ptr<Engine::Audio::SpectrumAnalyser> m_Dsp;
    std::vector<float> m_SpectrumData;
    std::uint32_t m_DataLength = 0;
    int m_FreqBins = 0;
    bool m_SpectrumReady = false;
};

}  // namespace Quorvel
