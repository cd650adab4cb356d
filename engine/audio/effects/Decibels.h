#pragma once

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

// 20 dB are a factor of ten in amplitude, so -6 dB gives about 0.5.
inline float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

/// Silence gives -180.
inline float GainToDecibels(float gain) {
    return 20.0f * std::log10(std::max(gain, 1e-9f));
}

}  // namespace Engine::Audio
