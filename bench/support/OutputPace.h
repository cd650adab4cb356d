#pragma once

#include <atomic>
#include <filesystem>
#include <thread>

namespace BenchSupport {

/// Drains the sound server's sink on a thread of its own, as a sound card would, at `Speed` times the sink's rate of
/// the monotonic clock. The sink writes only as fast as it is drained, so this is the output device's clock: above
/// 1 the output runs fast against the capture, below 1 slow.
class OutputPace {
public:
    explicit OutputPace(const std::filesystem::path& sinkPipe);
    ~OutputPace();
    OutputPace(const OutputPace&) = delete;
    OutputPace& operator=(const OutputPace&) = delete;

    /// From now on; the frames owed so far are not made up.
    void SetSpeed(double speed) { m_Speed = speed; }
    /// Frames that the sink has delivered so far.
    long Frames() const { return m_Frames; }

private:
    void Run();

    int m_Pipe = -1;
    std::atomic<double> m_Speed = 1.0;
    std::atomic<long> m_Frames = 0;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace BenchSupport
