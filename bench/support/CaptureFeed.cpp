/*
 * Writes a ramp into a pipe from one thread at the pace of the monotonic clock and, if asked,
 * keeps a list of which frames went in when. A heard sample is traced back in steps: Ramp::FrameOf
 * gives its place in the period, LatestFrameLike the newest frame with that place before a given
 * time, and EntryTime when that frame went in. The thread alone adds entries and publishes them
 * through m_EntryCount, so lookups need no lock while it runs.
 */
#include "bench/support/CaptureFeed.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <span>
#include <stdexcept>
#include <vector>

#include "bench/support/SoundServer.h"

namespace BenchSupport {
namespace {

constexpr double c_RampPeak = 0.95;
constexpr double c_StepSeconds = 0.001;
constexpr std::size_t c_MostEntries = 3600 * 1000;  // an hour of steps

}  // namespace

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Rises from -0.95 at frame 0 through 0 at frame 12288 to just under 0.95 at frame 24575, then
// starts again.
float Ramp::ValueOf(std::int64_t frame) {
    const double place = static_cast<double>(frame % c_Period);
    return static_cast<float>(c_RampPeak * (2.0 * place / c_Period - 1.0));
}

double Ramp::FrameOf(float sample) {
    return (sample / c_RampPeak + 1.0) / 2.0 * c_Period;
}

// A non-blocking open for writing fails while no reader holds the pipe, so the server must have
// its source open by now.
CaptureFeed::CaptureFeed(const std::filesystem::path& sourcePipe, bool notesEntries)
    : m_NotesEntries(notesEntries), m_Pipe(open(sourcePipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) {
    if (m_Pipe < 0) {
        throw std::runtime_error("Cannot open the sound server's source");
    }
    if (m_NotesEntries) {
        // Left unwritten, the pages cost nothing until the thread reaches them.
        m_Entries = std::make_unique_for_overwrite<Entry[]>(c_MostEntries);
    }
    // Started last, as Run uses the pipe and the entries at once.
    m_Thread = std::thread(&CaptureFeed::Run, this);
}

CaptureFeed::~CaptureFeed() {
    m_Stopping = true;
    // Joined before the close, so that the thread cannot write to a closed descriptor.
    m_Thread.join();
    close(m_Pipe);
}

void CaptureFeed::Run() {
    using Clock = std::chrono::steady_clock;
    const double start = MonotonicSeconds();
    auto next = Clock::now();
    std::int64_t written = 0;
    std::vector<float> samples;
    while (!m_Stopping) {
        next += std::chrono::microseconds(static_cast<int>(c_StepSeconds * 1e6));
        std::this_thread::sleep_until(next);
        const double now = MonotonicSeconds();
        // Counted from the start rather than per step, so a late wake-up is made up in one larger
        // write. At 48000 frames a second, waking 2.5 ms after the start finds 120 due.
        const auto due = static_cast<std::int64_t>((now - start) * SoundServer::c_Rate);
        if (due <= written) {
            continue;
        }
        samples.resize(static_cast<std::size_t>(due - written));
        for (std::size_t index = 0; index < samples.size(); ++index) {
            samples[index] = Ramp::ValueOf(written + static_cast<std::int64_t>(index));
        }
        // Noted before the write, as the server may read the frames before this thread runs again.
        const std::size_t count = m_EntryCount.load(std::memory_order_relaxed);
        if (m_NotesEntries && count < c_MostEntries) {
            m_Entries[count] = {MonotonicSeconds(), written, due};
            // Stored after the entry is filled; the release pairs with the lookups' acquire, so a
            // reader that sees the new count sees the whole entry too.
            m_EntryCount.store(count + 1, std::memory_order_release);
        }
        if (!WriteAll(std::as_bytes(std::span(samples)))) {
            return;
        }
        written = due;
    }
}

bool CaptureFeed::WriteAll(std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(m_Pipe, bytes.data(), bytes.size());
        if (count > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno != EAGAIN) {
            return false;
        }
        // The server is not reading: wait for it, but not past the end.
        pollfd wait{m_Pipe, POLLOUT, 0};
        poll(&wait, 1, 10);
        if (m_Stopping) {
            return false;
        }
    }
    return true;
}

std::int64_t CaptureFeed::FramesBefore(double time) const {
    const Entry* begin = m_Entries.get();
    const Entry* end = begin + m_EntryCount.load(std::memory_order_acquire);
    const Entry* later =
        std::upper_bound(begin, end, time, [](double value, const Entry& entry) { return value < entry.Time; });
    // Entries are in order of time, so the one before the first later entry is the last write up
    // to `time`, and its End is the number of frames in by then. Without entries this is 0.
    return later == begin ? 0 : (later - 1)->End;
}

std::int64_t CaptureFeed::LatestFrameLike(double frameOfPeriod, double time) const {
    const std::int64_t written = FramesBefore(time);
    const auto place = static_cast<std::int64_t>(std::lround(frameOfPeriod)) % Ramp::c_Period;
    if (written <= place) {
        return -1;
    }
    const std::int64_t last = written - 1;
    // Steps back from the last frame to the nearest one with this place. With 30000 frames written
    // and place 5000, 29999 is 423 past it, which gives 29576, or 24576 + 5000.
    return last - ((last - place) % Ramp::c_Period + Ramp::c_Period) % Ramp::c_Period;
}

double CaptureFeed::EntryTime(std::int64_t frame) const {
    const Entry* begin = m_Entries.get();
    const Entry* end = begin + m_EntryCount.load(std::memory_order_acquire);
    const Entry* later =
        std::upper_bound(begin, end, frame, [](std::int64_t value, const Entry& entry) { return value < entry.First; });
    // Writes follow on from each other, so the last entry that starts at or before the frame holds
    // it. This needs at least one entry, as the fallback reads the first.
    return later == begin ? begin->Time : (later - 1)->Time;
}

}  // namespace BenchSupport
