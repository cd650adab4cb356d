#pragma once

#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/audio/files/SoundWriter.h"
#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {

/// Keeps the mixer's output in a file. The mixer thread appends to memory; the main thread writes.
class OutputCapture {
public:
    /// Throws std::runtime_error if the file cannot be made.
    explicit OutputCapture(const std::filesystem::path& path) : m_Writer(path, c_MixRate, c_MixChannels) {}
    ~OutputCapture() { Flush(); }

    void Append(const Block& block);
    void Flush();

private:
    SoundWriter m_Writer;
    std::mutex m_Mutex;
    std::vector<float> m_Pending;
    std::vector<float> m_Writing;
    bool m_Failed = false;
};

}  // namespace Engine::Audio
