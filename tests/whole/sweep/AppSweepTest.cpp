#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/UiPointer.h"
#include "framework/fsm/FSMState.h"
#include "tests/support/standins/StandIns.h"
#include "tests/whole/sweep/SweepFixture.h"
#include "tools/driver/ObjectQuery.h"
#include "tools/driver/Sight.h"

namespace QBGame {
namespace {

using Engine::Edition;
using Engine::SystemLanguage;

/// A state of the app as a person meets it, and the taps that lead there from Home.
struct Place {
    std::string Key;
    std::vector<std::string> Route;
};

/// Controls whose words say that they leave the app, undo the player's data or lead to the developers' screens.
const std::vector<std::string> c_LeftAlone = {
    "ChangeVersion", "Logout", "Delete",  "ResetSave", "Override",   "UpdateAccount", "Tiktok",         "Insta",
    "Facebook",      "Zarova", "TermsOf", "Privacy",   "Subscribe",  "SwitchLink",    "Scarlett",       "Playstation",
    "XboxLink",      "Exit",   "Test",    "AppState",  "Connection", "Reload",        "CheatActivator",
};

/// Faults that other work in progress mends: the sweep logs them and lets them pass.
const std::vector<Testing::KnownFault> c_KnownFaults = {};

/// How far from Home the sweep goes, in taps, how many states it looks at in each edition at most, and how long it
/// looks for them, in real seconds, so that it stays within a few minutes on a loaded machine.
constexpr std::size_t c_Depth = 5;
constexpr std::size_t c_MostPlaces = 32;
constexpr double c_SearchSeconds = 60.0;

/// How the player meets the app: at a first start on a phone that no account knows, or signed in.
enum class Player { New, SignedIn };

/// Every state of the app that a person reaches from Home, in each language: a picture and a review.
class AppSweep : public Testing::SweepFixture, public testing::WithParamInterface<std::tuple<Edition, Player>> {
protected:
    void SetUp() override {
        // Not every song of the lists is shipped.
        AllowErrors("[ReadSongs]");
        Engine::Host::SetResolution({540, 1170});
        Engine::Desktop::SetOpener([](const std::string&) { return true; });
        if (std::get<Player>(GetParam()) == Player::SignedIn) {
            standIns.Command("backend link " + DeviceId());
        } else {
            // No account knows a new phone, and each start tries to sign in with it.
            AllowErrors("User not found");
        }
    }

    /// Starts the app in a language; it shows the splash screen while it signs in.
    void Launch(SystemLanguage language) {
        m_Language = language;
        Engine::Device::Profile().Language = language;
        StartApp(std::get<Engine::Edition>(GetParam()), "QvSplashScreen");
    }

    /// Waits until the app has signed in and Home has come.
    void ReachHome() {
        if (std::get<Player>(GetParam()) == Player::SignedIn) {
            ASSERT_TRUE(WaitUntilReal([this] { return GameManagerApp::IsOnlineMode(Edition()); }, 20.0));
        }
        (void)WaitUntilReal([this] { return TopScreen() == EAppState::Home; }, 20.0);
        Settle();
    }

    /// The top screen, the layers over it that a person sees, and the parts of each that show, three levels down:
    /// deep enough to tell the pages of a screen apart, and not so deep that the items of a list count.
    std::string PlaceKey() {
        std::string key = TopScreen() ? Screens().TopState()->Name() : "no screen";
        key = key.substr(0, key.find(" - "));
        Engine::Canvases::ForceUpdate();
        for (const Engine::Ref<Engine::GameObject>& canvas : Testing::QueryObjects("CoreSystems/Canvas")) {
            for (const Engine::Transform* layer : canvas->GetTransform()->Children()) {
                const Engine::GameObject& object = *layer->GetGameObject();
                if (object.Name() != "BottomMenu" && object.Name() != "ZR2024_BottomMenu") {
                    AddShownParts(*layer, 0, key);
                }
            }
            break;
        }
        return key;
    }

    static void AddShownParts(const Engine::Transform& part, int depth, std::string& key) {
        constexpr int c_KeyDepth = 3;
        const Engine::GameObject& object = *part.GetGameObject();
        if (!object.ActiveSelf() || !Testing::Sight::IsShown(object)) {
            return;
        }
        key += " " + object.Name();
        if (depth == c_KeyDepth) {
            return;
        }
        key += "(";
        for (const Engine::Transform* child : part.Children()) {
            AddShownParts(*child, depth + 1, key);
        }
        key += ")";
    }

    /// The controls that a finger reaches here, by their paths, but those that the sweep leaves alone.
    std::vector<std::string> Controls() {
        std::vector<std::string> controls;
        for (const Engine::Vector2 point : TappablePoints()) {
            Engine::GameObject* hit = Engine::UiPointer::HitTest(point);
            Engine::GameObject* control = Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(hit);
            if (!control) {
                continue;
            }
            const std::string path = control->Path();
            const bool isLeftAlone = std::ranges::any_of(
                c_LeftAlone, [&path](const std::string& word) { return path.find(word) != std::string::npos; });
            if (!isLeftAlone && std::ranges::find(controls, path) == controls.end()) {
                controls.push_back(path);
            }
        }
        return controls;
    }

    /// Home as it shows after a start, with no pop-up over it.
    bool IsHome() {
        const std::string key = PlaceKey();
        return TopScreen() == EAppState::Home && key.find("Popup") == std::string::npos &&
               key.find("Layout") != std::string::npos;
    }

    /// Closes what is open and goes to Home, as a person would: a pop-up's cancel or close, Home's tab, or back. When
    /// that does not lead there, starts the app again.
    bool GoHome() {
        if (!CloseEverything()) {
            Engine::Log::Info("Sweep starts the app again");
            Restart();
            Launch(m_Language);
            ReachHome();
        }
        return CloseEverything();
    }

    bool CloseEverything() {
        for (int attempt = 0; attempt < 6 && !IsHome(); ++attempt) {
            if (CanTap("CancelButton")) {
                Tap("CancelButton");
            } else if (CanTap("CloseButton")) {
                Tap("CloseButton");
            } else if (TopScreen() != EAppState::Home && CanTap("BM_HomeButton")) {
                Tap("BM_HomeButton");
            } else {
                PressKey(Engine::KeyCode::Escape);
            }
            Settle();
        }
        return IsHome();
    }

    bool Follow(const std::vector<std::string>& route) { return !WhyNotFollowed(route); }

    /// Goes the route from Home; nothing when it could, else where it stopped and why.
    std::optional<std::string> WhyNotFollowed(const std::vector<std::string>& route) {
        if (!GoHome()) {
            return "Home did not come";
        }
        for (const std::string& control : route) {
            if (!CanTap(control)) {
                const std::string hidden = WhyHidden(control);
                return "the route stopped at " + control + ": " + (hidden.empty() ? "a tap there misses it" : hidden);
            }
            Tap(control);
            Settle();
        }
        return std::nullopt;
    }

    void Review(const Place& place, std::size_t index, SystemLanguage language) {
        const std::string player = std::get<Player>(GetParam()) == Player::SignedIn ? "SignedIn" : "New";
        const std::filesystem::path picture =
            Testing::SweepFolder(std::get<Engine::Edition>(GetParam()), player, language) /
            Testing::PictureName(index, place.Key);
        const std::string faults = Faults(picture, place.Key, language, c_KnownFaults);
        std::string route;
        for (const std::string& control : place.Route) {
            route += " > " + control.substr(control.rfind('/') + 1);
        }
        EXPECT_TRUE(faults.empty()) << Testing::LanguageName(language) << ", " << place.Key << " (Home" << route
                                    << "), " << picture.string() << faults;
    }

    /// Taps every control of each state found so far, breadth first, and reviews each state that a tap leads to.
    std::vector<Place> Explore() {
        std::vector<Place> places;
        std::set<std::string> seen;
        const auto discover = [&](std::vector<std::string> route) {
            const std::string key = PlaceKey();
            if (!seen.insert(key).second || places.size() >= c_MostPlaces) {
                return false;
            }
            places.push_back({key, std::move(route)});
            Review(places.back(), places.size() - 1, SystemLanguage::English);
            return true;
        };
        // A start shows the splash screen while it signs in; the first one then offers the account link over Home.
        Settle();
        discover({});
        ReachHome();
        discover({});
        (void)GoHome();
        discover({});
        const auto started = std::chrono::steady_clock::now();
        const auto hasTime = [&started] {
            return std::chrono::steady_clock::now() - started < std::chrono::duration<double>(c_SearchSeconds);
        };
        for (std::size_t next = 0; next < places.size() && hasTime(); ++next) {
            const Place from = places[next];
            // The states of the start (the splash screen, the first account offer) do not come again.
            if (from.Route.size() >= c_Depth || !Follow(from.Route) || PlaceKey() != from.Key) {
                continue;
            }
            // Each control is tapped on the state as its route leaves it: a tap that changed what the state shows
            // (a digit typed) would else lead the next one's tap somewhere that its route does not.
            bool isAsLeft = true;
            for (const std::string& control : Controls()) {
                if (!hasTime() || ((!isAsLeft || PlaceKey() != from.Key) && !Follow(from.Route))) {
                    break;
                }
                if (!CanTap(control)) {
                    continue;
                }
                Engine::Log::Info("Sweep taps " + control + " on " + from.Key);
                const std::vector<std::string> shown = Labels();
                Tap(control);
                Settle();
                std::vector<std::string> route = from.Route;
                route.push_back(control);
                discover(route);
                isAsLeft = PlaceKey() == from.Key && Labels() == shown;
                if (PlaceKey() != from.Key) {
                    PressKey(Engine::KeyCode::Escape);
                    Settle();
                }
            }
        }
        return places;
    }

    Testing::StandIns standIns;
    SystemLanguage m_Language = SystemLanguage::English;
};

TEST_P(AppSweep, EveryStateReadsWellInEveryLanguage) {
    // A first start: the offer of an account link comes over Home.
    Launch(SystemLanguage::English);
    const std::vector<Place> places = Explore();
    EXPECT_GT(places.size(), 8U);
    for (const SystemLanguage language : Testing::SweepLanguages()) {
        if (language == SystemLanguage::English) {
            continue;
        }
        Restart();
        const auto reviewIfThere = [&](std::size_t index, const std::optional<std::string>& stopped) {
            const std::string key = PlaceKey();
            if (key == places[index].Key) {
                Review(places[index], index, language);
            } else {
                ADD_FAILURE() << Testing::LanguageName(language) << ": " << places[index].Key << " did not come again"
                              << (stopped ? ", as " + *stopped : std::string()) << "; there was " << key;
            }
        };
        Launch(language);
        Settle();
        reviewIfThere(0, std::nullopt);
        ReachHome();
        reviewIfThere(1, std::nullopt);
        for (std::size_t index = 2; index < places.size(); ++index) {
            reviewIfThere(index, WhyNotFollowed(places[index].Route));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, AppSweep,
                         testing::Combine(testing::Values(Edition::ZR2025, Edition::ZR2024),
                                          testing::Values(Player::New, Player::SignedIn)),
                         [](const testing::TestParamInfo<std::tuple<Edition, Player>>& info) {
                             const bool is2025 = std::get<Edition>(info.param) == Edition::ZR2025;
                             const bool isNew = std::get<Player>(info.param) == Player::New;
                             return std::string(is2025 ? "In2025" : "In2024") + (isNew ? "ForANewPlayer" : "SignedIn");
                         });

}  // namespace
}  // namespace QBGame
