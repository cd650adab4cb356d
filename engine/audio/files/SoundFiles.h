#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/mixer/Result.h"
#include "engine/audio/mixer/SampleSound.h"

namespace Engine::Audio {

/// Decodes a whole WAV or Ogg file. `sound` is set only on success.
Result LoadSound(const std::filesystem::path& path, std::shared_ptr<SampleSound>& sound);

/// Opens a WAV or Ogg file to be decoded while it plays. `sound` is set only on success.
Result OpenStream(const std::filesystem::path& path, std::shared_ptr<Sound>& sound);

}  // namespace Engine::Audio
