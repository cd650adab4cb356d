#pragma once

#include <atomic>
#include <cstdint>
#include <limits>

namespace Engine::Audio {

/// Turns the jittery callbacks of a device into a smooth frame count. A callback can be late but never early, so the
/// clock follows the earliest of the recent ones. The device's thread ticks it; any thread reads it.
class DeviceClock {
public:
    explicit DeviceClock(int rate) : m_Rate(rate) {}

    /// The device had handled `frames` frames in all at `time` seconds.
    void Tick(std::int64_t frames, double time);
    /// As Tick, but forgets the earlier callbacks: another device sets the pace from now on.
    void Restart(std::int64_t frames, double time);

    /// Both answer as if the device started infinitely late until it has ticked.
    double FramesAt(double time) const { return (time - m_Origin) * m_Rate; }
    double TimeOf(std::int64_t frames) const { return m_Origin + static_cast<double>(frames) / m_Rate; }

private:
    static constexpr double c_Never = std::numeric_limits<double>::infinity();
    static constexpr double c_WindowSeconds = 0.5;

    const int m_Rate;
    std::atomic<double> m_Origin = c_Never;  // the time of frame 0
    double m_WindowOrigin = c_Never;
    double m_Window = -c_Never;  // the number of the half second that the last tick fell in
};

}  // namespace Engine::Audio
