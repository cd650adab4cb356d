#pragma once

#include <sys/types.h>

#include <filesystem>

namespace BenchSupport {

/// A private PulseAudio server of the bench's own, in a temporary folder: its default source is a pipe that the bench
/// writes the microphone's sound into, and its default sink a pipe that the bench drains at a pace of its choosing.
/// While it lives, the process's SDL plays and records through it. Stopped and removed with this object.
class SoundServer {
public:
    static constexpr int c_Rate = 48000;
    static constexpr int c_SourceChannels = 1;  // 32-bit floats
    static constexpr int c_SinkChannels = 2;    // 16-bit integers

    /// Throws when the server does not come up within a few seconds.
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    /// The pipe that the source reads; open it for writing.
    std::filesystem::path SourcePipe() const { return m_Folder / "source"; }
    /// The pipe that the sink writes; open it for reading.
    std::filesystem::path SinkPipe() const { return m_Folder / "sink"; }

private:
    std::filesystem::path m_Folder;
    pid_t m_Process = 0;
};

}  // namespace BenchSupport
