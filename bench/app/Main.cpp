// What the app costs: the time from the start of its process to its first presented frame in which any pixel of the
// edition chooser is not black, beside a plain window of SDL and OpenGL ES alone started the same way and opened with
// the app's own window hints, context attributes and window flags; the main
// thread's frame on Home and while the phone sings to the console stand-in; and the memory of the real app's whole
// process after a minute of singing in its window, led there by taps in its window, beside that of the plain window. It
// sings as the voice bench does: through a private sound server, without the right to realtime priority.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/app/AppSinging.h"
#include "bench/app/Probe.h"
#include "bench/app/SingingProbe.h"
#include "bench/support/AppJourney.h"
#include "bench/support/CaptureFeed.h"
#include "bench/support/OutputPace.h"
#include "bench/support/Privileges.h"
#include "bench/support/SoundServer.h"
#include "bench/support/VirtualDisplay.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/platform/WindowHints.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasPicture.h"
#include "tests/support/standins/StandIns.h"

namespace AppBench {
namespace {

const Engine::Setting<std::string> c_Probe{"app.probe", "", "Run as the singing probe (the bench starts it)"};
const Engine::Setting<std::string> c_Code{"app.code", "", "The console's pairing code, for the singing probe"};
const Engine::Setting<double> c_SingingSeconds{"app.singing_seconds", 60.0,
                                               "How long the app sings before its memory is measured"};

const Engine::Setting<int> c_Starts{"app.starts", 9, "Starts of each program, alternately; the medians count"};

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// One frame, and the recording of every canvas's geometry.
void DrawFrame() {
    Engine::FrameLoop::Step();
    for (const Engine::Ref<Engine::Canvas>& canvas : Engine::FindObjectsOfType<Engine::Canvas>()) {
        if (canvas->IsRootCanvas()) {
            canvas->Picture().Refresh();
        }
    }
}

/// The 99th percentile of the main thread's time for a frame. With `realPace` the frames come at the device's rate
/// of the real clock, as the microphone's samples and the console's packets do.
double FrameP99(int frames, bool realPace) {
    std::vector<double> times;
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        const double start = ThreadMilliseconds();
        DrawFrame();
        times.push_back(ThreadMilliseconds() - start);
        if (realPace) {
            next += std::chrono::microseconds(16'667);
            std::this_thread::sleep_until(next);
        }
    }
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct Probes {
    Memory Empty;
    Memory Singing;
};

/// Starts of the app, as ./run starts it, and of the plain window, alternately, each in a fresh process and the app
/// with a fresh data folder, whose figures it prints; then the app in its window, singing.
Probes RunProbes(const std::filesystem::path& data, const Testing::StandIns& standIns) {
    const BenchSupport::VirtualDisplay display;
    const std::filesystem::path app = ProgramFolder() / "app";
    const std::filesystem::path window = ProgramFolder() / "bench_app_window";
    const std::string settings = (standIns.Folder() / "app.settings").string();
    std::vector<double> firstFrame;
    std::vector<double> firstFrameNumber;
    std::vector<double> empty;
    std::vector<double> emptyMegabytes;
    std::vector<double> emptyPrivateMegabytes;
    double started = 0.0;
    fmt::print(stderr, "The plain window opens as the app's does, with its hints:");
    for (const Engine::WindowHints::Hint& hint : Engine::WindowHints::c_Hints) {
        fmt::print(stderr, " {}={}", hint.Name, hint.Value);
    }
    fmt::print(stderr, ", and its {} context attributes and window flags\n",
               Engine::WindowHints::c_ContextAttributes.size());
    for (int round = 0; round < c_Starts.Get(); ++round) {
        const ProbeReport plain = Watch(window, {}, display.Name(), started);
        empty.push_back(1000.0 * (plain.PresentedSeconds - started));
        emptyMegabytes.push_back(plain.ProportionalMegabytes);
        emptyPrivateMegabytes.push_back(plain.PrivateMegabytes);
        const std::filesystem::path folder = data / fmt::format("chooser-{}", round);
        const ProbeReport report =
            Watch(app, {"--settings", settings, "--folders.persistent=" + folder.string()}, display.Name(), started);
        firstFrame.push_back(1000.0 * (report.PresentedSeconds - started));
        firstFrameNumber.push_back(report.Frame);
        fmt::print(stderr, "start {}: the app's frame {} after {:.1f} ms, the plain window's after {:.1f} ms\n",
                   round + 1, report.Frame, firstFrame.back(), empty.back());
    }
    // Before the singing, which a heavily loaded machine can keep from coming.
    fmt::print("start_first_frame_ms {:.1f}\n", Median(firstFrame));
    fmt::print("start_empty_window_ms {:.1f}\n", Median(empty));
    fmt::print("start_first_frame_ratio {:.2f}\n", Median(firstFrame) / Median(empty));
    fmt::print("start_first_frame_number {:.0f}\n", Median(firstFrameNumber));
    std::fflush(stdout);
    // The probe finds the newcomer's way and the places of its taps; the real app is led along it.
    const ProbeReport way = Spawn({"--app.probe=singing", "--app.code=" + standIns.PairingCode(),
                                   "--settings=" + settings, "--folders.persistent=" + (data / "way").string()},
                                  display.Name(), started);
    const AppSinging singing{
        .Program = app,
        .Arguments = {"--settings", settings, "--folders.persistent=" + (data / "singing").string()},
        .Display = display.Name(),
        .Seconds = c_SingingSeconds.Get(),
    };
    const Memory plainWindow{Median(emptyMegabytes), Median(emptyPrivateMegabytes)};
    return {plainWindow, SingInTheApp(singing, way.Taps, standIns)};
}

int Run() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / fmt::format("bench_app_{}", getpid());
    const BenchSupport::SoundServer server;
    const BenchSupport::CaptureFeed feed(server.SourcePipe(), false);
    const BenchSupport::OutputPace output(server.SinkPipe());
    const Testing::StandIns standIns;

    // The frames of the main thread, in this process.
    Engine::Gpu::Require();
    BenchSupport::OpenHome(data / "phone");
    const double homeFrame = FrameP99(1500, false);
    if (!BenchSupport::PairAndSing(standIns)) {
        throw std::runtime_error("The phone did not come to sing");
    }
    const double singingFrame = FrameP99(600, true);
    // This phone leaves, so that the singing probe, and then the app, are the console's only phone.
    Engine::ResetProcessState();

    const Probes probes = RunProbes(data, standIns);
    fmt::print("home_frame_ms_p99 {:.3f}\n", homeFrame);
    fmt::print("singing_frame_ms_p99 {:.3f}\n", singingFrame);
    fmt::print("memory_mb {:.1f}\n", probes.Singing.Proportional - probes.Empty.Proportional);
    fmt::print("memory_private_mb {:.1f}\n", probes.Singing.Private - probes.Empty.Private);
    fmt::print("memory_singing_mb {:.1f}\n", probes.Singing.Proportional);
    fmt::print("memory_empty_window_mb {:.1f}\n", probes.Empty.Proportional);
    fmt::print("memory_singing_private_mb {:.1f}\n", probes.Singing.Private);
    fmt::print("memory_empty_window_private_mb {:.1f}\n", probes.Empty.Private);
    std::filesystem::remove_all(data);
    return 0;
}

}  // namespace
}  // namespace AppBench

int main(int argc, char** argv) {
    // Before any thread starts, as each thread keeps its own rights.
    BenchSupport::DropRealtimePrivileges();
    if (const auto exitCode = Engine::Settings::ApplyCommandLine(argc, argv, "Measures the app's costs").exitCode) {
        return *exitCode;
    }
    Engine::Log::SetEcho(false);
    const std::string probe = AppBench::c_Probe.Get();
    if (probe == "singing") {
        return AppBench::RunSingingProbe(AppBench::c_Code.Get());
    }
    int exitCode = 0;
    try {
        exitCode = AppBench::Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        exitCode = 1;
    }
    Engine::ResetProcessState();
    return exitCode;
}
