#pragma once

#include <span>
#include <string>
#include <vector>

#include "bench/voice/Figures.h"

namespace Testing {
class StandIns;
}

namespace VoiceBench {

/// The samples that the console stand-in heard from one microphone and wrote to `file`, at the phone's full scale.
/// Throws when the file cannot be read.
std::vector<float> ReadConsoleRecording(const std::string& file);

/// Cuts what one microphone sent into the packets that the console noted with `console trace`, with their arrival
/// times; the stand-ins list those for `console arrivals MIC`.
std::vector<Packet> CutIntoPackets(std::span<const float> heard, const Testing::StandIns& standIns, int microphone);

}  // namespace VoiceBench
