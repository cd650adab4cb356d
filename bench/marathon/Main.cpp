// A long song on the whole app: from Home to the microphone screen, then singing at the real clock's pace with a
// reconnection each interval (the phone sleeps for a moment and wakes, which drops the link and makes it anew). It
// counts the breaks in the voice that the console heard, at the reconnections and elsewhere, and how much the
// process's memory grew from the end of the first interval to the end of the last. It sings as the voice bench does:
// in the app's default configuration, through a private sound server whose source the bench feeds with a ramp, and
// without the right to realtime priority.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/AppJourney.h"
#include "bench/support/CaptureFeed.h"
#include "bench/support/OutputPace.h"
#include "bench/support/Privileges.h"
#include "bench/support/SoundServer.h"
#include "bench/voice/ConsoleRecording.h"
#include "bench/voice/Figures.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/standins/StandIns.h"
#include "tools/driver/Driver.h"

namespace {

using BenchSupport::MonotonicSeconds;

const Engine::Setting<double> c_Minutes{"marathon.minutes", 30.0, "How long the phone sings"};
const Engine::Setting<double> c_Interval{"marathon.interval", 60.0, "Seconds of singing between reconnections"};

constexpr double c_FrameSeconds = 1.0 / 60.0;
// The console hears the first packets of a new link a moment after the app shows it singing again.
constexpr double c_SettlingSeconds = 1.0;
constexpr double c_SleepSeconds = 0.5;

/// A stretch in which the link is down or coming back, or the voice begins; breaks in the voice there are expected.
struct Reconnection {
    double Start = 0.0;
    double End = 0.0;
};

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Frames at the device's rate of the real clock, as the microphone's samples and the console's packets come.
void RunFrames(double seconds) {
    const auto frame =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(c_FrameSeconds));
    auto next = std::chrono::steady_clock::now();
    const int frames = std::max(1, static_cast<int>(seconds / c_FrameSeconds));
    for (int count = 0; count < frames; ++count) {
        Engine::FrameLoop::Step(c_FrameSeconds);
        next += frame;
        std::this_thread::sleep_until(next);
    }
}

/// The phone sleeps and wakes; the stretch ends once the microphone screen sends again.
Reconnection Reconnect() {
    Reconnection reconnection{MonotonicSeconds()};
    Engine::FrameLoop::SendPause(true);
    RunFrames(c_SleepSeconds);
    Engine::FrameLoop::SendPause(false);
    const double deadline = MonotonicSeconds() + 20.0;
    while (!BenchSupport::IsSinging() && MonotonicSeconds() < deadline) {
        RunFrames(c_FrameSeconds);
    }
    if (!BenchSupport::IsSinging()) {
        throw std::runtime_error("The phone did not come back to sing");
    }
    reconnection.End = MonotonicSeconds() + c_SettlingSeconds;
    return reconnection;
}

/// The times of the breaks in what every microphone of the console heard. A phone that links again keeps its
/// microphone, whose first sound after each link is noted anew.
std::vector<double> BreaksHeard(const Testing::StandIns& standIns) {
    std::vector<double> breaks;
    std::set<int> read;
    for (const Testing::StandIns::Entry& entry : standIns.Received("console.audio")) {
        const int microphone = std::stoi(entry.at("microphone"));
        if (!read.insert(microphone).second) {
            continue;
        }
        const std::vector<float> heard = VoiceBench::ReadConsoleRecording(entry.at("file"));
        const std::vector<VoiceBench::Packet> packets = VoiceBench::CutIntoPackets(heard, standIns, microphone);
        const std::vector<double> times = VoiceBench::BrokenPacketTimes(packets);
        breaks.insert(breaks.end(), times.begin(), times.end());
    }
    return breaks;
}

void Run() {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("bench_marathon_{}", getpid());
    Engine::Settings::Set("folders.persistent", data.string());
    const BenchSupport::SoundServer server;
    const BenchSupport::CaptureFeed feed(server.SourcePipe(), false);
    const BenchSupport::OutputPace output(server.SinkPipe());
    const Testing::StandIns standIns;
    standIns.Command("console trace");
    BenchSupport::OpenHome(data);
    if (!BenchSupport::PairAndSing(standIns)) {
        throw std::runtime_error("The phone did not come to sing");
    }

    // The recorder's start is heard as a break or two too.
    const Reconnection start{0.0, MonotonicSeconds() + c_SettlingSeconds};

    const double interval = c_Interval.Get();
    const int rounds = std::max(1, static_cast<int>(c_Minutes.Get() * 60.0 / interval + 0.5));
    std::vector<Reconnection> reconnections;
    double settledMegabytes = 0.0;
    double longestReconnection = 0.0;
    for (int round = 1; round <= rounds; ++round) {
        RunFrames(interval);
        if (round == 1) {
            settledMegabytes = ResidentMegabytes();
        }
        if (round < rounds) {
            reconnections.push_back(Reconnect());
            const Reconnection& last = reconnections.back();
            longestReconnection = std::max(longestReconnection, last.End - c_SettlingSeconds - last.Start);
        }
    }
    const double endMegabytes = ResidentMegabytes();
    const double singingEnd = MonotonicSeconds();
    fmt::print("marathon_minutes {:.1f}\n", rounds * interval / 60.0);
    fmt::print("marathon_reconnections {}\n", reconnections.size());
    fmt::print("marathon_reconnection_ms_max {:.0f}\n", 1000.0 * longestReconnection);
    fmt::print("marathon_memory_mb {:.1f}\n", endMegabytes);
    fmt::print("marathon_memory_growth_mb {:.1f}\n", endMegabytes - settledMegabytes);
    // The phone stops sending, so that the recordings are no longer growing while they are read.
    Engine::FrameLoop::SendPause(true);
    RunFrames(1.0);

    int atReconnections = 0;
    int elsewhere = 0;
    for (const double time : BreaksHeard(standIns)) {
        const auto within = [time](const Reconnection& stretch) {
            return time >= stretch.Start && time <= stretch.End;
        };
        if (within(start) || time > singingEnd) {
            continue;
        }
        (std::ranges::any_of(reconnections, within) ? atReconnections : elsewhere) += 1;
    }

    fmt::print("marathon_glitches_at_reconnections {}\n", atReconnections);
    fmt::print("marathon_glitches_elsewhere {}\n", elsewhere);
    std::filesystem::remove_all(data);
}

}  // namespace

int main(int argc, char** argv) {
    // Before any thread starts, as each thread keeps its own rights.
    BenchSupport::DropRealtimePrivileges();
    if (const auto exitCode = Engine::Settings::ApplyCommandLine(argc, argv, "Sings for a long time").exitCode) {
        return *exitCode;
    }
    Engine::Log::SetEcho(false);
    int exitCode = 0;
    try {
        Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        exitCode = 1;
    }
    Engine::ResetProcessState();
    return exitCode;
}
