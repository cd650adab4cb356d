#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

struct sf_private_tag;

namespace StandIns {

/// What one microphone has sung since the stand-ins started: a WAV file of 48000 Hz that is whole after every packet,
/// and a level for the meter.
class Recording {
public:
    explicit Recording(std::filesystem::path file) : m_Path(std::move(file)) {}

    const std::filesystem::path& File() const { return m_Path; }
    std::int64_t SampleCount() const { return m_SampleCount; }

    /// The first call replaces the file of an earlier run.
    void Add(std::span<const std::int16_t> samples);
    /// A bar for the peak since the last call, which falls back slowly.
    std::string NextMeter();

private:
    std::filesystem::path m_Path;
    std::shared_ptr<sf_private_tag> m_File;
    std::int64_t m_SampleCount = 0;
    float m_Peak = 0.0f;
};

}  // namespace StandIns
