#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bench/app/Probe.h"

namespace Testing {
class StandIns;
}

namespace AppBench {

/// A whole process's memory, in megabytes.
struct Memory {
    double Proportional = 0.0;  // its proportional set size: each shared page counted as a share of its mappers
    double Private = 0.0;       // the anonymous pages that it has written itself, and swap, which no neighbour moves
};

/// The real app, as ./run starts it, led along the singing probe's way by the bench.
struct AppSinging {
    std::filesystem::path Program;
    std::vector<std::string> Arguments;
    std::string Display;
    double Seconds = 60.0;  // of singing before it is measured
};

/// Starts the app on the display and makes the probe's taps in its window through the X server's test input, as a
/// pointer, which the app takes for a finger: each tap a little later than the probe made it, so that a screen that
/// comes a little later in this process is there. Waits for the console stand-in to hear the voice, lets it sing for
/// `Seconds`, and answers the whole process's memory then; then ends the app. Throws when the app does not come to
/// sing.
Memory SingInTheApp(const AppSinging& singing, const std::vector<ProbeTap>& taps, const Testing::StandIns& standIns);

}  // namespace AppBench
