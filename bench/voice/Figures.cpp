/*
 * Judges received voice by the known sawtooth that was fed to the microphone: each sample's value
 * tells its place on the ramp. `RampTracker` follows those places from sample to sample, and both
 * public functions run one tracker through all packets in order, so a break between two packets is
 * charged to the later one. `Measure` also compares places with the capture feed for the delay,
 * distance travelled for the pitch, and sample counts with arrival times for the rate.
 */
#include "bench/voice/Figures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bench/support/CaptureFeed.h"

namespace VoiceBench {
namespace {

namespace Ramp = BenchSupport::Ramp;

constexpr int c_PitchWindow = 1024;  // frames: long enough to tell one cent
constexpr int c_EdgeFrames = 4;      // the interpolation rings this long after the sawtooth falls

/// Follows the received samples along the sawtooth.
class RampTracker {
public:
    /// False if the sample does not continue the one before.
    bool Follow(float sample) {
        const double frame = Ramp::FrameOf(sample);
        // The shortest signed way around the period, so passing from the ramp's end to its start
        // still counts as a small step forward.
        const double step = std::remainder(frame - m_Frame, Ramp::c_Period);
        const bool isAtEdge = m_Frame + 1 >= Ramp::c_Period - c_EdgeFrames || m_Frame + 1 < c_EdgeFrames;
        // Near the fall the sample's value is ignored and one frame is assumed. Frames lost there
        // show up at the first sample checked after it.
        if (isAtEdge) {
            m_Frame = std::fmod(m_Frame + 1.0, Ramp::c_Period);
            m_Travelled += 1.0;
            return true;
        }
        // Steps between 0.1 and 1.9 continue the ramp; a repeated sample (0) or a skipped one (2)
        // breaks it.
        const bool continues = std::abs(step - 1.0) < 0.9;
        m_Frame = frame;
        // A break moves the tracker to the new place but adds just one frame of travel, so that
        // one jump is reported once and does not distort the pitch.
        m_Travelled += continues ? step : 1.0;
        return continues;
    }

    /// Takes the sample as the one that the ramp is at, whatever came before.
    void Start(float sample) { m_Frame = Ramp::FrameOf(sample); }

    double Travelled() const { return m_Travelled; }

private:
    double m_Frame = Ramp::c_Period / 2.0;
    double m_Travelled = 0.0;
};

/// The slope of the samples received against their arrival time, by least squares, against the capture's rate.
double RateErrorPercent(const std::vector<double>& times, const std::vector<double>& counts) {
    if (times.size() < 2) {
        throw std::runtime_error("Too few packets to tell the rate");
    }
    const double n = static_cast<double>(times.size());
    double meanTime = 0.0;
    double meanCount = 0.0;
    for (std::size_t index = 0; index < times.size(); ++index) {
        meanTime += times[index] / n;
        meanCount += counts[index] / n;
    }
    double covariance = 0.0;
    double variance = 0.0;
    for (std::size_t index = 0; index < times.size(); ++index) {
        covariance += (times[index] - meanTime) * (counts[index] - meanCount);
        variance += (times[index] - meanTime) * (times[index] - meanTime);
    }
    // The slope is in samples per second: 48048 gives 0.1 percent.
    return 100.0 * (covariance / variance / 48000.0 - 1.0);
}

}  // namespace

double Percentile(std::vector<double> values, double percent) {
    if (values.empty()) {
        throw std::runtime_error("Nothing was measured");
    }
    std::ranges::sort(values);
    // The position is rounded down: of 10 values, 95 percent gives 8.55 and so index 8, the ninth
    // smallest. `percent` must lie between 0 and 100.
    return values[static_cast<std::size_t>(percent / 100.0 * static_cast<double>(values.size() - 1))];
}

std::vector<double> BrokenPacketTimes(const std::vector<Packet>& packets) {
    std::vector<double> times;
    RampTracker tracker;
    bool started = false;
    for (const Packet& packet : packets) {
        bool isWhole = true;
        for (const float sample : packet.Samples) {
            if (!started) {
                tracker.Start(sample);
                started = true;
                continue;
            }
            // `&=` calls `Follow` even after a break; a short-circuiting `&&` would leave the
            // tracker behind for the rest of the packet.
            isWhole &= tracker.Follow(sample);
        }
        if (!isWhole) {
            times.push_back(packet.Time);
        }
    }
    return times;
}

Heard Measure(const Run& run, const std::vector<Packet>& packets, const BenchSupport::CaptureFeed& feed) {
    Heard heard;
    RampTracker tracker;
    bool started = false;
    double windowStart = 0.0;
    int windowFrames = 0;
    double received = 0.0;
    std::vector<double> arrivals;
    std::vector<double> counts;

    for (const Packet& packet : packets) {
        // Packets outside the run still pass through the tracker and the pitch windows, so that
        // the run begins with both in step.
        const bool isInRun = packet.Time >= run.Start && packet.Time < run.End;
        bool isWhole = true;
        for (std::size_t index = 0; index < packet.Samples.size(); ++index) {
            const float sample = packet.Samples[index];
            if (!started) {
                tracker.Start(sample);
                started = true;
            } else {
                isWhole &= tracker.Follow(sample);
            }
            if (isInRun && index % c_DelayEvery == 0) {
                // Finds the captured frame at the same ramp place as of the packet's arrival. One
                // that entered at 10.000 s and arrived at 10.045 s gives 45 ms; a negative answer
                // is left out.
                const std::int64_t frame = feed.LatestFrameLike(Ramp::FrameOf(sample), packet.Time);
                if (frame >= 0) {
                    heard.DelayMilliseconds.push_back(1000.0 * (packet.Time - feed.EntryTime(frame)));
                }
            }
            if (++windowFrames == c_PitchWindow) {
                if (isInRun) {
                    // Travel of 1024 frames in a window is 0 cents, and about 1024.6 is 1 cent.
                    // Windows run across packets and count for the run if the packet they end in
                    // does.
                    heard.PitchCents.push_back(
                        std::abs(1200.0 * std::log2((tracker.Travelled() - windowStart) / c_PitchWindow)));
                }
                windowStart = tracker.Travelled();
                windowFrames = 0;
            }
        }
        received += static_cast<double>(packet.Samples.size());
        if (isInRun) {
            heard.Glitches += isWhole ? 0 : 1;
            arrivals.push_back(packet.Time);
            // The total includes samples from before the run; such a constant offset leaves the
            // fitted slope unchanged.
            counts.push_back(received);
        }
    }
    // Throws when fewer than two packets arrived within the run.
    heard.RateErrorPercent = RateErrorPercent(arrivals, counts);
    return heard;
}

}  // namespace VoiceBench
