#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <thread>

namespace BenchSupport {

/// Seconds on the monotonic clock, which the console stand-in's process reads too.
double MonotonicSeconds();

/// The signal that the microphone hears: a slow sawtooth, so that the value of a sample tells which frame of its
/// period it was. Too loud for the automatic gain to touch.
namespace Ramp {
constexpr int c_Period = 96 * 256;  // frames, about half a second
float ValueOf(std::int64_t frame);
/// The frame of the period that has this value, to within half a frame.
double FrameOf(float sample);
}  // namespace Ramp

/// Plays the ramp into the sound server's source in real time: every millisecond it writes the frames that are due
/// at the server's rate of the monotonic clock, on a thread of its own, and notes when each frame went in. That is
/// when a sample enters the capture device.
class CaptureFeed {
public:
    /// Without `notesEntries` it keeps nothing per write, for a run long enough that the notes would show in the
    /// process's memory; the lookups below then know nothing.
    CaptureFeed(const std::filesystem::path& sourcePipe, bool notesEntries);
    ~CaptureFeed();
    CaptureFeed(const CaptureFeed&) = delete;
    CaptureFeed& operator=(const CaptureFeed&) = delete;

    /// The last frame that went in before `time` and has this place in the ramp's period; -1 before any.
    std::int64_t LatestFrameLike(double frameOfPeriod, double time) const;
    /// When the frame went into the device. The frame must have gone in.
    double EntryTime(std::int64_t frame) const;

private:
    struct Entry {
        double Time;
        std::int64_t First;  // frame
        std::int64_t End;    // the frame after the last
    };

    void Run();
    /// False once the pipe fails or the feed stops.
    bool WriteAll(std::span<const std::byte> bytes);
    std::int64_t FramesBefore(double time) const;

    const bool m_NotesEntries;
    int m_Pipe = -1;
    std::unique_ptr<Entry[]> m_Entries;  // the thread fills them in order; readers see the first m_EntryCount
    std::atomic<std::size_t> m_EntryCount = 0;
    std::atomic<bool> m_Stopping = false;
    std::thread m_Thread;
};

}  // namespace BenchSupport
