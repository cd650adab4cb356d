#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/edition/GameManagerApp.h"
#include "app/game/GameAppState.h"
#include "app/main/Main.h"
#include "app/save/DeviceId.h"
#include "app/toolkit/events/RegisterUI.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UiPointer.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"
#include "tools/driver/ObjectQuery.h"

namespace QBGame {
namespace {

/// A number from the environment, for a longer run by hand: MONKEY_ACTIONS=200000 MONKEY_SEED=7.
int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : fallback;
}

/// The real app signed in to the stand-ins, used at random: taps on what takes input and anywhere else, swipes,
/// back, pauses, edition switches and stand-ins that go away and come back. Whatever happens, no error is logged
/// (the fixture fails the test on one, and an exception that reaches the top ends in an error pop-up that logs one),
/// the input lock is released once the app has settled, some control still takes a tap, and the console's side of
/// the save on the backend is untouched.
class MonkeyTest : public Testing::ShellFixture {
protected:
    /// The console-side sections, which the phone only reads.
    std::map<std::string, std::string> ConsoleSections() {
        std::map<std::string, std::string> sections;
        for (const char* edition : {"2025", "2024"}) {
            for (const char* key : {"savecore", "savesharedreadable"}) {
                const std::string name = std::string(edition) + " " + key;
                sections[name] = standIns.Command("backend get " + name);
            }
        }
        return sections;
    }

    /// Whether every member and record that the console wrote is there with its value. The save's header moves on with
    /// every write, and the phone keeps flags of its own in the same sections: whether it showed the editor's tutorial,
    /// the account-link promotion and its notifications.
    static bool KeepsItsValues(const nlohmann::json& before, const nlohmann::json& after) {
        static const std::set<std::string> phones = {"header",
                                                     "Header",
                                                     "first_avatar_custo",
                                                     "kavrin_linked",
                                                     "kavrin_ever_linked",
                                                     "kavrin_flow_triggered",
                                                     "notif_pprofile",
                                                     "notif_store",
                                                     "notif_pprogress"};
        if (before.is_array()) {
            // The phone may add records of its own (a mastery it knows of, say) after the console's.
            if (!after.is_array() || after.size() < before.size()) {
                return false;
            }
            for (std::size_t at = 0; at < before.size(); ++at) {
                if (!KeepsItsValues(before[at], after[at])) {
                    return false;
                }
            }
            return true;
        }
        if (!before.is_object()) {
            return before == after;
        }
        for (const auto& [name, value] : before.items()) {
            if (phones.contains(name)) {
                continue;
            }
            if (!after.is_object() || !after.contains(name) || !KeepsItsValues(value, after[name])) {
                return false;
            }
        }
        return true;
    }

    /// The screens on the stack, the top first, or "no screen".
    static std::string Screens() {
        const auto* machine = GameAppState::ActiveSubFsm(CurrentEdition());
        std::string text;
        for (int depth = 0; machine != nullptr && depth < machine->StateStackCount(); ++depth) {
            if (const auto* state = machine->GetStackState(depth)) {
                // "QBGame.HomeState - QBGame.EAppState.Home" reads as "QBGame.HomeState".
                const std::string& name = state->Name();
                text += (text.empty() ? "" : " < ") + name.substr(0, name.find(" - "));
            }
        }
        return text.empty() ? "no screen" : text;
    }

    /// Where the app is, for a failure's message.
    static std::string Whereabouts() { return "on " + Screens() + "\n" + Testing::DescribeScene(); }

    /// Why each shown control takes no tap: switched off by itself or by a group above it, or covered at its centre.
    static std::string WhyNoControlTakesATap() {
        std::string text;
        for (const Engine::Ref<Engine::Selectable>& control : Engine::FindObjectsOfType<Engine::Selectable>()) {
            const Engine::GameObject& object = *control->GetGameObject();
            const Engine::CanvasGroup::Effect groups = Engine::CanvasGroup::EffectOn(object.GetTransform());
            if (!control->IsActiveAndEnabled() || groups.Alpha <= 0.01f) {
                continue;
            }
            text += object.Path() + ": ";
            if (!control->Interactable()) {
                text += "not interactable\n";
            } else if (!groups.Interactable) {
                text += "made not interactable by a group above it\n";
            } else if (const Engine::RectTransform* rect = Engine::RectTransform::Of(&object)) {
                const Engine::Vector2 centre = Engine::RectTransformUtility::ScreenRect(*rect).Center();
                const Engine::GameObject* hit = Engine::UiPointer::HitTest(centre);
                text += hit ? "a tap at its centre hits " + hit->Path() + "\n" : "nothing at its centre takes a tap\n";
            }
        }
        return text;
    }

    static Engine::Edition CurrentEdition() { return Main::ChosenEdition().value_or(Engine::Edition::ZR2025); }

    /// Swipes from a random point by a random distance.
    void RandomSwipe(std::mt19937& random) {
        const Engine::Vector2 screen = Engine::Device::Profile().ScreenSize;
        std::uniform_real_distribution<float> x(0.05f * screen.x, 0.95f * screen.x);
        std::uniform_real_distribution<float> y(0.05f * screen.y, 0.95f * screen.y);
        const Engine::Vector2 from(x(random), y(random));
        const Engine::Vector2 to(x(random), y(random));
        PressAt(from);
        MoveFinger(to, 0.15);
        Release();
    }

    void RandomTap(std::mt19937& random) {
        const Engine::Vector2 screen = Engine::Device::Profile().ScreenSize;
        std::uniform_real_distribution<float> x(0.0f, screen.x - 1.0f);
        std::uniform_real_distribution<float> y(0.0f, screen.y - 1.0f);
        TapAt({x(random), y(random)});
    }

    /// Taps one of the controls that take input; false when there is none.
    bool TapAControl(std::mt19937& random) {
        const std::vector<Engine::Vector2> points = TappablePoints();
        if (points.empty()) {
            return false;
        }
        const Engine::Vector2 point = points[std::uniform_int_distribution<std::size_t>(0, points.size() - 1)(random)];
        // The log then tells what each tap meant to hit.
        if (const Engine::GameObject* hit = Engine::UiPointer::HitTest(point)) {
            Engine::Log::Info("Monkey taps " + hit->Path());
        }
        TapAt(point);
        return true;
    }

    /// Taps what is there of the road to the other edition: Home's menu, the settings, the change and its yes, and
    /// then a card of the chooser.
    void TrySwitchingTheEdition(std::mt19937& random) {
        for (const char* control : {"HomeMenuButton", "SettingsButton", "KAVRINPromotionPopup/CancelButton",
                                    "ChangeVersionButton", "ValidateButton"}) {
            if (CanTap(control)) {
                Tap(control);
                Wait(1.0);
            }
        }
        Wait(1.5);
        const char* card = std::bernoulli_distribution(0.5)(random) ? "ZR2025Button" : "ZR2024Button";
        if (CanTap(card)) {
            Tap(card);
        }
    }

    /// After a rest, the lock is off and something takes a tap, or back leads on. What waits for the network (the
    /// splash screen signs in) is given the real clock's time.
    void ExpectAWayOut(int action) {
        const auto settled = [] {
            return !UI::RegisterUI::IsLockedUIEvents(CurrentEdition()) && !TappablePoints().empty();
        };
        Wait(1.0);
        if (!WaitUntilReal(settled, 20.0)) {
            PressKey(Engine::KeyCode::Escape);
            (void)WaitUntilReal(settled, 20.0);
        }
        EXPECT_FALSE(UI::RegisterUI::IsLockedUIEvents(CurrentEdition()))
            << "input still locked after action " << action << " " << Whereabouts();
        EXPECT_FALSE(TappablePoints().empty())
            << "no control takes a tap after action " << action << " " << Whereabouts() << WhyNoControlTakesATap();
    }

    Testing::StandIns standIns;
};

TEST_F(MonkeyTest, RandomUseLeavesTheAppUsableAndTheConsoleSaveIntact) {
    const int actions = FromEnvironment("MONKEY_ACTIONS", 150);
    std::mt19937 random(static_cast<unsigned>(FromEnvironment("MONKEY_SEED", 1)));
    // Not every song of the lists is shipped.
    AllowErrors("[ReadSongs]");
    // While the stand-ins restart, calls fail as a lost network makes them fail (a signed address that never came
    // leaves its download without one), and the screens report it as errors.
    // The sign-in first fetches the edition's server configuration; cut off, that download fails like the others, and
    // the configuration and the sign-in report it in words of their own, without the transfer's reason.
    AllowErrors("Failed to retrieve/set Server configuration");
    AllowErrors("Can't reach playfab server configuration");
    // A write that the restart cuts off is reported to the player, whose change stays for the next write.
    AllowErrors("Your changes could not be saved online");
    // The settings' log-out unlinks the phone from the account; the sign-ins after it find no player and say so.
    AllowErrors("User not found");
    for (const char* cut : {"Server returned nothing", "SSL connect error", "Couldn't connect", "Connection refused",
                            "URL using bad/illegal format", "Failure when receiving data from the peer",
                            "Failed sending data to the peer", "Timeout was reached", "Send failure", "Recv failure",
                            "Cannot retrieve Playfab server time", "Transferred a partial file"}) {
        AllowErrors(cut);
    }

    standIns.Command("backend link " + DeviceId());
    const std::map<std::string, std::string> before = ConsoleSections();
    StartApp(Engine::Edition::ZR2025, "QvSplashScreen");
    ASSERT_TRUE(WaitUntilReal([] { return GameManagerApp::IsOnlineMode(Engine::Edition::ZR2025); }, 20.0));

    std::discrete_distribution<int> kind({50, 15, 10, 10, 5, 2, 2});
    for (int action = 1; action <= actions; ++action) {
        const int chosen = kind(random);
        // The log then tells what led to a failure.
        Engine::Log::Info(fmt::format("Monkey action {}: {} on {}", action, chosen, Screens()));
        switch (chosen) {
            case 0:
                if (!TapAControl(random)) {
                    RandomTap(random);
                }
                break;
            case 1:
                RandomTap(random);
                break;
            case 2:
                RandomSwipe(random);
                break;
            case 3:
                PressKey(Engine::KeyCode::Escape);
                break;
            case 4:
                Engine::FrameLoop::SendPause(true);
                Wait(0.5);
                Engine::FrameLoop::SendPause(false);
                break;
            case 5:
                standIns.Restart();
                break;
            default:
                TrySwitchingTheEdition(random);
                break;
        }
        Wait(std::uniform_real_distribution<double>(0.05, 1.0)(random));
        if (action % 25 == 0) {
            ExpectAWayOut(action);
        }
        if (HasFailure()) {
            break;
        }
    }
    ExpectAWayOut(actions);
    for (const auto& [section, text] : ConsoleSections()) {
        EXPECT_TRUE(KeepsItsValues(nlohmann::json::parse(before.at(section)), nlohmann::json::parse(text)))
            << section << " was " << before.at(section) << " and is " << text;
    }
}

}  // namespace
}  // namespace QBGame
