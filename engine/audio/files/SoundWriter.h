#pragma once

#include <filesystem>
#include <memory>
#include <span>

namespace Engine::Audio {

/// Writes Ogg Vorbis if the path ends in ".ogg", else 16-bit WAV. A WAV file is whole after every Write.
class SoundWriter {
public:
    /// Throws std::runtime_error if the file cannot be made.
    SoundWriter(const std::filesystem::path& path, int rate, int channels);
    ~SoundWriter();

    /// Appends whole interleaved frames. False if they could not be written.
    bool Write(std::span<const float> samples);

private:
    struct File;

    std::unique_ptr<File> m_File;
    int m_Channels;
};

}  // namespace Engine::Audio
