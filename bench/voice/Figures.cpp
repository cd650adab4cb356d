#include "bench/voice/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace VoiceBench {
namespace {

constexpr double c_OnsetSeconds = 0.1;  // the silence before a start's first sample is no glitch
constexpr double c_SettlingSeconds = 3.0;
constexpr int c_PitchWindow = 1024;  // frames: long enough to tell one cent
constexpr int c_EdgeFrames = 4;      // the interpolation rings this long after the sawtooth falls

/// Follows the received samples along the sawtooth.
class RampTracker {
public:
    /// False if the sample does not continue the one before.
    bool Follow(float sample) {
        const double frame = RampMicrophone::FrameOf(sample);
        const double step = std::remainder(frame - m_Frame, RampMicrophone::c_Period);
        const bool isAtEdge = m_Frame + 1 >= RampMicrophone::c_Period - c_EdgeFrames || m_Frame + 1 < c_EdgeFrames;
        if (isAtEdge) {
            m_Frame = std::fmod(m_Frame + 1.0, RampMicrophone::c_Period);
            m_Travelled += 1.0;
            return true;
        }
        const bool continues = std::abs(step - 1.0) < 0.9;
        m_Frame = frame;
        m_Travelled += continues ? step : 1.0;
        return continues;
    }

    /// Takes the sample as the one that the ramp is at, whatever came before.
    void Start(float sample) { m_Frame = RampMicrophone::FrameOf(sample); }

    int Frame() const { return static_cast<int>(m_Frame); }
    double Travelled() const { return m_Travelled; }

private:
    double m_Frame = RampMicrophone::c_Period / 2.0;
    double m_Travelled = 0.0;
};

}  // namespace

double Percentile(std::vector<double> values, double percent) {
    if (values.empty()) {
        throw std::runtime_error("Nothing was measured");
    }
    std::ranges::sort(values);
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
            isWhole &= tracker.Follow(sample);
        }
        if (!isWhole) {
            times.push_back(packet.Time);
        }
    }
    return times;
}

void PrintFigures(const Phase& phase, const std::vector<Packet>& packets, const RampMicrophone& microphone) {
    std::vector<double> delays;
    std::vector<double> cents;
    int glitches = 0;
    RampTracker tracker;
    double windowStart = 0.0;
    int windowFrames = 0;

    for (const Packet& packet : packets) {
        const double elapsed = packet.Time - phase.Start;
        const bool counts = elapsed > c_OnsetSeconds && packet.Time < phase.End;
        bool isWhole = true;
        for (std::size_t index = 0; index < packet.Samples.size(); ++index) {
            isWhole &= tracker.Follow(packet.Samples[index]);
            if (counts && isWhole && index % 32 == 0) {
                const double delivered = microphone.DeliveryOf(tracker.Frame(), packet.Time).value_or(phase.Start);
                delays.push_back(1000.0 * (packet.Time - delivered));
            }
            if (++windowFrames == c_PitchWindow) {
                if (counts && elapsed > c_SettlingSeconds) {
                    cents.push_back(std::abs(1200.0 * std::log2((tracker.Travelled() - windowStart) / c_PitchWindow)));
                }
                windowStart = tracker.Travelled();
                windowFrames = 0;
            }
        }
        glitches += counts && !isWhole ? 1 : 0;
    }

    const std::string& prefix = phase.Prefix;
    fmt::print("{}_delay_ms_p50 {:.1f}\n", prefix, Percentile(delays, 50));
    fmt::print("{}_delay_ms_p99 {:.1f}\n", prefix, Percentile(delays, 99));
    fmt::print("{}_glitches {}\n", prefix, glitches);
    fmt::print("{}_pitch_cents_p99 {:.1f}\n", prefix, Percentile(cents, 99));
    fmt::print("{}_mixer_load_percent {:.2f}\n", prefix, 100.0 * phase.MixerCpuSeconds / (phase.End - phase.Start));
}

}  // namespace VoiceBench
