#include "app/audio/VoiceFilter.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "app/audio/PhaseVocoder.h"

namespace QBGame::Audio {
namespace {

/// About 40 ms: long enough to tell a low voice's harmonics apart.
constexpr float c_FrameSeconds = 0.04f;
constexpr int c_Oversampling = 4;

}  // namespace

void filter(double* samples, int32_t count, int32_t sampleRate, float pitch, float formant) {
    if (samples == nullptr || count <= 0 || sampleRate <= 0 || (pitch == 1.0f && formant == 1.0f)) {
        return;
    }
    const auto wanted = static_cast<unsigned>(std::max(64.0f, c_FrameSeconds * static_cast<float>(sampleRate)));
    PhaseVocoder vocoder(static_cast<int>(std::bit_ceil(wanted)), c_Oversampling, static_cast<float>(sampleRate));
    vocoder.SetPitch(pitch);
    vocoder.SetFormant(formant > 0.0f ? formant : 1.0f);

    // The vocoder lags by its latency: run it that much longer and drop its start, so the voice keeps its timing.
    const int latency = vocoder.Latency();
    std::vector<float> signal(static_cast<size_t>(count + latency), 0.0f);
    std::copy_n(samples, count, signal.begin());
    vocoder.Process(signal);
    std::copy_n(signal.begin() + latency, count, samples);
}

}  // namespace QBGame::Audio
