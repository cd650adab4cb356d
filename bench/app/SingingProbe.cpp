#include "bench/app/SingingProbe.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <string_view>

#include "app/save/MainSave.h"
#include "bench/app/Probe.h"
#include "bench/support/AppJourney.h"
#include "bench/support/CaptureFeed.h"
#include "engine/core/object/Frame.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scenes.h"
#include "tools/driver/Driver.h"

namespace AppBench {
namespace {

using BenchSupport::MonotonicSeconds;
using Testing::Driver;

constexpr std::int64_t c_Finger = 1;
constexpr double c_Patience = 120.0;  // seconds for the whole way to the microphone screen

enum class Step { Chooser, Home, Tutorial, Pages, Code, Connecting, Singing };

struct Journey {
    std::string Code;
    double SingingSeconds = 0.0;
    Step At = Step::Chooser;
    double Start = MonotonicSeconds();
    double Since = MonotonicSeconds();  // when the step began, or the last tap
    std::size_t Digit = 0;
    std::optional<Engine::Vector2> Finger;  // down since the last frame
};

Journey s_Journey;

void StartApp();

void Next(Step step) {
    s_Journey.At = step;
    s_Journey.Since = MonotonicSeconds();
}

/// The finger comes down now and is lifted in the next frame.
void Tap(std::string_view query) {
    const Engine::Vector2 point = Driver::PointOf(query);
    Engine::InputFeed::FingerDown(c_Finger, point);
    s_Journey.Finger = point;
    s_Journey.Since = MonotonicSeconds();
}

void Fail(std::string_view why) {
    fmt::print("failed {}\n", why);
    std::fflush(stdout);
    Engine::Host::Quit(1);
}

void TakeAStep() {
    Journey& journey = s_Journey;
    if (journey.Finger) {
        Engine::InputFeed::FingerUp(c_Finger, *journey.Finger);
        journey.Finger.reset();
        return;
    }
    const double now = MonotonicSeconds();
    const double waited = now - journey.Since;
    if (journey.At != Step::Singing && now - journey.Start > c_Patience) {
        Fail(fmt::format("at step {}", static_cast<int>(journey.At)));
        return;
    }
    switch (journey.At) {
        case Step::Chooser:
            // As the bench's other journeys do: the choice is saved, and the app starts again with it.
            if (Driver::IsShown("ZR2025Button")) {
                QBGame::MainSave::SetAppVersion(QBGame::EVersion::ZR2025);
                QBGame::MainSave::SetKAVRINPopupClosedHome(true);
                QBGame::MainSave::ForceSave();
                Next(Step::Home);
                Engine::Host::Restart(StartApp);
            }
            break;
        case Step::Home:
            if (BenchSupport::IsHome() && waited > 2.0) {
                Tap("StartSingButton");
                Next(Step::Tutorial);
            }
            break;
        case Step::Tutorial:
            if (Driver::IsShown("NextPageButton") && waited > 0.5) {
                Next(Step::Pages);
            }
            break;
        case Step::Pages:
            if (waited > 0.6) {
                if (Driver::IsShown("NextPageButton")) {
                    Tap("NextPageButton");
                } else {
                    Tap("CloseButton");
                    Next(Step::Code);
                }
            }
            break;
        case Step::Code:
            if (waited > (journey.Digit == 0 ? 1.0 : 0.2)) {
                Tap(std::string(1, journey.Code[journey.Digit]));
                if (++journey.Digit == journey.Code.size()) {
                    Next(Step::Connecting);
                }
            }
            break;
        case Step::Connecting:
            if (BenchSupport::IsSinging()) {
                Next(Step::Singing);
            }
            break;
        case Step::Singing:
            if (waited > journey.SingingSeconds) {
                fmt::print("pss_mb {:.2f}\n", ProportionalMegabytes());
                std::fflush(stdout);
                Engine::Host::Quit();
            }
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

int RunSingingProbe(const std::string& code, double seconds) {
    s_Journey.Code = code;
    s_Journey.SingingSeconds = seconds;
    return Engine::Host::Run("Companion", StartApp);
}

}  // namespace AppBench
