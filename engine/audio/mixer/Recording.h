#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "engine/audio/mixer/DeviceClock.h"
#include "engine/audio/mixer/SampleSound.h"

namespace Engine::Audio {

/// One run of a capture device into a sound. The device's thread writes, the mixer plays behind it, and the main thread
/// asks for the position. Frame counts run on past the end of the sound; times are the mixer's, in seconds.
///
/// A write may come in two steps: the device's thread stores the frames, and the thread that mixes for the device
/// publishes them right before it mixes the block that they make due. The mixer and the position see only published
/// frames, so that the mix finds the recording as if it had just been written, however far the device ran ahead.
///
/// The position that it reports trails the written frames by a guard, so that a player who steers onto that position
/// still has frames to read when a callback is late. While the recording's own device sets the mixer's pace, each
/// block is mixed right after it was published and no callback can come late against the other: the guard is then one
/// block. Otherwise it is three blocks and the block on its way.
class Recording {
public:
    /// `paceGraceSeconds`: when the device sets the mixer's pace, how long after its last block it still does; 0 when
    /// the mixer keeps a pace of its own.
    Recording(std::shared_ptr<SampleSound> sound, bool loop, double paceGraceSeconds = 0.0);

    const std::shared_ptr<SampleSound>& Target() const { return m_Sound; }

    /// Takes whole frames in the sound's format and publishes them.
    void Write(std::span<const float> samples, double time);
    /// Takes whole frames in the sound's format without publishing them; answers the frames stored in all. The
    /// device's thread only.
    std::int64_t Store(std::span<const float> samples);
    /// The first `frames` frames in all were stored by `time`. One thread at a time publishes; an older count changes
    /// nothing.
    void Publish(std::int64_t frames, double time);
    void Finish() { m_Running = false; }
    bool IsRunning() const { return m_Running; }

    std::int64_t FramesWritten() const { return m_Written; }
    /// Where the guard begins at `time`; negative until the first guard has been written.
    double GuardedFramesAt(double time) const;
    /// The position inside the sound. It advances with the clock, and neither passes the writer nor steps back.
    std::uint32_t Position(double time);

private:
    double GuardSeconds(double time) const;

    const std::shared_ptr<SampleSound> m_Sound;
    const bool m_Loop;
    const double m_PaceGraceSeconds;
    DeviceClock m_Clock;
    std::atomic<double> m_LastWriteTime = -std::numeric_limits<double>::infinity();
    std::int64_t m_Stored = 0;  // the device's thread
    std::atomic<std::int64_t> m_Written = 0;
    std::atomic<bool> m_Running = true;
    std::int64_t m_Reported = 0;
};

}  // namespace Engine::Audio
