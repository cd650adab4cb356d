// What a 2025 avatar costs: building a whole look on a body whose assets are loaded (the look applied and its textures
// baked in the next frame), on the main thread alone and on every thread of the process (the software driver
// rasterises the bakes on threads of its own), and a frame with an idle avatar on the stage, drawing not counted. The
// stage is the gallery's previews scene, with the shipped catalogue and body.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <vector>

#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "avatar/random/AvatarRandomizer.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/core/math/Random.h"
#include "engine/core/object/Edition.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "game/config/GameConfig.h"
#include "tools/gallery/engine/catalog/Catalog.h"

namespace {

constexpr int c_Looks = 40;
constexpr int c_Frames = 1500;

double ClockMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double ThreadMilliseconds() {
    return ClockMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

/// Counts the driver's rasterising threads too, and only this process: other programs on the machine count little.
double ProcessMilliseconds() {
    return ClockMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

struct BuildTime {
    double MainThread = 0;
    double AllThreads = 0;
};

bool StepUntil(const std::function<bool()>& condition, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (condition()) {
            return true;
        }
        Engine::FrameLoop::Step();
    }
    return condition();
}

std::vector<std::shared_ptr<Quorvel::AvatarSavedData>> RandomLooks() {
    Engine::Random::InitState(2025);
    Quorvel::AvatarRandomizer randomizer(*Quorvel::CustomizationAssetsDatabase::GetInstance(),
                                         Quorvel::GameConfig::Instance().Get());
    std::vector<std::shared_ptr<Quorvel::AvatarSavedData>> looks;
    for (int look = 0; look < c_Looks; ++look) {
        Quorvel::AvatarModel model;
        randomizer.Randomize(model);
        auto saved = std::make_shared<Quorvel::AvatarSavedData>(look);
        model.SaveToASD(*saved);
        looks.push_back(std::move(saved));
    }
    return looks;
}

/// A whole look applied to the player's body in slot 0, and the frame that bakes it.
BuildTime Build(Quorvel::AvatarManagerBase& manager, const std::shared_ptr<Quorvel::AvatarSavedData>& look) {
    const double threadStart = ThreadMilliseconds();
    const double processStart = ProcessMilliseconds();
    manager.LoadPlayerAvatar(nullptr, look, 0, false);
    Engine::FrameLoop::Step();
    return {.MainThread = ThreadMilliseconds() - threadStart, .AllThreads = ProcessMilliseconds() - processStart};
}

}  // namespace

int main() {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("bench_avatar_{}", getpid());
    Engine::Settings::Set("folders.persistent", data.string());
    Engine::SetActiveEdition(Engine::Edition::ZR2025);
    if (!Gallery::Catalog::Open("avatar/Previews")) {
        fmt::print(stderr, "The previews scene did not open\n");
        return 1;
    }
    Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance();
    const auto idle = [manager] { return !manager->IsTakingScreenshot() && manager->QueuedScreenshots() == 0; };
    if (!manager || !StepUntil(idle, 600)) {
        fmt::print(stderr, "The avatar manager did not settle\n");
        return 1;
    }

    const std::vector<std::shared_ptr<Quorvel::AvatarSavedData>> looks = RandomLooks();
    std::vector<double> builds;
    std::vector<double> buildsAllThreads;
    for (const auto& look : looks) {
        // Untimed: the look's assets and props are loaded and baked once, as for a look already seen.
        manager->LoadPlayerAvatar(nullptr, look, 0, false);
        const Engine::RoutineHandle warm =
            manager->StartRoutine(manager->GetPlayerAvatarController(0)->RestoreModelAsync());
        StepUntil([&warm] { return !warm.IsRunning(); }, 600);
        const BuildTime time = Build(*manager, look);
        builds.push_back(time.MainThread);
        buildsAllThreads.push_back(time.AllThreads);
    }
    std::ranges::sort(builds);
    std::ranges::sort(buildsAllThreads);

    // Each frame works out the avatar's pose as drawing needs it: every skinned mesh, deformed on the processor.
    const std::shared_ptr<Quorvel::PlayerAvatarController> avatar = manager->GetPlayerAvatarController(0);
    if (!avatar || !avatar->View()) {
        fmt::print(stderr, "The avatar has no body\n");
        return 1;
    }
    const auto renderers = avatar->View()->GetGameObject()->GetComponentsInChildren<Engine::SkinnedMeshRenderer>();
    const Engine::Ref<Engine::Mesh> snapshot = Engine::Mesh::Create();
    std::vector<double> frames;
    for (int frame = 0; frame < c_Frames; ++frame) {
        const double start = ThreadMilliseconds();
        Engine::FrameLoop::Step();
        for (const Engine::Ref<Engine::SkinnedMeshRenderer>& renderer : renderers) {
            renderer->BakeMesh(*snapshot);
        }
        frames.push_back(ThreadMilliseconds() - start);
    }
    std::ranges::sort(frames);

    fmt::print("avatar_build_ms {:.3f}\n", builds[builds.size() / 2]);
    fmt::print("avatar_build_ms_max {:.3f}\n", builds.back());
    fmt::print("avatar_build_all_threads_ms {:.3f}\n", buildsAllThreads[buildsAllThreads.size() / 2]);
    fmt::print("avatar_frame_ms_p99 {:.3f}\n", frames[frames.size() * 99 / 100]);
    Engine::ResetProcessState();
    std::filesystem::remove_all(data);
    return 0;
}
