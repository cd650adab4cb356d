#pragma once

#include <string>
#include <vector>

namespace AppBench {

/// What a probe prints on its standard output, as "NAME VALUE" lines.
struct ProbeReport {
    double PresentedSeconds = 0.0;       // on the monotonic clock, when the frame that it waited for had been presented
    double ProportionalMegabytes = 0.0;  // the whole process's proportional set size then
};

/// The whole process's proportional set size: its own pages, and a share of those that it shares.
double ProportionalMegabytes();

/// Runs in a process of its own, with a window: `empty` opens the engine's window with nothing in it, `chooser` starts
/// the app. Each prints when its first frame that shows what it waits for has been presented, then quits.
int RunProbe(const std::string& kind);

/// Starts this program again with these arguments (which make it a probe) on the display `display`, and reads its
/// report. `started` is when the process was started, on the monotonic clock. Throws when it fails.
ProbeReport Spawn(const std::vector<std::string>& arguments, const std::string& display, double& started);

}  // namespace AppBench
