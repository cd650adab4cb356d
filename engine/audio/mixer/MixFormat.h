#pragma once

#include <array>

namespace Engine::Audio {

inline constexpr int c_MixRate = 48000;
inline constexpr int c_MixChannels = 2;
inline constexpr int c_BlockFrames = 256;
inline constexpr int c_BlockSamples = c_BlockFrames * c_MixChannels;
inline constexpr double c_BlockSeconds = static_cast<double>(c_BlockFrames) / c_MixRate;

/// One mixed block: interleaved left and right samples.
using Block = std::array<float, c_BlockSamples>;

}  // namespace Engine::Audio
