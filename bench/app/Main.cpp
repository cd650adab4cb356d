// What the app costs: the time from the start of the process to its first screen (the edition chooser, laid out and
// recorded for drawing), the main thread's frame on Home and while the phone sings to the console stand-in, and the
// memory that it takes above an empty OpenGL context. The graphics card's work, rasterisation, is not counted.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/save/MainSave.h"
#include "bench/support/AppJourney.h"
#include "engine/audio/files/SoundWriter.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasPicture.h"
#include "tests/support/standins/StandIns.h"
#include "tools/driver/Driver.h"

namespace {

const auto c_ProcessStart = std::chrono::steady_clock::now();

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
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

bool StepUntil(const std::function<bool()>& condition, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (condition()) {
            return true;
        }
        DrawFrame();
    }
    return condition();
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

/// A second of a 440 Hz voice, which the file microphone plays round and round.
std::string WriteVoice(const std::filesystem::path& folder) {
    constexpr int c_Rate = 48000;
    std::vector<float> samples(c_Rate);
    for (int frame = 0; frame < c_Rate; ++frame) {
        samples[frame] = 0.1f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * frame / c_Rate));
    }
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "voice.wav";
    Engine::Audio::SoundWriter(path, c_Rate, 1).Write(samples);
    return path.string();
}

}  // namespace

int main() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / fmt::format("bench_app_{}", getpid());
    Engine::Settings::Set("folders.persistent", data.string());
    const Engine::SettingOverride microphone("audio.microphone", WriteVoice(data / "voice"));
    Engine::Gpu::Require();
    const double baseMegabytes = ResidentMegabytes();

    Engine::Scenes::Load("Start");
    if (!StepUntil([] { return static_cast<bool>(Engine::GameObject::Find("ZR2025Button")); }, 600)) {
        fmt::print(stderr, "The chooser did not show\n");
        return 1;
    }
    DrawFrame();
    const double startMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - c_ProcessStart).count();

    // The console and the online services, for the second start, which goes straight to Home.
    const Testing::StandIns standIns;
    QBGame::MainSave::SetAppVersion(QBGame::EVersion::ZR2025);
    QBGame::MainSave::SetKAVRINPopupClosedHome(true);
    QBGame::MainSave::ForceSave();
    Engine::ResetProcessState();
    Engine::Settings::Set("folders.persistent", data.string());
    Engine::Scenes::Load("Start");
    // Signing in to the stand-ins takes real time.
    if (!Testing::Driver::WaitUntilReal(BenchSupport::IsHome, 30.0)) {
        fmt::print(stderr, "Home did not show\n");
        return 1;
    }
    StepUntil([] { return false; }, 120);  // its entry animations end
    const double homeMegabytes = ResidentMegabytes();
    const double homeFrame = FrameP99(1500, false);

    if (!BenchSupport::PairAndSing(standIns)) {
        fmt::print(stderr, "The phone did not come to sing\n");
        return 1;
    }
    const double singingFrame = FrameP99(600, true);
    const double singingMegabytes = ResidentMegabytes();

    fmt::print("start_ms {:.1f}\n", startMilliseconds);
    fmt::print("home_frame_ms_p99 {:.3f}\n", homeFrame);
    fmt::print("singing_frame_ms_p99 {:.3f}\n", singingFrame);
    fmt::print("memory_mb {:.1f}\n", std::max(homeMegabytes, singingMegabytes) - baseMegabytes);
    Engine::ResetProcessState();
    std::filesystem::remove_all(data);
    return 0;
}
