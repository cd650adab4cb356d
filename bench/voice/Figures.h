#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace BenchSupport {
class CaptureFeed;
}

namespace VoiceBench {

/// The delay is taken at every such sample.
constexpr int c_DelayEvery = 32;

/// An audio packet as the console received it: when it arrived at the console's socket, and its samples.
struct Packet {
    double Time;
    std::span<const float> Samples;
};

/// One run of the bench, on the monotonic clock: what it measured beside the console's recording.
struct Run {
    std::string Name;
    double Start = 0.0;
    double End = 0.0;
    std::uint64_t MixerAllocations = 0;
    double MixerSeconds = 0.0;  // the mixing thread's processor time
    double OutputFramesPerSecond = 0.0;
    int DatagramsLost = 0;              // by the relay in front of the console, both ways
    std::optional<std::uint32_t> Seed;  // of the relay's draws, in a lossy run
    std::vector<double> FloorMilliseconds;
};

/// What the console heard during one run.
struct Heard {
    std::vector<double> DelayMilliseconds;  // from a sample's entry into the capture device to its packet's arrival
    std::vector<double> PitchCents;         // the error of the ramp's slope, in windows of 1,024 samples
    int Glitches = 0;                       // packets whose samples do not continue the ramp of the ones before
    double RateErrorPercent = 0.0;          // samples received per second of wall time against the capture rate
};

/// Throws for an empty list.
double Percentile(std::vector<double> values, double percent);

/// The arrival times of the packets whose samples do not continue the ramp of the ones before; the first sample of
/// the first packet starts the ramp.
std::vector<double> BrokenPacketTimes(const std::vector<Packet>& packets);

/// Follows the ramp through all the packets, and measures those that arrived within the run.
Heard Measure(const Run& run, const std::vector<Packet>& packets, const BenchSupport::CaptureFeed& feed);

}  // namespace VoiceBench
