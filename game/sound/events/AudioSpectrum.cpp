/*
 * Attaches a spectrum analyser to a mix node and keeps a copy of its magnitudes for the caller.
 * UpdateSpectrum copies in what the analyser has, GetSpectrum cleans that same buffer in place,
 * and ReadLatest does both in turn. The ready flag is set by the first non-empty read and is not
 * cleared afterwards.
 */
#include "game/sound/events/AudioSpectrum.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/effects/SpectrumAnalyser.h"
#include "engine/audio/mixer/MixNode.h"

namespace Quorvel {

std::unique_ptr<AudioSpectrum> AudioSpectrum::Create(Engine::Audio::MixNode* node, int bins) {
    if (node == nullptr || bins <= 0) {
        return nullptr;
    }
    auto spectrum = std::make_unique<AudioSpectrum>();
    spectrum->m_Dsp = std::make_shared<Engine::Audio::SpectrumAnalyser>();
    spectrum->m_Dsp->SetParameter(Engine::Audio::SpectrumAnalyser::WindowSize, static_cast<float>(2 * bins));
    node->AddDsp(Engine::Audio::MixNode::c_Tail, spectrum->m_Dsp);
    spectrum->m_SpectrumData.assign(static_cast<size_t>(bins), 0.0f);
    spectrum->m_FreqBins = bins;
    return spectrum;
}

// The node must be the one given to Create, as this object does not keep it. Later updates do
// nothing, and the last magnitudes remain.
void AudioSpectrum::Destroy(Engine::Audio::MixNode* node) {
    if (node != nullptr && m_Dsp) {
        node->RemoveDsp(m_Dsp);
    }
    m_Dsp.reset();
}

void AudioSpectrum::UpdateSpectrum() {
    if (!m_Dsp) {
        return;
    }
    const std::vector<float> magnitudes = m_Dsp->Spectrum(0);
    if (magnitudes.empty()) {
        return;
    }
    m_DataLength = static_cast<std::uint32_t>(magnitudes.size() * sizeof(float));
    m_SpectrumReady = true;
    // The smaller size bounds the copy; bins beyond it keep their earlier values.
    const size_t count = std::min(magnitudes.size(), m_SpectrumData.size());
    std::copy_n(magnitudes.begin(), count, m_SpectrumData.begin());
}

const std::vector<float>& AudioSpectrum::GetSpectrum() {
    for (float& value : m_SpectrumData) {
        if (!m_SpectrumReady || std::isnan(value)) {
            value = 0.0f;
        }
    }
    return m_SpectrumData;
}

const std::vector<float>* AudioSpectrum::ReadLatest() {
    UpdateSpectrum();
    if (!m_SpectrumReady) {
        return nullptr;
    }
    return &GetSpectrum();
}

float AudioSpectrum::GetSpectrumMax() const {
    if (m_DataLength == 0) {
        return 0.0f;
    }
    float largest = 0.0f;
    for (const float value : m_SpectrumData) {
        // A NaN compares false, so std::max keeps the previous largest and skips it.
        largest = std::max(largest, value);
    }
    return largest;
}

}  // namespace Quorvel
