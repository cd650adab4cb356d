#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/scene/AudioClip.h"

namespace QBGame::Audio {

/// Every sample of the clip, interleaved, loading its data first if need be and releasing the engine's copy after.
/// None, with an error line, when the data does not load.
std::optional<std::vector<float>> DecodeClip(Engine::AudioClip& clip);

/// Copies the values from `position` on into buffer[offset, offset + count) and moves the position past them.
int ReadFrom(const std::vector<float>& data, int64_t& position, std::span<float> buffer, int offset, int count);

}  // namespace QBGame::Audio
