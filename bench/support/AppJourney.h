#pragma once

namespace Testing {
class StandIns;
}

namespace BenchSupport {

/// Whether the 2025 edition shows Home.
bool IsHome();

/// Whether the 2025 edition's microphone screen is sending the voice.
bool IsSinging();

/// From Home through the pairing tutorial and the console's code to the microphone screen, as a newcomer goes; false
/// when the microphone does not come to sing within its time. Steps the driver's clock, and waits for the console at
/// the real clock's pace.
bool PairAndSing(const Testing::StandIns& standIns);

}  // namespace BenchSupport
