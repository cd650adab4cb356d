#include "bench/use/RandomUse.h"

#include <fmt/format.h>
#include <malloc.h>

#include <array>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/save/MainSave.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "bench/support/AppJourney.h"
#include "engine/core/device/Device.h"
#include "engine/core/object/Frame.h"
#include "engine/core/reflection/TypeInfo.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Host.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/events/UiPointer.h"
#include "tools/driver/Driver.h"

namespace UseBench {
namespace {

using Testing::Driver;

constexpr std::int64_t c_Finger = 1;
constexpr int c_SwipeFrames = 9;
constexpr int c_PauseFrames = 30;
constexpr int c_PlannedTapRest = 60;         // frames between the taps of an edition switch
constexpr double c_PatienceSeconds = 120.0;  // for the first Home, which signs in
constexpr int c_BackRest = 20;               // frames after each back (or tap) on the way to Home's menu
constexpr int c_SettleTries = 200;           // backs and taps before the way to Home's menu counts as lost
constexpr int c_HomeWaitFrames = 1200;       // for the chosen edition's Home, after the chooser
constexpr int c_RestFrames = 300;            // on that Home before its sample: its entry ends, unused assets go
constexpr int c_PhotographFrames = 3600;     // at most, for Home's pictures of the looks, before that rest

/// The road to the other edition: Home's menu, the settings, the change and its yes; then a card of the chooser.
constexpr std::array<const char*, 5> c_ToTheChooser{
    "HomeMenuButton", "SettingsButton", "KAVRINPromotionPopup/CancelButton", "ChangeVersionButton", "ValidateButton"};

enum class Phase { Chooser, Home, Walking };

/// The way to the place where the memory is compared: the 2025 edition's Home, chosen again in the chooser.
struct Settle {
    enum class Step { ToTheMenu, ToTheChooser, ToTheCard, Photographing, Resting };
    Step At = Step::ToTheMenu;
    int Tries = 0;   // backs and taps so far to reach Home's menu
    int Frames = 0;  // frames since the road to the chooser ended
    bool CardTapped = false;
    std::size_t Card = 0;  // which of the cards below comes next
};

/// The way goes through the 2024 edition to the 2025 one, so that the 2025 line starts afresh whichever line the walk
/// was on: what that line keeps between visits of its screens is then the same at each sample.
struct SettleCard {
    const char* Button;
    Engine::Edition Edition;
};
constexpr std::array<SettleCard, 2> c_SettleCards{
    {{"ZR2024Button", Engine::Edition::ZR2024}, {"ZR2025Button", Engine::Edition::ZR2025}}};

struct Walk {
    WalkPlan Plan;
    std::mt19937 Random;
    Phase At = Phase::Chooser;
    double Start = 0.0;
    int Action = 0;
    int Rest = 0;  // frames until the next action
    std::optional<Engine::Vector2> Finger;
    Engine::Vector2 SwipeFrom;
    Engine::Vector2 SwipeTo;
    int SwipeFrame = 0;  // frames of the swipe still to move
    bool KeyDown = false;
    int PauseFrames = 0;
    bool SwitchWanted = false;  // an edition switch waits for Home's menu, where its road begins
    std::deque<std::string> Planned;
    std::optional<Settle> Settling;
};

Walk s_Walk;

double Seconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ProportionalMegabytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string key;
    for (long kilobytes = 0; rollup >> key;) {
        if (key == "Pss:" && rollup >> kilobytes) {
            return static_cast<double>(kilobytes) / 1024.0;
        }
    }
    throw std::runtime_error("Cannot read the process's proportional set size");
}

/// The sizes of /proc/self/smaps_rollup's lines, in kilobytes, by name.
std::map<std::string, long> Rollup() {
    std::map<std::string, long> sizes;
    std::ifstream rollup("/proc/self/smaps_rollup");
    std::string line;
    std::getline(rollup, line);
    for (std::string key; rollup >> key;) {
        rollup >> sizes[key];
        std::getline(rollup, line);
    }
    return sizes;
}

/// The proportional size of each mapped file, in kilobytes, by path: what the page cache lends the process.
std::map<std::string, long> MappedFiles() {
    std::map<std::string, long> sizes;
    std::ifstream maps("/proc/self/smaps");
    std::string path;
    for (std::string line; std::getline(maps, line);) {
        const std::string first = line.substr(0, line.find(' '));
        if (!first.ends_with(':')) {
            // A mapping's own line: its range, rights, offset, device, inode and then its path, if any.
            const std::size_t named = line.find_first_of("/[");
            path = named == std::string::npos ? std::string("[anonymous]") : line.substr(named);
        } else if (first == "Pss:") {
            sizes[path] += std::stol(line.substr(first.size()));
        }
    }
    return sizes;
}

/// Counts of the living objects by type, and of textures by name and size too, on the standard error: what to read
/// when the memory grows. Then where the memory lies: the heap's own figures, the kinds of pages, and the pixels of
/// the living textures.
void Census() {
    std::map<std::string, int> counts;
    double texturePixels = 0.0;
    for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
        ++counts[object->GetType().FullName()];
        if (const auto* texture = dynamic_cast<const Engine::Texture*>(object.Get())) {
            ++counts[fmt::format("  {} {} {}x{}", object->GetType().Name(), texture->Name(), texture->Width(),
                                 texture->Height())];
            texturePixels += static_cast<double>(texture->Width()) * texture->Height();
        } else if (dynamic_cast<const Engine::Material*>(object.Get()) != nullptr) {
            ++counts[fmt::format("  Material {}", object->Name())];
        }
    }
    for (const auto& [name, count] : counts) {
        fmt::print(stderr, "census {} {} {}\n", s_Walk.Action, count, name);
    }
    for (const auto& [path, kilobytes] : MappedFiles()) {
        if (kilobytes >= 512) {
            fmt::print(stderr, "mapped {} {} {}\n", s_Walk.Action, kilobytes, path);
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    const std::map<std::string, long> rollup = Rollup();
    fmt::print(stderr,
               "memory {} heap_used_mb {:.1f} heap_free_mb {:.1f} heap_mapped_mb {:.1f} pss_anon_mb {:.1f} "
               "pss_file_mb {:.1f} texture_mpixels {:.1f}\n",
               s_Walk.Action, static_cast<double>(heap.uordblks) / 1048576.0,
               static_cast<double>(heap.fordblks) / 1048576.0, static_cast<double>(heap.hblkhd) / 1048576.0,
               static_cast<double>(rollup.contains("Pss_Anon:") ? rollup.at("Pss_Anon:") : 0) / 1024.0,
               static_cast<double>(rollup.contains("Pss_File:") ? rollup.at("Pss_File:") : 0) / 1024.0,
               texturePixels / 1e6);
}

/// `kind` is "sample" for the walk's regular samples and "settled" for those taken on the settled Home.
void Sample(const char* kind = "sample") {
    if (s_Walk.Plan.Census) {
        Census();
    }
    const double megabytes = ProportionalMegabytes();
    fmt::print("{} {} {:.2f}\n", kind, s_Walk.Action, megabytes);
    // For whoever watches a long walk.
    fmt::print(stderr, "{} {:5} pss {:7.1f} MB\n", kind, s_Walk.Action, megabytes);
    if (s_Walk.Plan.Census) {
        fmt::print(stderr, "gpu {} textures {} framebuffers {} buffers {} programs {}\n", s_Walk.Action,
                   Engine::GpuHandle::LiveCount(Engine::GpuKind::Texture),
                   Engine::GpuHandle::LiveCount(Engine::GpuKind::Framebuffer),
                   Engine::GpuHandle::LiveCount(Engine::GpuKind::Buffer),
                   Engine::GpuHandle::LiveCount(Engine::GpuKind::Program));
    }
    constexpr std::array<const char*, 6> names{"textures",     "buffers",       "vertex_arrays",
                                               "framebuffers", "renderbuffers", "programs"};
    for (std::size_t kind = 0; kind < names.size(); ++kind) {
        fmt::print("gpu {} {} {}\n", s_Walk.Action, names[kind],
                   Engine::GpuHandle::LiveCount(static_cast<Engine::GpuKind>(kind)));
    }
    std::fflush(stdout);
}

void Fail(const std::string& why) {
    fmt::print("failed {}\n", why);
    std::fflush(stdout);
    Engine::Host::Quit(1);
}

Engine::Vector2 ScreenSize() {
    return Engine::Vector2(Engine::Device::Profile().ScreenSize);
}

Engine::Vector2 RandomPoint(float margin) {
    const Engine::Vector2 screen = ScreenSize();
    std::uniform_real_distribution<float> x(margin * screen.x, (1.0f - margin) * screen.x - 1.0f);
    std::uniform_real_distribution<float> y(margin * screen.y, (1.0f - margin) * screen.y - 1.0f);
    return {x(s_Walk.Random), y(s_Walk.Random)};
}

void PressAt(Engine::Vector2 point) {
    Engine::InputFeed::FingerDown(c_Finger, point);
    s_Walk.Finger = point;
}

/// Whether a tap there would log the player out, which would end the signed-in use that the bench measures.
bool LogsOut(Engine::Vector2 point) {
    const Engine::GameObject* hit = Engine::UiPointer::HitTest(point);
    return hit != nullptr && hit->Path().find("Logout") != std::string::npos;
}

void TapAControl() {
    std::vector<Engine::Vector2> points = Driver::TappablePoints();
    std::erase_if(points, LogsOut);
    if (points.empty()) {
        PressAt(RandomPoint(0.0f));
        return;
    }
    PressAt(points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(s_Walk.Random)]);
}

void StartSwipe() {
    s_Walk.SwipeFrom = RandomPoint(0.05f);
    s_Walk.SwipeTo = RandomPoint(0.05f);
    s_Walk.SwipeFrame = c_SwipeFrames;
    PressAt(s_Walk.SwipeFrom);
}

void PlanTheRoadTo(const char* edition) {
    s_Walk.Planned.assign(c_ToTheChooser.begin(), c_ToTheChooser.end());
    s_Walk.Planned.emplace_back(edition);
}

/// Takes the road to the other edition once Home's menu can be tapped: until then the walk goes on at random, so
/// that a switch chosen on another screen still comes, and both editions are seen early in every walk.
bool TakeTheSwitchRoad() {
    if (!s_Walk.SwitchWanted || !Driver::CanTap(c_ToTheChooser.front())) {
        return false;
    }
    s_Walk.SwitchWanted = false;
    PlanTheRoadTo(std::bernoulli_distribution(0.5)(s_Walk.Random) ? "ZR2025Button" : "ZR2024Button");
    return true;
}

/// One action of the walk, in the shares that a restless player's hands give them.
void Act() {
    static std::discrete_distribution<int> kind({50, 15, 10, 10, 5, 2});
    switch (kind(s_Walk.Random)) {
        case 0:
            TapAControl();
            break;
        case 1:
            PressAt(RandomPoint(0.0f));
            break;
        case 2:
            StartSwipe();
            break;
        case 3:
            Engine::InputFeed::Key(Engine::KeyCode::Escape, true);
            s_Walk.KeyDown = true;
            break;
        case 4:
            Engine::FrameLoop::SendPause(true);
            s_Walk.PauseFrames = c_PauseFrames;
            break;
        default:
            s_Walk.SwitchWanted = true;
            break;
    }
    s_Walk.Rest = std::uniform_int_distribution<int>(1, 8)(s_Walk.Random);
}

/// One frame of the way to the settled Home: back (and now and then a control, for what back does not leave) until
/// Home's menu can be tapped, the road through the settings to the chooser, its 2024 card (again, should the chooser
/// still be fading in and let the tap pass), that edition's Home, the same road to the 2025 card and Home, a rest,
/// the end of Home's pictures of the looks, another rest, and the sample. Every time the same place,
/// reached the same way, so that two of its samples differ by what use has left behind rather than by what the
/// screen of the moment holds.
void SettleStep() {
    Walk& walk = s_Walk;
    Settle& settle = *walk.Settling;
    using Step = Settle::Step;
    switch (settle.At) {
        case Step::ToTheMenu:
            if (Driver::CanTap(c_ToTheChooser.front())) {
                walk.Planned.assign(c_ToTheChooser.begin(), c_ToTheChooser.end());
                settle.At = Step::ToTheChooser;
                return;
            }
            if (++settle.Tries > c_SettleTries) {
                Fail("Home's menu could not be reached");
                return;
            }
            if (settle.Tries % 4 == 0) {
                TapAControl();
            } else {
                Engine::InputFeed::Key(Engine::KeyCode::Escape, true);
                walk.KeyDown = true;
            }
            walk.Rest = c_BackRest;
            return;
        case Step::ToTheChooser:
            // The planned taps have been made.
            settle.At = Step::ToTheCard;
            settle.Frames = 0;
            settle.CardTapped = false;
            return;
        case Step::ToTheCard: {
            ++settle.Frames;
            const SettleCard& card = c_SettleCards.at(settle.Card);
            if (settle.CardTapped && BenchSupport::IsHomeOf(card.Edition)) {
                if (++settle.Card < c_SettleCards.size()) {
                    settle.At = Step::ToTheMenu;
                    settle.Tries = 0;
                    return;
                }
                settle.At = Step::Photographing;
                settle.Frames = 0;
                walk.Rest = c_RestFrames;
                return;
            }
            if (Driver::CanTap(card.Button)) {
                PressAt(Driver::PointOf(card.Button));
                settle.CardTapped = true;
                // Longer than the chooser's fade to black, so that only a tap that it let pass is made again.
                walk.Rest = 2 * c_PlannedTapRest;
                return;
            }
            if (settle.Frames > c_HomeWaitFrames) {
                // A step of the road was covered, or the chooser's choice did not lead Home: from Home's menu again.
                settle.At = Step::ToTheMenu;
            }
            return;
        }
        case Step::Photographing: {
            // Home's avatar manager photographs every look of the save anew, each on a body of its own: a sample
            // taken while one is still made would count that body, which depends on how many looks the walk left.
            const Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance();
            const bool done = manager != nullptr && manager->QueuedScreenshots() == 0 && !manager->IsTakingScreenshot();
            if (done || ++settle.Frames > c_PhotographFrames) {
                settle.At = Step::Resting;
                walk.Rest = c_RestFrames;
            }
            return;
        }
        case Step::Resting:
            Sample("settled");
            walk.Settling.reset();
            return;
    }
}

/// Ends what the last action began: the finger's move and lift, the key's release, the end of a pause.
bool Finishing() {
    Walk& walk = s_Walk;
    if (walk.Finger && walk.SwipeFrame > 0) {
        const float done = 1.0f - static_cast<float>(--walk.SwipeFrame) / c_SwipeFrames;
        walk.Finger = walk.SwipeFrom + (walk.SwipeTo - walk.SwipeFrom) * done;
        Engine::InputFeed::FingerMove(c_Finger, *walk.Finger);
        return true;
    }
    if (walk.Finger) {
        Engine::InputFeed::FingerUp(c_Finger, *walk.Finger);
        walk.Finger.reset();
        return true;
    }
    if (walk.KeyDown) {
        Engine::InputFeed::Key(Engine::KeyCode::Escape, false);
        walk.KeyDown = false;
        return true;
    }
    if (walk.PauseFrames > 0 && --walk.PauseFrames == 0) {
        Engine::FrameLoop::SendPause(false);
    }
    return walk.PauseFrames > 0;
}

void WalkOn() {
    Walk& walk = s_Walk;
    if (Finishing()) {
        return;
    }
    if (walk.Rest > 0) {
        --walk.Rest;
        return;
    }
    if (!walk.Planned.empty()) {
        const std::string control = walk.Planned.front();
        walk.Planned.pop_front();
        if (Driver::CanTap(control)) {
            PressAt(Driver::PointOf(control));
        }
        walk.Rest = c_PlannedTapRest;
        return;
    }
    if (walk.Settling) {
        SettleStep();
        return;
    }
    if (walk.Action == walk.Plan.Actions) {
        Engine::Host::Quit();
        return;
    }
    if (TakeTheSwitchRoad()) {
        return;
    }
    Act();
    ++walk.Action;
    if (walk.Action == 1 || walk.Action % walk.Plan.SampleEvery == 0) {
        Sample();
    }
    if (walk.Action == walk.Plan.GrowthFrom || walk.Action == walk.Plan.Actions) {
        walk.Settling.emplace();
    }
}

void StartApp();

void TakeAStep() {
    Walk& walk = s_Walk;
    switch (walk.At) {
        case Phase::Chooser:
            // As the other benches do: the choice is saved, and the app starts again with it.
            if (Driver::IsShown("ZR2025Button")) {
                QBGame::MainSave::SetAppVersion(QBGame::EVersion::ZR2025);
                QBGame::MainSave::SetKAVRINPopupClosedHome(true);
                QBGame::MainSave::ForceSave();
                walk.At = Phase::Home;
                Engine::Host::Restart(StartApp);
            } else if (Seconds() - walk.Start > c_PatienceSeconds) {
                Fail("the chooser did not show");
            }
            break;
        case Phase::Home:
            if (BenchSupport::IsHome()) {
                walk.At = Phase::Walking;
                walk.Rest = 120;  // Home's entry animations end
            } else if (Seconds() - walk.Start > c_PatienceSeconds) {
                Fail("Home did not show");
            }
            break;
        case Phase::Walking:
            WalkOn();
            break;
    }
}

void StartApp() {
    Engine::Frame::On(Engine::FramePhase::Begin).Subscribe(nullptr, [] { TakeAStep(); });
    if (!Engine::Scenes::Load("Start")) {
        Engine::Host::Quit(1);
    }
}

}  // namespace

int RunRandomUse(const WalkPlan& plan) {
    s_Walk.Plan = plan;
    s_Walk.Random.seed(plan.Seed);
    s_Walk.Start = Seconds();
    return Engine::Host::Run("Companion", StartApp);
}

}  // namespace UseBench
