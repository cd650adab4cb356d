// What the app costs: the time from the start of the process to its first screen (the edition chooser, laid out and
// recorded for drawing), the main thread's frame on Home, and the memory that it takes up to Home. The graphics card's
// work, rasterisation, is not counted.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/game/GameAppState.h"
#include "app/save/MainSave.h"
#include "app/states/AppStateKeys.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasPicture.h"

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

bool IsHome() {
    const ZADidaz::AdvancedFSM::FSM* screens = QBGame::GameAppState::ActiveSubFsm(Engine::Edition::ZR2025);
    return screens && screens->TopState() &&
           screens->TopState()->Reference() == QBGame::AppKey(QBGame::EAppState::Home, Engine::Edition::ZR2025);
}

}  // namespace

int main() {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / fmt::format("bench_app_{}", getpid());
    Engine::Settings::Set("folders.persistent", data.string());
    const double baseMegabytes = ResidentMegabytes();

    Engine::Scenes::Load("Start");
    if (!StepUntil([] { return static_cast<bool>(Engine::GameObject::Find("ZR2025Button")); }, 600)) {
        fmt::print(stderr, "The chooser did not show\n");
        return 1;
    }
    DrawFrame();
    const double startMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - c_ProcessStart).count();

    // The second start goes straight to Home.
    QBGame::MainSave::SetAppVersion(QBGame::EVersion::ZR2025);
    QBGame::MainSave::SetKAVRINPopupClosedHome(true);
    QBGame::MainSave::ForceSave();
    Engine::ResetProcessState();
    Engine::Settings::Set("folders.persistent", data.string());
    Engine::Scenes::Load("Start");
    if (!StepUntil(IsHome, 1200)) {
        fmt::print(stderr, "Home did not show\n");
        return 1;
    }
    StepUntil([] { return false; }, 120);  // its entry animations end
    const double homeMegabytes = ResidentMegabytes();

    std::vector<double> times;
    for (int frame = 0; frame < 1500; ++frame) {
        const double start = ThreadMilliseconds();
        DrawFrame();
        times.push_back(ThreadMilliseconds() - start);
    }
    std::ranges::sort(times);

    fmt::print("start_ms {:.1f}\n", startMilliseconds);
    fmt::print("home_frame_ms_p99 {:.3f}\n", times[times.size() * 99 / 100]);
    fmt::print("home_memory_mb {:.1f}\n", homeMegabytes - baseMegabytes);
    Engine::ResetProcessState();
    std::filesystem::remove_all(data);
    return 0;
}
