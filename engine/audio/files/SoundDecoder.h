#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/audio/mixer/Result.h"
#include "engine/audio/mixer/Sound.h"

namespace Engine::Audio {

/// Decodes a WAV or Ogg file. The file's bytes are read once, so that decoding never waits for the disk.
class SoundDecoder {
public:
    /// Refuses a file that is cut short, or whose format the mixer cannot play. `decoder` is set only on success.
    static Result Open(const std::filesystem::path& path, std::unique_ptr<SoundDecoder>& decoder);

    virtual ~SoundDecoder() = default;

    const SoundFormat& Format() const { return m_Format; }

    /// Fills `samples` with the next frames and returns how many frames there were.
    virtual std::int64_t Read(std::span<float> samples) = 0;
    virtual bool Seek(std::int64_t frame) = 0;

protected:
    SoundFormat m_Format;
};

}  // namespace Engine::Audio
