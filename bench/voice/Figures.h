#pragma once

#include <span>
#include <string>
#include <vector>

#include "bench/voice/RampMicrophone.h"

namespace VoiceBench {

/// An audio packet as the console received it.
struct Packet {
    double Time;
    std::span<const float> Samples;
};

/// A stretch of the run, on the monotonic clock.
struct Phase {
    std::string Prefix;
    double Start = 0.0;
    double End = 0.0;
    double MixerCpuSeconds = 0.0;
};

/// Throws for an empty list.
double Percentile(std::vector<double> values, double percent);

/// The arrival times of the packets whose samples do not continue the ramp of the ones before; the first sample of
/// the first packet starts the ramp.
std::vector<double> BrokenPacketTimes(const std::vector<Packet>& packets);

/// Prints the delay, the glitches, the pitch error and the mixer's load of one phase.
void PrintFigures(const Phase& phase, const std::vector<Packet>& packets, const RampMicrophone& microphone);

}  // namespace VoiceBench
