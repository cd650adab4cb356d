#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace AppBench {

/// A tap of the singing probe's way: how long after the one before it (or the start), and where in the window, in
/// pixels from its top left.
struct ProbeTap {
    double Delay = 0.0;
    int X = 0;
    int Y = 0;
};

/// What a probe prints on its standard output, as "NAME VALUE..." lines.
struct ProbeReport {
    double PresentedSeconds = 0.0;       // on the monotonic clock, when the frame that it waited for had been presented
    double ProportionalMegabytes = 0.0;  // the whole process's proportional set size then
    double PrivateMegabytes = 0.0;       // its private written pages and swap then
    int Frame = 0;                       // the number of that frame, the first being 1
    std::vector<ProbeTap> Taps;          // the singing probe's, in order
    double SingingDelay = 0.0;           // from its last tap to the microphone's singing
};

/// Starts this program again with these arguments (which make it a probe) on the display `display`, and reads its
/// report. `started` is when the process was started, on the monotonic clock. Throws when it fails.
ProbeReport Spawn(const std::vector<std::string>& arguments, const std::string& display, double& started);

/// Starts `program` with these arguments on the display `display`, with the bench's frame watch in it, and reads
/// the watch's report of its first presented frame in which any pixel is not black; then ends the program. Throws
/// when it fails.
ProbeReport Watch(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::string& display, double& started);

/// The folder of this program, where the others are built.
std::filesystem::path ProgramFolder();

}  // namespace AppBench
