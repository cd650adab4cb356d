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
    SoundDecoder();
    ~SoundDecoder();

    /// Refuses a file that is cut short, or whose format the mixer cannot play.
    Result Open(const std::filesystem::path& path);
    const SoundFormat& Format() const { return m_Format; }

    /// Fills `samples` with the next frames and returns how many frames there were.
    std::int64_t Read(std::span<float> samples);
    bool Seek(std::int64_t frame);

private:
    struct File;

    std::unique_ptr<File> m_File;
    SoundFormat m_Format;
};

}  // namespace Engine::Audio
