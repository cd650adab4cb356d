#include "bench/app/SingingProbe.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <string_view>

#include "bench/support/AppJourney.h"
#include "bench/support/CaptureFeed.h"
#include "engine/core/device/Device.h"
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

enum class Step { Chooser, Home, Tutorial, Pages, Code, Connecting };

constexpr const char* c_PromotionClose = "KAVRINPromotionPopup/CancelButton";

struct Journey {
    std::string Code;
    Step At = Step::Chooser;
    double Start = MonotonicSeconds();
    double Since = MonotonicSeconds();  // when the step began, or the last tap
    double LastTap = MonotonicSeconds();
    std::size_t Digit = 0;
    bool DeclinedAccount = false;
    std::optional<Engine::Vector2> Finger;  // down since the last frame
};

Journey s_Journey;

void Next(Step step) {
    s_Journey.At = step;
    s_Journey.Since = MonotonicSeconds();
}

/// The finger comes down now and is lifted in the next frame. The tap is printed for the bench as "tap SECONDS X
/// Y": the seconds since the tap before it (or the start), and the window's pixel, counted from its top left, that
/// the screen point lies in.
void Tap(std::string_view query) {
    const Engine::Vector2 point = Driver::PointOf(query);
    Engine::InputFeed::FingerDown(c_Finger, point);
    s_Journey.Finger = point;
    const double now = MonotonicSeconds();
    const Engine::Vector2Int pixels = Engine::Device::Profile().ScreenSize;
    fmt::print("tap {:.3f} {} {}\n", now - s_Journey.LastTap, static_cast<int>(point.x),
               pixels.y - 1 - static_cast<int>(point.y));
    s_Journey.LastTap = now;
    s_Journey.Since = now;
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
    if (now - journey.Start > c_Patience) {
        Fail(fmt::format("at step {}", static_cast<int>(journey.At)));
        return;
    }
    switch (journey.At) {
        case Step::Chooser:
            // The chooser takes no taps while it fades in from black, for a second.
            if (Driver::IsShown("ZR2025Button") && waited > 1.5) {
                Tap("ZR2025Button");
                Next(Step::Home);
            }
            break;
        case Step::Home:
            // A newcomer's first Home offers the account a moment after it shows; the screen settles meanwhile.
            if (Driver::IsShown(c_PromotionClose) && waited > 1.0) {
                Tap(c_PromotionClose);
                journey.DeclinedAccount = true;
            } else if (BenchSupport::IsHome() && journey.DeclinedAccount && waited > 1.5) {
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
                fmt::print("singing {:.3f}\n", now - journey.LastTap);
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

int RunSingingProbe(const std::string& code) {
    s_Journey.Code = code;
    return Engine::Host::Run("Companion", StartApp);
}

}  // namespace AppBench
