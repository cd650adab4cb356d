// The voice's way from the capture device to the console's socket, through the app's real screens in its default
// configuration: a private sound server that the bench starts for itself, whose source the bench feeds with a ramp and
// whose output the app plays into, and no right to realtime priority. Six runs: steady, with the output's clock 2 %
// slow and 2 % fast against the capture's, with 5 % of the datagrams lost, with every core busy, and lossy again.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/AppJourney.h"
#include "bench/support/CaptureFeed.h"
#include "bench/support/OutputPace.h"
#include "bench/support/Privileges.h"
#include "bench/support/SoundServer.h"
#include "bench/voice/BusyCores.h"
#include "bench/voice/ConsoleRecording.h"
#include "bench/voice/ConsoleRoute.h"
#include "bench/voice/Figures.h"
#include "bench/voice/FloorLoop.h"
#include "bench/voice/MixerAllocations.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/net/LossyRelay.h"
#include "tests/support/standins/StandIns.h"

namespace VoiceBench {
namespace {

using BenchSupport::MonotonicSeconds;

const Engine::Setting<double> c_RunSeconds{"voice.seconds", 20.0, "The measured part of each run"};
const Engine::Setting<double> c_SettlingSeconds{"voice.settling", 5.0,
                                                "The part of each run before it, while the change settles"};
const Engine::Setting<int> c_LossSeed{
    "voice.seed", 0, "The seed of the lossy runs' draws, to repeat a run; 0 draws a fresh one for each"};

constexpr double c_FrameSeconds = 1.0 / 60.0;

/// What one run changes.
struct Condition {
    std::string Name;
    double OutputSpeed = 1.0;
    double LossRate = 0.0;
    bool BusyCores = false;
};

const std::vector<Condition>& Conditions() {
    static const std::vector<Condition> conditions{
        {"steady"},
        {"slow_output", 0.98},
        {"fast_output", 1.02},
        {"lossy", 1.0, 0.05},
        {"busy", 1.0, 0.0, true},
        // The link's estimate of the round trip after the stalls of the busy run.
        {"lossy_after_busy", 1.0, 0.05},
    };
    return conditions;
}

/// Frames of the app at 60 a second of the real clock, as the window's loop runs them.
void RunFrames(double seconds) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    const int frames = std::max(1, static_cast<int>(seconds / c_FrameSeconds));
    double previous = MonotonicSeconds();
    for (int count = 0; count < frames; ++count) {
        const double now = MonotonicSeconds();
        Engine::FrameLoop::Step(now - previous);
        previous = now;
        next += std::chrono::microseconds(16'667);
        std::this_thread::sleep_until(next);
    }
}

Run Sing(const Condition& condition, BenchSupport::OutputPace& output, Testing::LossyRelay& relay,
         const BenchSupport::CaptureFeed& feed) {
    output.SetSpeed(condition.OutputSpeed);
    std::optional<std::uint32_t> seed;
    if (condition.LossRate > 0.0) {
        // Each lossy run loses datagrams of its own, so that the runs do not all test one pattern. A fresh seed is one
        // that the setting takes, so that the printed seed repeats the run.
        std::random_device fresh;
        seed = c_LossSeed.Get() != 0 ? static_cast<std::uint32_t>(c_LossSeed.Get())
                                     : std::uniform_int_distribution<std::uint32_t>(1, INT_MAX)(fresh);
        relay.Reseed(*seed);
    }
    relay.SetLossRate(condition.LossRate);
    std::optional<BusyCores> busy;
    if (condition.BusyCores) {
        busy.emplace();
    }
    RunFrames(c_SettlingSeconds.Get());

    Run run{condition.Name, MonotonicSeconds()};
    run.Seed = seed;
    MixerAllocations::KeepStacksFromNow();
    const std::uint64_t allocations = MixerAllocations::Count();
    const double mixerSeconds = MixerAllocations::ProcessorSeconds();
    const long outputFrames = output.Frames();
    const int lost = relay.Lost();
    {
        const FloorLoop floor(feed);
        RunFrames(c_RunSeconds.Get());
        run.End = MonotonicSeconds();
        run.MixerAllocations = MixerAllocations::Count() - allocations;
        run.MixerSeconds = MixerAllocations::ProcessorSeconds() - mixerSeconds;
        run.OutputFramesPerSecond = static_cast<double>(output.Frames() - outputFrames) / (run.End - run.Start);
        run.FloorMilliseconds = floor.DelayMilliseconds();
        run.DatagramsLost = relay.Lost() - lost;
    }
    if (run.MixerAllocations > 0) {
        fmt::print(stderr, "The {} run: {} allocations on the mixer's thread\n", run.Name, run.MixerAllocations);
        MixerAllocations::PrintStacks();
    }
    relay.SetLossRate(0.0);
    return run;
}

/// The figures of every run, then the worst of them.
void Report(const std::vector<Run>& runs, const std::vector<Packet>& packets, const BenchSupport::CaptureFeed& feed) {
    double delayP50 = 0.0;
    double delayP99 = 0.0;
    double lossDelayP99 = 0.0;
    double pitch = 0.0;
    int glitches = 0;
    double rateError = 0.0;
    double floor = 0.0;
    double allocations = 0.0;
    double mixerLoad = 0.0;
    for (const Run& run : runs) {
        const Heard heard = Measure(run, packets, feed);
        const double seconds = run.End - run.Start;
        const std::string prefix = "voice_" + run.Name;
        const double p50 = Percentile(heard.DelayMilliseconds, 50);
        const double p99 = Percentile(heard.DelayMilliseconds, 99);
        const double cents = Percentile(heard.PitchCents, 99);
        const double floorP50 = Percentile(run.FloorMilliseconds, 50);
        const double perSecond = static_cast<double>(run.MixerAllocations) / seconds;
        const double loadPercent = 100.0 * run.MixerSeconds / seconds;
        fmt::print("{}_delay_ms_p50 {:.1f}\n", prefix, p50);
        fmt::print("{}_delay_ms_p99 {:.1f}\n", prefix, p99);
        fmt::print("{}_pitch_cents_p99 {:.1f}\n", prefix, cents);
        fmt::print("{}_glitches {}\n", prefix, heard.Glitches);
        fmt::print("{}_rate_error_percent {:.3f}\n", prefix, heard.RateErrorPercent);
        fmt::print("{}_floor_ms_p50 {:.2f}\n", prefix, floorP50);
        fmt::print("{}_floor_ms_p99 {:.2f}\n", prefix, Percentile(run.FloorMilliseconds, 99));
        fmt::print("{}_output_hz {:.0f}\n", prefix, run.OutputFramesPerSecond);
        fmt::print("{}_mixer_allocations {}\n", prefix, run.MixerAllocations);
        fmt::print("{}_mixer_allocations_per_s {:.1f}\n", prefix, perSecond);
        fmt::print("{}_mixer_load_percent {:.2f}\n", prefix, loadPercent);
        fmt::print("{}_datagrams_lost {}\n", prefix, run.DatagramsLost);
        if (run.Seed) {
            fmt::print("{}_seed {}\n", prefix, *run.Seed);
        }
        if (run.Name.starts_with("lossy")) {
            lossDelayP99 = std::max(lossDelayP99, p99);
        } else {
            delayP50 = std::max(delayP50, p50);
            delayP99 = std::max(delayP99, p99);
        }
        pitch = std::max(pitch, cents);
        glitches += heard.Glitches;
        rateError = std::max(rateError, std::abs(heard.RateErrorPercent));
        floor = std::max(floor, floorP50);
        allocations = std::max(allocations, perSecond);
        mixerLoad = std::max(mixerLoad, loadPercent);
    }
    fmt::print("voice_delay_ms_p50 {:.1f}\n", delayP50);
    fmt::print("voice_delay_ms_p99 {:.1f}\n", delayP99);
    fmt::print("voice_loss_delay_ms_p99 {:.1f}\n", lossDelayP99);
    fmt::print("voice_pitch_cents_p99 {:.1f}\n", pitch);
    fmt::print("voice_glitches {}\n", glitches);
    fmt::print("voice_rate_error_percent {:.3f}\n", rateError);
    fmt::print("voice_floor_ms_p50 {:.2f}\n", floor);
    fmt::print("voice_mixer_allocations_per_s {:.1f}\n", allocations);
    fmt::print("voice_mixer_load_percent {:.2f}\n", mixerLoad);
}

void RunBench() {
    const BenchSupport::SoundServer server;
    const BenchSupport::CaptureFeed feed(server.SourcePipe(), true);
    BenchSupport::OutputPace output(server.SinkPipe());

    const Testing::StandIns standIns;
    standIns.Command("console trace");
    Testing::LossyRelay relay(ConsolePort(standIns), 0.0, 0.0);
    RouteNextPairingTo(standIns, relay.Port());

    const std::filesystem::path data = standIns.Folder() / "phone";
    BenchSupport::OpenHome(data);
    MixerAllocations::Watch();
    if (!BenchSupport::PairAndSing(standIns)) {
        throw std::runtime_error("The phone did not come to sing");
    }
    std::vector<Run> runs;
    for (const Condition& condition : Conditions()) {
        runs.push_back(Sing(condition, output, relay, feed));
    }
    if (!MixerAllocations::HasSeenMixer()) {
        throw std::runtime_error("The mixer's thread was never seen");
    }
    // The phone stops sending, so that the recording no longer grows while it is read.
    Engine::FrameLoop::SendPause(true);
    RunFrames(1.0);

    const std::vector<float> heard = ReadConsoleRecording(standIns.Received("console.audio").at(0).at("file"));
    Report(runs, CutIntoPackets(heard, standIns, 1), feed);
    if (double load = 0.0; getloadavg(&load, 1) == 1) {
        fmt::print("voice_machine_load {:.1f}\n", load);
    }
}

}  // namespace
}  // namespace VoiceBench

int main(int argc, char** argv) {
    // Before any thread starts, as each thread keeps its own rights.
    BenchSupport::DropRealtimePrivileges();
    if (const auto exitCode = Engine::Settings::ApplyCommandLine(argc, argv, "Measures the voice path").exitCode) {
        return *exitCode;
    }
    Engine::Log::SetEcho(false);
    int exitCode = 0;
    try {
        VoiceBench::RunBench();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        exitCode = 1;
    }
    Engine::ResetProcessState();
    return exitCode;
}
