#pragma once

#include <cstdint>

namespace QBGame::Audio {

/// The voice changer: moves the pitch and the formants of a single-channel signal by their own factors, in place,
/// keeping its length and timing. Factors of 1 leave it as it is.
void filter(double* samples, int32_t count, int32_t sampleRate, float pitch, float formant);

}  // namespace QBGame::Audio
