#include "bench/use/RandomUse.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game/GameAppState.h"
#include "app/main/Main.h"
#include "app/save/MainSave.h"
#include "app/states/ControlRegistry.h"
#include "app/ui/BlackFader.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "bench/support/AppJourney.h"
#include "bench/use/Census.h"
#include "engine/core/device/Device.h"
#include "engine/core/object/Frame.h"
#include "engine/graphics/gpu/Gpu.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Host.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/events/UiPointer.h"
#include "link/screens/LitenetAutoConnectionState.h"
#include "link/screens/MicrophoneScreenState.h"
#include "tools/driver/Driver.h"

namespace UseBench {
namespace {

using Testing::Driver;

constexpr std::int64_t c_Finger = 1;
constexpr int c_SwipeFrames = 9;
constexpr int c_PauseFrames = 12;
constexpr int c_PlannedTapRest = 60;         // frames after "Start singing" and the tutorial's close
constexpr int c_RoadRest = 30;               // frames after each tap of the road to the chooser
constexpr float c_EntrySeconds = 0.5f;       // of the app's clock, on a screen before a control of a road is tapped
constexpr int c_RoadPatience = 120;          // frames for the road's next control to come, before it is given up,
constexpr double c_RoadSeconds = 15.0;       // and seconds of the real clock: screens load on threads of their own
constexpr int c_AnswerPatience = 60;         // frames, and
constexpr double c_AnswerSeconds = 3.0;      // seconds of the real clock, for a question that may not come
constexpr int c_TourRounds = 5;              // of the tours before a settled sample, while one misses a control
constexpr int c_CardRest = 120;              // after a card of the chooser: longer than its fade to black
constexpr double c_PatienceSeconds = 120.0;  // for the first Home, which signs in
constexpr int c_BackRest = 20;               // frames after each back (or tap) on the way to Home's menu
constexpr int c_SettleTries = 200;           // backs and taps before the way to Home's menu counts as lost
constexpr int c_FixedTries = 100;            // of them, those that follow the fixed ladder before a random control
constexpr double c_SettleSeconds = 180.0;    // of the real clock, at the least, before it counts as lost
constexpr double c_BackHomeSeconds = 60.0;   // of the real clock, at the least, for a road's way back Home
constexpr int c_HomeWaitFrames = 1200;       // for the chosen edition's Home, after the chooser
constexpr int c_RestFrames = 300;            // on that Home before its sample: its entry ends, unused assets go
constexpr int c_PhotographFrames = 3600;     // at most, for Home's pictures of the looks, before that rest
constexpr int c_WindowAttempts = 10;
constexpr double c_StillSeconds = 60.0;    // of the real clock without an action, before the walk says where it stands
constexpr int c_PageRest = 36;             // frames after a tap on a page of the pairing tutorial
constexpr int c_DigitRest = 12;            // frames after a digit of the console's code
constexpr double c_SongPatience = 60.0;    // seconds, of the real clock, for a song to come to sing
constexpr double c_SongSeconds = 5.0;      // of singing, once the microphone sends
constexpr double c_TapAgainSeconds = 3.0;  // of the real clock on Home after "Start singing", before another tap
constexpr int c_CalmFrames = 30;           // and
constexpr double c_CalmSeconds = 1.0;      // on Home without a tap, before a song or a tour begins there

/// The road to the other edition: Home's menu, the settings, the change and its yes; then a card of the chooser.
constexpr std::array<const char*, 4> c_ToTheChooser{"HomeMenuButton", "SettingsButton", "ChangeVersionButton",
                                                    "ValidateButton"};

/// A road's step that goes back to Home (back, and the ways out that back leaves open) until Home's menu can be
/// tapped, from wherever the road's last tap led.
const std::string c_BackHome = "(home)";

/// The tours of a walk that keeps its edition, before the action from which growth counts: from Home to each screen
/// that a signed-in player reaches by taps (along the bottom bar, into the look editor and a part's items, the help's
/// topics and their tutorials, the stats' sharing, Home's menu to the settings and the online account's offer), and
/// back Home. A screen that is left keeps what it loaded (the editor stays loaded, so that a return to it is quick):
/// once each has been seen, the two samples compare the same kept screens, whatever the walk happened to reach at
/// random. The 2024 editor opens on a look of the main profile, which a fresh save lacks: the tour then makes one
/// ("New Look") and keeps it at the editor's question on the way out, so that later tours edit it. The 2025 editor's
/// tour makes a new look (or, with the save full, opens one) and leaves without saving it. Each settled sample comes
/// after the same tours again.
constexpr int c_TourEvery = 100;  // actions
const std::vector<std::vector<std::string>> c_Tours2025{
    {"BM_AvatarButton", "Create Avatar|AvatarTemplate(Clone)", "CategoryButtonPilosity", "SubCategoryButtonHairs",
     "BM_HomeButton", "?SaveAvatarPopup/Frame/Buttons/CancelButton"},
    {"BM_StatsButton", "ShareBtn", c_BackHome},
    {"BM_StoreButton", "BM_HomeButton"},
    {"BM_HelpButton", "PairingButton", "NextPageButton", "NextPageButton", c_BackHome},
    {"BM_HelpButton", "MicrophoneButton", c_BackHome},
    {"BM_HelpButton", "IssueButton", c_BackHome},
    {"BM_HelpButton", "ZarovaButton", c_BackHome},
    {"BM_HelpButton", "AvatarCustomizationButton", "PairingTutorialButton", "NextPageButton", "NextPageButton",
     c_BackHome},
    {"HomeMenuButton", "SettingsButton", "KAVRINLinkButton", "?ValidateButton", c_BackHome}};
const std::vector<std::vector<std::string>> c_Tours2024{
    {"BM_AvatarButton", "MainProfile", "Look0/EditButton|New Look", "CategoryButtonPilosity", "SubCategoryButtonHairs",
     "BM_HomeButton", "?Frame/Buttons/ValidateButton"},
    {"BM_StatsButton", "ShareBtn", c_BackHome},
    {"BM_StoreButton", "BM_HomeButton"},
    {"BM_HelpButton", "PairingButton", "NextPageButton", "NextPageButton", c_BackHome},
    {"BM_HelpButton", "MicrophoneButton", c_BackHome},
    {"BM_HelpButton", "IssueButton", c_BackHome},
    {"BM_HelpButton", "ZarovaButton", c_BackHome},
    {"BM_HelpButton", "AvatarCustomizationButton", "PairingTutorialButton", "NextPageButton", "NextPageButton",
     c_BackHome},
    {"HomeMenuButton", "SettingsButton", c_BackHome}};

const std::vector<std::vector<std::string>>& ToursOf(Engine::Edition edition) {
    return edition == Engine::Edition::ZR2024 ? c_Tours2024 : c_Tours2025;
}

enum class Phase { Chooser, Home, Walking };

/// A song on its way: from Home's "Start singing" to the microphone screen, through what the app shows on the way.
struct Song {
    double Start = 0.0;  // seconds, when "Start singing" was tapped
    Engine::Edition Edition = Engine::Edition::ZR2025;
    std::optional<double> SingingSince;  // when the microphone screen first sent the voice
    bool Paged = false;                  // the pairing tutorial showed its pages
    bool Closed = false;                 // and was closed
    std::size_t Digit = 0;               // of the code, the next to type
    double TappedAt = 0.0;               // seconds, when "Start singing" was last tapped
};

/// The way to the place where the memory is compared: the 2025 edition's Home, chosen again in the chooser.
struct Settle {
    enum class Step { ToTheMenu, ToTheChooser, ToTheCard, Photographing, Resting };
    Step At = Step::ToTheMenu;
    int Tries = 0;       // backs and taps so far to reach Home's menu
    double Since = 0.0;  // seconds, when the way to Home's menu began
    int Frames = 0;      // frames since the road to the chooser ended
    bool CardTapped = false;
    std::size_t Card = 0;     // which of the cards below comes next
    bool Toured = false;      // the tours of the walk's edition have been taken on the way,
    int TourRounds = 0;       // so many times,
    bool TourMissed = false;  // and the last time a control of theirs did not come
};

/// The mixed walk's way goes through the 2024 edition to the 2025 one, so that the 2025 line starts afresh whichever
/// line the walk was on: what that line keeps between visits of its screens is then the same at each sample.
struct SettleCard {
    const char* Button;
    Engine::Edition Edition;
};
constexpr std::array<SettleCard, 2> c_SettleCards{
    {{"ZR2024Button", Engine::Edition::ZR2024}, {"ZR2025Button", Engine::Edition::ZR2025}}};

/// Frames that the walk has stood on Home without a tap, and since when, in seconds.
struct Calm {
    int Frames = 0;
    double Since = 0.0;
};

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
    bool SwitchWanted = false;   // an edition switch waits for Home's menu, where its road begins
    bool TourWanted = false;     // a tour waits for Home
    std::size_t Tours = 0;       // taken so far
    std::size_t TourLength = 0;  // controls of the tour under way, while its road is planned
    bool SongWanted = false;     // a song waits for Home's "Start singing"
    // How long the walk has stood on Home without a tap, for each of what waits for that: each keeps its own, so
    // that one whose control is missing (Home without its "Start singing") cannot keep the other waiting.
    Calm SongCalm;
    Calm TourCalm;
    Calm SettleCalm;
    std::deque<std::string> Planned;
    int RoadWait = 0;        // frames so far that the road's next control could not be tapped
    int BackTries = 0;       // tries so far of a road's way back Home
    double RoadSince = 0.0;  // seconds, when it was first looked for
    std::optional<Settle> Settling;
    std::optional<Song> Singing;
    bool WindowOpened = false;
    int LastAction = -1;        // for the report of a walk that stands still
    double LastActionAt = 0.0;  // seconds
};

Walk s_Walk;

double Seconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

const char* WalkName() {
    if (s_Walk.Plan.Switches) {
        return "mixed";
    }
    return s_Walk.Plan.Edition == Engine::Edition::ZR2024 ? "2024" : "2025";
}

/// `kind` is "sample" for the walk's regular samples and "settled" for those taken on the settled Home.
void Sample(const char* kind = "sample") {
    const std::string when = fmt::format("{} {} {}", WalkName(), kind, s_Walk.Action);
    if (s_Walk.Plan.Census) {
        PrintCensus(when);
    }
    const double own = PrivateMegabytes();
    const double proportional = ProportionalMegabytes();
    fmt::print("{} {} {:.2f} {:.2f}\n", kind, s_Walk.Action, own, proportional);
    if (s_Walk.Plan.Census) {
        // What of the private pages were free in the heap's arenas, and not yet given back when the sample was taken.
        malloc_trim(0);
        fmt::print(stderr, "untrimmed {} {:.1f} MB\n", when, own - PrivateMegabytes());
    }
    // For whoever watches a long walk.
    fmt::print(stderr, "{} {:6.0f} s {} {:5} private {:7.1f} MB pss {:7.1f} MB\n", WalkName(), Seconds() - s_Walk.Start,
               kind, s_Walk.Action, own, proportional);
    if (s_Walk.Plan.Census) {
        fmt::print(stderr, "gpu {} textures {} framebuffers {} buffers {} programs {}\n", when,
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

/// What the reconnection over the microphone screen holds, when it is on the line's machine: whether its attempt has
/// ended, what it heard, and whether it is in front to decide.
std::string ReconnectionStands(const ZADidaz::AdvancedFSM::FSM& screens, Engine::Edition edition) {
    using QBGame::LitenetAutoConnectionState;
    auto* reconnection = dynamic_cast<LitenetAutoConnectionState*>(
        screens.GetState(QBGame::AppKey(QBGame::EAppState::LitenetAutoConnection, edition)));
    if (reconnection == nullptr || !reconnection->Active()) {
        return {};
    }
    std::string text = fmt::format(
        "  the connection: ended {} over {} front {} reconnection {} answer {} microphone {} time in state {:.1f}\n",
        reconnection->IsEnded(), reconnection->IsOver(), reconnection->IsTopStateInHierarchy(),
        reconnection->IsReconnection(), static_cast<int>(reconnection->ConnectionState()),
        static_cast<int>(reconnection->MicActivation()), reconnection->StateTime());
    if (const auto* microphone = dynamic_cast<const QBGame::MicrophoneScreenState*>(
            screens.GetState(QBGame::AppKey(QBGame::EGameState::MicrophoneScreen, edition)))) {
        text += fmt::format("  the microphone: display {} active {}\n", static_cast<int>(microphone->DisplayMode()),
                            microphone->Active());
    }
    return text;
}

/// Where the walk stands, for a failure's message: the stacked screens of each edition's line that is alive, and the
/// controls that a finger could tap, by their path.
std::string WhereItStands() {
    std::string text;
    if (const ZADidaz::AdvancedFSM::FSMState* top = QBGame::Main::TopState()) {
        text += fmt::format("the app's top state and what it runs:\n{}\n", top->FormatSubStatesList(0));
    }
    for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
        const ZADidaz::AdvancedFSM::FSM* screens = QBGame::GameAppState::ActiveSubFsm(edition);
        if (screens == nullptr) {
            continue;
        }
        text += fmt::format("screens of the {} line, top first:\n", edition == Engine::Edition::ZR2024 ? 2024 : 2025);
        for (int depth = 0; depth < screens->StateStackCount(); ++depth) {
            const ZADidaz::AdvancedFSM::FSMState* screen = screens->GetStackState(depth);
            text += fmt::format("  {}\n", screen != nullptr ? screen->Reference().ToString() : "(none)");
        }
        text += fmt::format("  requests waiting: {}\n", screens->NextStatesCount());
        text += ReconnectionStands(*screens, edition);
        text += fmt::format("  input locked: {} black fading: {}\n", QBGame::ControlRegistry::IsLockedUIEvents(edition),
                            QBGame::BlackFader::IsFading());
    }
    text += "texts shown:";
    for (const std::string& label : Driver::Labels()) {
        text += fmt::format(" \"{}\"", label);
    }
    text += "\ntappable:\n";
    for (const Engine::Vector2 point : Driver::TappablePoints()) {
        const Engine::GameObject* hit = Engine::UiPointer::HitTest(point);
        text += fmt::format("  {:.0f},{:.0f} {}\n", point.x, point.y, hit != nullptr ? hit->Path() : "(nothing)");
    }
    return text;
}

void Fail(const std::string& why) {
    fmt::print(stderr, "{} {:6.0f} s failed at action {}: {}\n{}", WalkName(), Seconds() - s_Walk.Start, s_Walk.Action,
               why, WhereItStands());
    // And what the screen shows.
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / fmt::format("bench_use_{}_{}.png", WalkName(), getpid());
    try {
        Driver::Shot(shot);
        fmt::print(stderr, "{} the screen: {}\n", WalkName(), shot.string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} no picture of the screen: {}\n", WalkName(), error.what());
    }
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

/// Whether a tap there would log the player out, which would end the signed-in use that the bench measures, or, in
/// a walk that keeps its edition, begin the change of edition.
bool IsBarred(Engine::Vector2 point) {
    const Engine::GameObject* hit = Engine::UiPointer::HitTest(point);
    if (hit == nullptr) {
        return false;
    }
    const std::string path = hit->Path();
    return path.find("Logout") != std::string::npos ||
           (!s_Walk.Plan.Switches && path.find("ChangeVersion") != std::string::npos);
}

void TapAControl() {
    std::vector<Engine::Vector2> points = Driver::TappablePoints();
    std::erase_if(points, IsBarred);
    if (points.empty()) {
        PressAt(RandomPoint(0.0f));
        return;
    }
    PressAt(points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(s_Walk.Random)]);
}

/// A tap at a random point, but not on a barred control: the walk that keeps its edition would otherwise now and then
/// begin the change of edition from the settings.
void TapAnywhere() {
    Engine::Vector2 point = RandomPoint(0.0f);
    while (IsBarred(point)) {
        point = RandomPoint(0.0f);
    }
    PressAt(point);
}

void StartSwipe() {
    s_Walk.SwipeFrom = RandomPoint(0.05f);
    s_Walk.SwipeTo = RandomPoint(0.05f);
    s_Walk.SwipeFrame = c_SwipeFrames;
    PressAt(s_Walk.SwipeFrom);
}

/// Whether a road's control is written "?A": one that comes only now and then (the editor's question, when the look
/// changed; the online account offer's next page, unless the account is linked already), which the road need not
/// meet.
bool IsAnAnswer(const std::string& controls) {
    return controls.starts_with('?');
}

/// The first of a road's controls, written "A|B" where the screen shows either, that a finger can tap now.
std::optional<std::string> TappableOf(const std::string& controls) {
    std::istringstream names(IsAnAnswer(controls) ? controls.substr(1) : controls);
    for (std::string name; std::getline(names, name, '|');) {
        if (Driver::CanTap(name)) {
            return name;
        }
    }
    return std::nullopt;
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

/// Whether the walk has stood still on Home for a moment, counting this frame, while Home is there. A tap right after
/// one on a tab of the bar, while Home closes towards that tab, is taken but leads to the tab's screen: a song then
/// waited there for its minute, and a tour began on the wrong screen.
bool HasStoodOnHome(bool onHome, Calm& calm) {
    if (!onHome) {
        calm.Frames = 0;
        return false;
    }
    if (calm.Frames++ == 0) {
        calm.Since = Seconds();
    }
    if (calm.Frames < c_CalmFrames || Seconds() - calm.Since < c_CalmSeconds) {
        return false;
    }
    calm.Frames = 0;
    return true;
}

/// Takes the next tour once the walk is on its edition's Home: until then the walk goes on at random.
bool TakeATour() {
    Walk& walk = s_Walk;
    const std::vector<std::vector<std::string>>& tours = ToursOf(walk.Plan.Edition);
    if (!walk.TourWanted) {
        return false;
    }
    const bool onHome = BenchSupport::IsHomeOf(walk.Plan.Edition) && Driver::CanTap(tours.front().front());
    if (!HasStoodOnHome(onHome, walk.TourCalm)) {
        return onHome;
    }
    walk.TourWanted = false;
    if (walk.Action >= walk.Plan.GrowthFrom) {
        return false;
    }
    const std::vector<std::string>& tour = tours[walk.Tours++ % tours.size()];
    walk.Planned.assign(tour.begin(), tour.end());
    walk.TourLength = tour.size();
    return true;
}

/// The edition that the app shows: the walk's own, or in the mixed walk the line that is alive.
Engine::Edition ShownEdition() {
    if (s_Walk.Plan.Switches && QBGame::GameAppState::ActiveSubFsm(Engine::Edition::ZR2024) != nullptr) {
        return Engine::Edition::ZR2024;
    }
    return s_Walk.Plan.Switches ? Engine::Edition::ZR2025 : s_Walk.Plan.Edition;
}

/// Whether the line's screen on top has been there long enough to take a tap: a screen takes none while it fades in.
/// Without a line alive (the edition chooser), yes.
bool HasEntered() {
    const ZADidaz::AdvancedFSM::FSM* screens = QBGame::GameAppState::ActiveSubFsm(ShownEdition());
    if (screens == nullptr) {
        return true;
    }
    const ZADidaz::AdvancedFSM::FSMState* top = screens->TopState();
    return top != nullptr && screens->NextStatesCount() == 0 && top->StateTime() >= c_EntrySeconds;
}

/// Whether Home's "Start singing" takes a tap now: Home takes none while the black fades, as on the way back from the
/// microphone screen.
bool CanStartSinging(Engine::Edition edition) {
    return BenchSupport::IsHomeOf(edition) && HasEntered() && !QBGame::BlackFader::IsFading() &&
           Driver::CanTap("StartSingButton");
}

/// Begins a song once Home's "Start singing" has been there for a moment without another tap: until then the walk
/// goes on at random.
bool StartTheSong() {
    const Engine::Edition edition = ShownEdition();
    if (!s_Walk.SongWanted) {
        return false;
    }
    const bool canStart = CanStartSinging(edition);
    if (!HasStoodOnHome(canStart, s_Walk.SongCalm)) {
        // Standing still, or not on Home: then at random.
        return canStart;
    }
    s_Walk.SongWanted = false;
    PressAt(Driver::PointOf("StartSingButton"));
    s_Walk.Singing.emplace(Song{.Start = Seconds(), .Edition = edition, .TappedAt = Seconds()});
    s_Walk.Rest = c_PlannedTapRest;
    return true;
}

/// One frame of a song: the pairing tutorial's pages and its close, the console's code, whichever of them the app
/// shows, and then a few seconds of singing. A song that does not come to sing in its time is given up, and the walk
/// goes on from wherever it is.
void SongStep() {
    Walk& walk = s_Walk;
    Song& song = *walk.Singing;
    const Engine::Edition edition = song.Edition;
    const double now = Seconds();
    if (BenchSupport::IsSingingIn(edition)) {
        song.SingingSince = song.SingingSince.value_or(now);
        if (now - *song.SingingSince >= c_SongSeconds) {
            fmt::print("song {} {:.1f}\n", walk.Action, now - song.Start);
            std::fflush(stdout);
            fmt::print(stderr, "{} {:6.0f} s song {:5} sang after {:.1f} s\n", WalkName(), now - walk.Start,
                       walk.Action, now - song.Start);
            walk.Singing.reset();
        }
        return;
    }
    if (now - song.Start > c_SongPatience) {
        fmt::print("song_failed {}\n", walk.Action);
        std::fflush(stdout);
        walk.Singing.reset();
        return;
    }
    if (now - song.TappedAt > c_TapAgainSeconds && CanStartSinging(edition)) {
        // Home is still there: the tap was lost, and the player taps again.
        PressAt(Driver::PointOf("StartSingButton"));
        song.TappedAt = now;
        walk.Rest = c_PlannedTapRest;
        return;
    }
    if (Driver::CanTap("NextPageButton")) {
        PressAt(Driver::PointOf("NextPageButton"));
        song.Paged = true;
        walk.Rest = c_PageRest;
        return;
    }
    if (song.Paged && !song.Closed && Driver::CanTap("CloseButton")) {
        PressAt(Driver::PointOf("CloseButton"));
        song.Closed = true;
        walk.Rest = c_PlannedTapRest;
        return;
    }
    const std::string& code = walk.Plan.PairingCode;
    if (song.Digit < code.size() && BenchSupport::IsCodeScreenOf(edition)) {
        const std::string digit(1, code[song.Digit]);
        if (Driver::CanTap(digit)) {
            PressAt(Driver::PointOf(digit));
            ++song.Digit;
            walk.Rest = c_DigitRest;
        }
    }
}

/// One action of the walk, in the shares that a restless player's hands give them: a song every few hundred
/// actions, and in the mixed walk a switch of the edition every hundred or so.
void Act() {
    static std::discrete_distribution<int> kind({50, 15, 10, 10, 5, s_Walk.Plan.Switches ? 0.7 : 0.0, 0.3});
    switch (kind(s_Walk.Random)) {
        case 0:
            TapAControl();
            break;
        case 1:
            TapAnywhere();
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
        case 5:
            s_Walk.SwitchWanted = true;
            break;
        default:
            s_Walk.SongWanted = true;
            break;
    }
    s_Walk.Rest = std::uniform_int_distribution<int>(1, 4)(s_Walk.Random);
}

/// Whether that edition's avatar manager has no picture of a look left to take. Each edition has a manager of its own.
bool HasPhotographed(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        const Quorvel::ZR2024::AvatarManagerBase* manager = Quorvel::ZR2024::AvatarManagerBase::Instance();
        return manager != nullptr && manager->QueuedScreenshots() == 0 && !manager->IsTakingScreenshot();
    }
    const Quorvel::AvatarManagerBase* manager = Quorvel::AvatarManagerBase::Instance();
    return manager != nullptr && manager->QueuedScreenshots() == 0 && !manager->IsTakingScreenshot();
}

/// Whether the screens of the line that the app shows are changing (a request waits, or no line is alive, as while
/// the app loads one).
bool IsChanging() {
    const ZADidaz::AdvancedFSM::FSM* screens = QBGame::GameAppState::ActiveSubFsm(ShownEdition());
    return screens == nullptr || screens->TopState() == nullptr || screens->NextStatesCount() > 0;
}

/// The controls that close what back leaves open, in the order they are tried: the promotion's "Not now" and Home's
/// menu's close (back closes neither), a popup's cancel and close (the editor's question whether to keep the edit:
/// its cancel leaves without it), then the bottom bar's Home and the microphone screen's.
constexpr std::array<const char*, 6> c_WaysOut{
    "KAVRINPromotionPopup/CancelButton", "Sheet/Top/CloseButton", "Frame/Buttons/CancelButton",
    "Frame/Buttons/CloseButton",         "BM_HomeButton",         "TopBar/HomeButton"};

constexpr const char* c_StopSinging = "Frame/Buttons/ValidateButton";

/// One try of the way to Home's menu: back, and every second try the first of the ways out that can be tapped; past
/// the fixed tries, every fourth try is a control at random, for a place that none of them leaves. On Home, no back.
void TowardsHome(int tries) {
    // Back on the microphone screen asks whether to stop singing and go back to the menu: yes.
    if (BenchSupport::IsMicrophoneScreenOf(ShownEdition()) && Driver::CanTap(c_StopSinging)) {
        PressAt(Driver::PointOf(c_StopSinging));
        return;
    }
    if (tries % 2 == 0) {
        if (tries > c_FixedTries && tries % 4 == 0) {
            TapAControl();
            return;
        }
        for (const char* control : c_WaysOut) {
            if (Driver::CanTap(control)) {
                PressAt(Driver::PointOf(control));
                return;
            }
        }
    }
    if (BenchSupport::IsHomeOf(ShownEdition())) {
        // Home is there, its menu not yet: back would leave Home itself, and the walk waits instead.
        return;
    }
    Engine::InputFeed::Key(Engine::KeyCode::Escape, true);
    s_Walk.KeyDown = true;
}

/// One frame of the way to the settled Home: back (and now and then a control, for what back does not leave) until
/// Home's menu can be tapped; in the mixed walk then the road through the settings to the chooser, its 2024 card
/// (again, should the chooser still be fading in and let the tap pass), that edition's Home, the same road to the 2025
/// card and Home; a rest, the end of Home's pictures of the looks, another rest, and the sample. Every time the same
/// place, reached the same way, so that two of its samples differ by what use has left behind rather than by what the
/// screen of the moment holds. A walk that keeps its edition stays on its line all the way, and takes its tours from
/// Home's menu before it comes back there for good: what that line's screens keep between visits is what it measures.
void SettleStep() {
    Walk& walk = s_Walk;
    Settle& settle = *walk.Settling;
    using Step = Settle::Step;
    switch (settle.At) {
        case Step::ToTheMenu:
            if (!walk.Plan.Switches && Driver::CanTap(c_ToTheChooser.front()) &&
                BenchSupport::IsHomeOf(walk.Plan.Edition) &&
                (!settle.Toured || (settle.TourMissed && settle.TourRounds < c_TourRounds))) {
                if (!HasStoodOnHome(true, walk.SettleCalm)) {
                    return;
                }
                // Every tour once more, then Home again: each screen that the bar leaves then keeps what the same
                // visit left in it, whatever the walk happened to do there last. A round that missed a screen (the
                // console opened the microphone screen, the profiles were still loading) is taken again.
                for (const std::vector<std::string>& tour : ToursOf(walk.Plan.Edition)) {
                    walk.Planned.insert(walk.Planned.end(), tour.begin(), tour.end());
                }
                settle.Toured = true;
                settle.TourMissed = false;
                ++settle.TourRounds;
                settle.Tries = 0;
                settle.Since = Seconds();
                return;
            }
            if (!walk.Plan.Switches && Driver::CanTap(c_ToTheChooser.front()) &&
                BenchSupport::IsHomeOf(walk.Plan.Edition)) {
                settle.At = Step::Photographing;
                settle.Frames = 0;
                walk.Rest = c_RestFrames;
                return;
            }
            if (walk.Plan.Switches && Driver::CanTap(c_ToTheChooser.front())) {
                walk.Planned.assign(c_ToTheChooser.begin(), c_ToTheChooser.end());
                settle.At = Step::ToTheChooser;
                return;
            }
            if (IsChanging()) {
                // Back is not taken while screens change, and a line that reloads waits for the stand-ins at the real
                // clock's pace: a try made now would only be lost.
                walk.Rest = c_BackRest;
                if (Seconds() - settle.Since > c_SettleSeconds * 2) {
                    Fail("the screens never stopped changing on the way to Home's menu");
                }
                return;
            }
            if (++settle.Tries > c_SettleTries && Seconds() - settle.Since > c_SettleSeconds) {
                Fail("Home's menu could not be reached");
                return;
            }
            TowardsHome(settle.Tries);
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
                    settle.Since = Seconds();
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
                // So that only a tap that the chooser's fade let pass is made again.
                walk.Rest = c_CardRest;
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
            if (settle.Frames == 0) {
                fmt::print(stderr, "{} {:6.0f} s settling on Home\n", WalkName(), Seconds() - walk.Start);
            }
            if (HasPhotographed(walk.Plan.Switches ? Engine::Edition::ZR2025 : walk.Plan.Edition) ||
                ++settle.Frames > c_PhotographFrames) {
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

/// Whether the other edition's line has started, which a walk that keeps its edition must never see.
bool LeftItsEdition() {
    const Engine::Edition other =
        s_Walk.Plan.Edition == Engine::Edition::ZR2025 ? Engine::Edition::ZR2024 : Engine::Edition::ZR2025;
    return !s_Walk.Plan.Switches && QBGame::GameAppState::ActiveSubFsm(other) != nullptr;
}

/// Whether a pop-up has begun to come on top of the app: its state is there, while its window still loads (which on a
/// loaded machine takes seconds), so a question that it asks is waited for as long as any control of a road.
bool IsAPopUpOnItsWay() {
    const ZADidaz::AdvancedFSM::FSMState* top = QBGame::Main::TopState();
    return top != nullptr && top->Reference().ToString().starts_with("PopUp");
}

/// Whether the road's next control, not there yet, is still waited for, in frames and in real time.
bool IsStillAwaited(bool answer) {
    Walk& walk = s_Walk;
    if (walk.RoadWait++ == 0) {
        walk.RoadSince = Seconds();
    }
    if (answer && !IsAPopUpOnItsWay()) {
        return walk.RoadWait <= c_AnswerPatience || Seconds() - walk.RoadSince <= c_AnswerSeconds;
    }
    return walk.RoadWait <= c_RoadPatience || Seconds() - walk.RoadSince <= c_RoadSeconds;
}

/// One frame of a road's way back Home: back, and the ways out that back leaves open, until Home's menu can be
/// tapped. Whether the step is over: Home is there, or the way was given up (a tour that missed, taken again).
bool BackHomeStep() {
    Walk& walk = s_Walk;
    if (walk.RoadWait++ == 0) {
        walk.RoadSince = Seconds();
        walk.BackTries = 0;
    }
    if (BenchSupport::IsHomeOf(ShownEdition()) && HasEntered() && Driver::CanTap(c_ToTheChooser.front())) {
        return true;
    }
    if (walk.RoadWait > c_SettleTries && Seconds() - walk.RoadSince > c_BackHomeSeconds) {
        fmt::print(stderr, "{} {:6.0f} s road {:5} gave up its way back Home, where\n{}", WalkName(),
                   Seconds() - walk.Start, walk.Action, WhereItStands());
        if (walk.Settling) {
            walk.Settling->TourMissed = true;
        }
        return true;
    }
    // Back is lost while the screens change: the walk waits instead. The tries are counted as they are made, so
    // that each way back begins the same (with back, which unloads the screen that it leaves, where the bar's Home
    // keeps it loaded) however long the screens took to change.
    if (!IsChanging()) {
        TowardsHome(++walk.BackTries);
    }
    walk.Rest = c_BackRest;
    return false;
}

/// Once a minute without an action, where the walk stands and what it waits for, on the standard error.
void ReportStillness() {
    Walk& walk = s_Walk;
    const double now = Seconds();
    if (walk.Action != walk.LastAction) {
        walk.LastAction = walk.Action;
        walk.LastActionAt = now;
        return;
    }
    if (now - walk.LastActionAt < c_StillSeconds) {
        return;
    }
    walk.LastActionAt = now;
    fmt::print(stderr,
               "{} {:6.0f} s still at action {}: road {} singing {} settling {} rest {} pause {} finger {} key {} "
               "song wanted {} tour wanted {}\n{}",
               WalkName(), now - walk.Start, walk.Action, walk.Planned.empty() ? "-" : walk.Planned.front(),
               walk.Singing.has_value(), walk.Settling ? static_cast<int>(walk.Settling->At) : -1, walk.Rest,
               walk.PauseFrames, walk.Finger.has_value(), walk.KeyDown, walk.SongWanted, walk.TourWanted,
               WhereItStands());
}

void WalkOn() {
    Walk& walk = s_Walk;
    ReportStillness();
    if (LeftItsEdition()) {
        Fail(fmt::format("the walk reached the other edition at its action {}", walk.Action));
        return;
    }
    if (Finishing()) {
        // A tap, a key or a pause: the walk has not stood still.
        walk.SongCalm = {};
        walk.TourCalm = {};
        walk.SettleCalm = {};
        return;
    }
    if (walk.Rest > 0) {
        --walk.Rest;
        return;
    }
    if (!walk.Planned.empty()) {
        // Each control of the road is tapped as soon as it can be. One that does not come is passed by once the next
        // can be tapped (the promotion's popup shows only now and then) or given up after a while: a road whose
        // popup did not come goes on at random (or, on the way to a settled sample, from Home's menu again).
        const std::string& control = walk.Planned.front();
        if (control == c_BackHome) {
            if (BackHomeStep()) {
                walk.RoadWait = 0;
                walk.Planned.pop_front();
            }
            if (walk.Planned.empty()) {
                walk.TourLength = 0;
            }
            return;
        }
        // A screen that fades in takes no tap yet. A question is waited for in full, even where the next control is
        // there already: it may come a moment later (the settings' offer of the online account), over that control.
        const bool entered = HasEntered();
        const bool nextIsThere =
            entered && !IsAnAnswer(control) && walk.Planned.size() > 1 && TappableOf(walk.Planned[1]);
        if (const std::optional<std::string> tappable = entered ? TappableOf(control) : std::nullopt) {
            PressAt(Driver::PointOf(*tappable));
            walk.Rest = c_RoadRest;
        } else if (!nextIsThere && IsStillAwaited(IsAnAnswer(control))) {
            return;
        } else if (!IsAnAnswer(control)) {
            // For whoever reads why a road did not lead where it should.
            fmt::print(stderr, "{} {:6.0f} s road {:5} passed by {}, where\n{}", WalkName(), Seconds() - walk.Start,
                       walk.Action, control, WhereItStands());
            if (walk.Settling) {
                walk.Settling->TourMissed = true;
            }
        }
        if (walk.TourLength > 0 && walk.Planned.size() == walk.TourLength - 1 && !TappableOf(control)) {
            // The bar's tap did not lead to its screen (the 2024 profiles may still be loading): the same tour
            // comes again, at the next time for one.
            --walk.Tours;
        }
        walk.RoadWait = 0;
        walk.Planned.pop_front();
        if (walk.Planned.empty()) {
            walk.TourLength = 0;
        }
        return;
    }
    if (walk.Singing) {
        SongStep();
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
    if (TakeTheSwitchRoad() || StartTheSong() || TakeATour()) {
        return;
    }
    Act();
    ++walk.Action;
    if (walk.Action == 1 || walk.Action % walk.Plan.SampleEvery == 0) {
        Sample();
    }
    if (!walk.Plan.Switches && walk.Action < walk.Plan.GrowthFrom && walk.Action % c_TourEvery == 0) {
        walk.TourWanted = true;
    }
    if (walk.Action == walk.Plan.GrowthFrom || walk.Action == walk.Plan.Actions) {
        walk.Settling.emplace(Settle{.Since = Seconds()});
    }
}

void StartApp();

void TakeAStep() {
    Walk& walk = s_Walk;
    switch (walk.At) {
        case Phase::Chooser:
            // As the other benches do: the choice is saved, and the app starts again with it.
            if (Driver::IsShown("ZR2025Button")) {
                QBGame::MainSave::SetAppVersion(
                    walk.Plan.Edition == Engine::Edition::ZR2024 ? QBGame::EVersion::ZR2024 : QBGame::EVersion::ZR2025);
                // The online account's offer, which a player meets once over Home and once over the settings, is
                // marked as seen: it comes a moment after its screen, at a time that the machine's load decides, and
                // would cover the control that a tour taps next.
                QBGame::MainSave::SetKAVRINPopupClosedHome(true);
                QBGame::MainSave::SetKAVRINPopupClosedSettings(true);
                QBGame::MainSave::ForceSave();
                walk.At = Phase::Home;
                Engine::Host::Restart(StartApp);
            } else if (Seconds() - walk.Start > c_PatienceSeconds) {
                Fail("the chooser did not show");
            }
            break;
        case Phase::Home:
            if (BenchSupport::IsHomeOf(walk.Plan.Edition)) {
                walk.At = Phase::Walking;
                walk.Rest = 120;  // Home's entry animations end
                // As a newcomer comes to the app: to sing first, which pairs the phone with the console.
                walk.SongWanted = true;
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
    s_Walk.WindowOpened = true;
    // The links and files that the app hands to the desktop (the store, the terms, a shared picture) go to a
    // browser that the walk does not use. Without a desktop to take them the app tells the player in a box that
    // waits for a click, which no walk gives.
    Engine::Desktop::SetOpener([](const std::string& target) {
        fmt::print(stderr, "{} {:6.0f} s opened {:5} {}\n", WalkName(), Seconds() - s_Walk.Start, s_Walk.Action,
                   target);
        return true;
    });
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
    // The X server, started a moment before on a loaded machine, now and then refuses the window although it took
    // the bench's probe: a window that did not open is asked for again.
    for (int attempt = 1;; ++attempt) {
        const int exitCode = Engine::Host::Run("Companion", StartApp);
        if (s_Walk.WindowOpened || attempt == c_WindowAttempts) {
            return exitCode;
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
}

}  // namespace UseBench
