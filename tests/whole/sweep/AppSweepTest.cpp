#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/CustomizationSetter.h"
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

/// Controls whose words say that they leave the app, undo the player's data or lead to the developers' screens.
const std::vector<std::string> c_LeftAlone = {
    "ChangeVersion", "Logout", "Delete",  "ResetSave", "Override",   "UpdateAccount", "Tiktok",         "Insta",
    "Facebook",      "Zarova", "TermsOf", "Privacy",   "Subscribe",  "SwitchLink",    "Scarlett",       "Playstation",
    "XboxLink",      "Exit",   "Test",    "AppState",  "Connection", "Reload",        "CheatActivator",
};

/// Faults that other work in progress mends: the sweep logs them and lets them pass.
const std::vector<Testing::KnownFault> c_KnownFaults = {};

/// How far from Home the search for states that the list lacks goes, in taps.
constexpr std::size_t c_Depth = 5;

/// How the player meets the app: at a first start on a phone that no account knows, or signed in.
enum class Player { New, SignedIn };

/// Who meets a state of the list.
enum class Who { Everyone, New, SignedIn };

/// A route's step that waits for the console's search to give up, instead of a tap.
const std::string c_WaitForTheSearch = "(the search for the console gives up)";
/// A route's step that taps a control when it shows: the pop-up that a screen offers once a start.
const std::string c_IfShown = "?";
/// A route's step on the 2025 editor's items that puts on the first item that has colours and is not worn yet: a new
/// look wears nothing that has, and the items' names are the catalogue's.
const std::string c_AnItemWithColours = "(an item that has colours)";

/// A state that the sweep must review: its name, its screen, what tells it from the screen's other states (its page,
/// or a pop-up over it: an object that shows), and the taps that lead there from Home. A start state has no route.
struct Listed {
    std::string Name;
    EAppState Screen;
    std::string Shows;
    std::vector<std::string> Route;
    std::optional<Edition> Only;
    Who For = Who::Everyone;
    bool AtStart = false;
};

/// Every state that a person reaches from Home by taps, in both editions, for a new player and a signed-in one;
/// first the one that a state is told by when several fit (an item's colours show over its part's items). The states
/// that wait for the console or the online services (the code screen's answers, the microphone screen, the editors'
/// refused saves) are ReachSweep's.
const std::vector<Listed>& TheList() {
    static const std::vector<Listed> c_List = {
        {"Splash screen", EAppState::SplashScreen, "", {}, std::nullopt, Who::Everyone, true},
        {"Online-services offer over Home",
         EAppState::Home,
         "KAVRINPromotionPopup",
         {},
         Edition::ZR2025,
         Who::Everyone,
         true},
        {"Home", EAppState::Home, "", {}},
        {"Home menu", EAppState::HomeMenuPopup, "", {"HomeMenuButton"}},
        {"Online-services offer over the settings",
         EAppState::SettingsScreen,
         "KAVRINPromotionPopup",
         {"HomeMenuButton", "SettingsButton"},
         Edition::ZR2025},
        {"Online account offer",
         EAppState::SettingsScreen,
         "KAVRINPromotionScreen",
         {"HomeMenuButton", "SettingsButton", c_IfShown + "CancelButton", "KAVRINLinkButton"},
         Edition::ZR2025},
        {"Online account tutorial",
         EAppState::SettingsScreen,
         "KAVRINTutorialScreen",
         {"HomeMenuButton", "SettingsButton", c_IfShown + "CancelButton", "KAVRINLinkButton", "ValidateButton"},
         Edition::ZR2025},
        {"Settings", EAppState::SettingsScreen, "", {"HomeMenuButton", "SettingsButton", c_IfShown + "CancelButton"}},
        {"Store", EAppState::Store, "", {"BM_StoreButton"}},
        {"Help", EAppState::Tutorial, "", {"BM_HelpButton"}},
        {"Pairing tutorial, page 1", EAppState::PairingTutorial, "Pages/Page1", {"BM_HelpButton", "PairingButton"}},
        {"Pairing tutorial, page 2",
         EAppState::PairingTutorial,
         "Pages/Page2",
         {"BM_HelpButton", "PairingButton", "NextPageButton"}},
        {"Pairing tutorial, page 3",
         EAppState::PairingTutorial,
         "Pages/Page3",
         {"BM_HelpButton", "PairingButton", "NextPageButton", "NextPageButton"}},
        {"Microphone help", EAppState::LinkingTutorial, "", {"BM_HelpButton", "MicrophoneButton"}},
        {"Avatar help", EAppState::AvatarCustomizationTutorial, "", {"BM_HelpButton", "AvatarCustomizationButton"}},
        {"Trouble help", EAppState::IssueTutorial, "", {"BM_HelpButton", "IssueButton"}},
        {"Connecting to the console", EAppState::LitenetAutoConnection, "", {"StartSingButton"}},
        {"Pairing code screen",
         EAppState::LiteNetPairing,
         "",
         {"StartSingButton", c_WaitForTheSearch, "NextPageButton", "NextPageButton", "CloseButton"}},
        {"Account tutorial, page 1",
         EAppState::PlayfabSyncTutorial,
         "Pages/Page1",
         {"BM_HelpButton", "AvatarCustomizationButton", "PairingTutorialButton"}},
        {"Account tutorial, page 2",
         EAppState::PlayfabSyncTutorial,
         "Pages/Page2",
         {"BM_HelpButton", "AvatarCustomizationButton", "PairingTutorialButton", "NextPageButton"}},
        {"Account tutorial, page 3",
         EAppState::PlayfabSyncTutorial,
         "Pages/Page3",
         {"BM_HelpButton", "AvatarCustomizationButton", "PairingTutorialButton", "NextPageButton", "NextPageButton"}},
        {"Account code screen",
         EAppState::PlayfabSynchronization,
         "",
         {"LinkAccountButton", "NextPageButton", "NextPageButton", "CloseButton"},
         std::nullopt,
         Who::New},
        {"Stats", EAppState::Stats, "", {"BM_StatsButton"}, std::nullopt, Who::SignedIn},
        {"Sharing the stats",
         EAppState::StatsSharingPopup,
         "",
         {"BM_StatsButton", "ShareBtn"},
         std::nullopt,
         Who::SignedIn},
        {"Profiles", EAppState::AvatarCustomizationProfiles, "", {"BM_AvatarButton"}, Edition::ZR2024, Who::SignedIn},
        {"Looks",
         EAppState::AvatarCustomizationLooks,
         "",
         {"BM_AvatarButton", "MainProfile"},
         Edition::ZR2024,
         Who::SignedIn},
        {"Renaming the profile",
         EAppState::AvatarCustomizationRename,
         "",
         {"BM_AvatarButton", "MainProfile", "EditName"},
         Edition::ZR2024,
         Who::SignedIn},
        {"Avatar editor, categories",
         EAppState::AvatarCustomization,
         "Pages/Categories",
         {"BM_AvatarButton", "MainProfile", "Look0/EditButton"},
         Edition::ZR2024,
         Who::SignedIn},
        {"Avatar editor, a category's parts",
         EAppState::AvatarCustomization,
         "Pages/SubCategories",
         {"BM_AvatarButton", "MainProfile", "Look0/EditButton", "CategoryButtonPilosity"},
         Edition::ZR2024,
         Who::SignedIn},
        {"Avatar editor, an item's colours",
         EAppState::AvatarCustomization,
         "Pages/Colors",
         {"BM_AvatarButton", "MainProfile", "Look0/EditButton", "CategoryButtonPilosity", "SubCategoryButtonHairs",
          "Colours"},
         Edition::ZR2024,
         Who::SignedIn},
        {"Avatar editor, a part's items",
         EAppState::AvatarCustomization,
         "Pages/Assets",
         {"BM_AvatarButton", "MainProfile", "Look0/EditButton", "CategoryButtonPilosity", "SubCategoryButtonHairs"},
         Edition::ZR2024,
         Who::SignedIn},
        {"Avatar editor, a random look",
         EAppState::AvatarCustomization,
         "Pages/Random",
         {"BM_AvatarButton", "MainProfile", "Look0/EditButton", "RandomLook"},
         Edition::ZR2024,
         Who::SignedIn},
        {"Avatar editor, titles",
         EAppState::AvatarCustomization,
         "QvTitlePopUp",
         {"BM_AvatarButton", "MainProfile", "Look0/EditButton", "TitlesButton"},
         Edition::ZR2024,
         Who::SignedIn},
        {"Avatar editor, the look's name",
         EAppState::AvatarCustomization,
         "Pages/Keyboard",
         {"BM_AvatarButton", "MainProfile", "Look0/EditButton", "ProfileNameButton"},
         Edition::ZR2024,
         Who::SignedIn},
        {"Avatar editor, leaving",
         EAppState::AvatarCustomization,
         "ZR2024_SaveAvatarPopup",
         {"BM_AvatarButton", "MainProfile", "Look0/EditButton", "RandomLook", "Random/Keep", "Header/Back"},
         Edition::ZR2024,
         Who::SignedIn},
        {"Looks", EAppState::AvatarCustomizationLooks, "", {"BM_AvatarButton"}, Edition::ZR2025, Who::SignedIn},
        {"Avatar editor, categories",
         EAppState::AvatarCustomization,
         "Pages/Categories",
         {"BM_AvatarButton", "Create Avatar"},
         Edition::ZR2025,
         Who::SignedIn},
        {"Avatar editor, a category's parts",
         EAppState::AvatarCustomization,
         "Pages/SubCategories",
         {"BM_AvatarButton", "Create Avatar", "CategoryButtonAccessories"},
         Edition::ZR2025,
         Who::SignedIn},
        {"Avatar editor, an item's colours",
         EAppState::AvatarCustomization,
         "ColorsAndChromas/ColorsToItems",
         {"BM_AvatarButton", "Create Avatar", "CategoryButtonAccessories", "SubCategoryButtonHats", c_AnItemWithColours,
          "OpenColours"},
         Edition::ZR2025,
         Who::SignedIn},
        {"Avatar editor, a part's items",
         EAppState::AvatarCustomization,
         "Pages/Assets",
         {"BM_AvatarButton", "Create Avatar", "CategoryButtonAccessories", "SubCategoryButtonHats"},
         Edition::ZR2025,
         Who::SignedIn},
        {"Avatar editor, a random look",
         EAppState::AvatarCustomization,
         "Pages/Random",
         {"BM_AvatarButton", "Create Avatar", "RandomLook"},
         Edition::ZR2025,
         Who::SignedIn},
        {"Avatar editor, titles",
         EAppState::AvatarCustomization,
         "QvTitleScreenCustomization",
         {"BM_AvatarButton", "Create Avatar", "TitlesCustoButton"},
         Edition::ZR2025,
         Who::SignedIn},
        {"Avatar editor, quitting a look",
         EAppState::AvatarCustomization,
         "Pages/ConfirmQuit",
         {"BM_AvatarButton", "AvatarTemplate(Clone)", "QuitEditor"},
         Edition::ZR2025,
         Who::SignedIn},
        {"Avatar editor, leaving a new look",
         EAppState::AvatarCustomization,
         "SaveAvatarPopup",
         {"BM_AvatarButton", "Create Avatar", "Header/Back"},
         Edition::ZR2025,
         Who::SignedIn},
    };
    return c_List;
}

/// The longest that a sweep may take, in real seconds, before it gives up and names the states that it did not come
/// to: a last resort against a hang, not a measure of speed, so it grows with the load of the machine (and with the
/// sanitizers, which slow every step) instead of cutting the list short. Checked between states, with the highest
/// load seen so far. It stays under the label's time-out in ctest, so that a sweep that runs out names what it
/// missed instead of being stopped without a word.
class Budget {
public:
    Budget() : m_Start(std::chrono::steady_clock::now()) {}

    bool IsSpent() {
        double load = 0.0;
        if (getloadavg(&load, 1) == 1) {
            m_Load = std::max(m_Load, load);
        }
        const double cores = std::max(1U, std::thread::hardware_concurrency());
        const double seconds = std::min(c_Ceiling, c_Seconds * c_Slowdown * std::max(1.0, m_Load / cores));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Start).count() > seconds;
    }

    std::string Describe() const { return fmt::format("the budget ran out at a load of {:.1f}", m_Load); }

private:
    static constexpr double c_Seconds = 300.0;
    /// Two minutes short of the 30 that ctest gives the label's tests.
    static constexpr double c_Ceiling = 28 * 60.0;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    static constexpr double c_Slowdown = 4.0;
#else
    static constexpr double c_Slowdown = 1.0;
#endif
    std::chrono::steady_clock::time_point m_Start;
    double m_Load = 0.0;
};

/// What both sweeps of the real app from Home share: starting it as the player meets it, telling its states apart and
/// by their list, and going the taps of a route.
class AppSweep : public Testing::SweepFixture {
protected:
    virtual Engine::Edition TheEdition() const = 0;
    virtual Player ThePlayer() const = 0;

    void SetUp() override {
        // Not every song of the lists is shipped.
        AllowErrors("[ReadSongs]");
        Engine::Host::SetResolution({540, 1170});
        Engine::Desktop::SetOpener([](const std::string&) { return true; });
        if (ThePlayer() == Player::SignedIn) {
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
        StartApp(TheEdition(), "QvSplashScreen");
    }

    /// Waits until the app has signed in and Home has come.
    void ReachHome() {
        if (ThePlayer() == Player::SignedIn) {
            ASSERT_TRUE(WaitUntilReal([this] { return GameManagerApp::IsOnlineMode(Edition()); }, 20.0));
        }
        (void)WaitUntilReal([this] { return TopScreen() == EAppState::Home; }, 20.0);
        Settle();
    }

    /// The states of the list that this edition and this player meet.
    std::vector<const Listed*> Applicable() const {
        std::vector<const Listed*> listed;
        for (const Listed& each : TheList()) {
            const bool isForThePlayer =
                each.For == Who::Everyone || (each.For == Who::New) == (ThePlayer() == Player::New);
            if ((!each.Only || *each.Only == TheEdition()) && isForThePlayer) {
                listed.push_back(&each);
            }
        }
        return listed;
    }

    /// The state of the list that shows now, or none.
    const Listed* Recognise() {
        for (const Listed* each : Applicable()) {
            if (TopScreen() == each->Screen && (each->Shows.empty() || IsShown(each->Shows))) {
                return each;
            }
        }
        return nullptr;
    }

    /// The top screen, the layers over it that a person sees, and the parts of each that show, three levels down:
    /// deep enough to tell the pages of a screen apart, and not so deep that the items of a list count.
    std::string PlaceKey() {
        std::string key = TopScreen() ? Screens().TopState()->Name() : "no screen";
        key = key.substr(0, key.find(" - "));
        Engine::Canvases::ForceUpdate();
        for (const Engine::Ref<Engine::GameObject>& canvas : Testing::QueryObjects("CoreSystems/Canvas")) {
            for (const Engine::Transform* layer : canvas->GetTransform()->Children()) {
                if (!IsFrame(*layer->GetGameObject())) {
                    AddShownParts(*layer, 0, key);
                }
            }
            break;
        }
        return key;
    }

    /// What stays over every screen: the bottom bar.
    static bool IsFrame(const Engine::GameObject& object) {
        return object.Name() == "BottomMenu" || object.Name() == "ZR2024_BottomMenu";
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

    /// Goes the route's steps after the first `done`; nothing when it could, else where it stopped and why.
    std::optional<std::string> Go(const std::vector<std::string>& route, std::size_t done = 0) {
        for (std::size_t step = done; step < route.size(); ++step) {
            const std::string& control = route[step];
            if (control == c_WaitForTheSearch) {
                if (!WaitUntil([this] { return TopScreen() != EAppState::LitenetAutoConnection; }, 20.0)) {
                    return "the search for the console did not give up";
                }
            } else if (control == c_AnItemWithColours) {
                if (const std::optional<std::string> missing = PutOnAnItemWithColours()) {
                    return missing;
                }
            } else if (control.starts_with(c_IfShown)) {
                if (CanTap(control.substr(c_IfShown.size()))) {
                    Tap(control.substr(c_IfShown.size()));
                }
            } else {
                // A tap scrolls a list to what lies further down, as a finger would, or says why it cannot.
                try {
                    Tap(control);
                } catch (const std::exception& error) {
                    return "the route stopped at " + control + ": " + error.what();
                }
            }
            Settle();
        }
        return std::nullopt;
    }

    /// Taps the first item of the 2025 editor's list that has colours, is not locked and is not worn yet, once the
    /// list has loaded; nothing when it could, else why not.
    std::optional<std::string> PutOnAnItemWithColours() {
        const Engine::Ref<Quorvel::AssetsContainer> grid = Get<Quorvel::AssetsContainer>("Assets/Grid");
        if (!grid) {
            return "no list of items showed";
        }
        const auto isLoaded = [&] {
            return std::ranges::all_of(grid->Setters, [](const auto& setter) { return setter->IsLoaded(); });
        };
        if (!WaitUntil(isLoaded, 5.0)) {
            return "the list of items did not load";
        }
        const auto item = std::ranges::find_if(grid->Setters, [](const auto& setter) {
            return !setter->IsEquipped() && !setter->IsLocked() && setter->HasColors() && setter->text;
        });
        if (item == grid->Setters.end()) {
            return "no item of the list has colours";
        }
        Tap("text:" + (*item)->text->GetText());
        return std::nullopt;
    }

    /// Goes the route from Home.
    std::optional<std::string> Follow(const std::vector<std::string>& route) {
        if (!GoHome()) {
            return "Home did not come";
        }
        return Go(route);
    }

    static std::string Described(const std::vector<std::string>& route) {
        std::string described = "Home";
        for (const std::string& control : route) {
            described += " > " + control.substr(control.rfind('/') + 1);
        }
        return described;
    }

    std::string PlayerName() const { return ThePlayer() == Player::SignedIn ? "SignedIn" : "New"; }

    Testing::StandIns standIns;
    SystemLanguage m_Language = SystemLanguage::English;
};

/// Each state of the list, reached by its route and reviewed in a language: a picture and a review, and a failure
/// that names each state that did not come.
class ListedStates : public AppSweep, public testing::WithParamInterface<std::tuple<Edition, Player, SystemLanguage>> {
protected:
    Engine::Edition TheEdition() const override { return std::get<Engine::Edition>(GetParam()); }
    Player ThePlayer() const override { return std::get<Player>(GetParam()); }
    SystemLanguage Language() const { return std::get<SystemLanguage>(GetParam()); }

    /// Reviews the state that shows when it is the one listed, else names what came instead.
    void ReviewIfThere(const Listed& listed, const std::optional<std::string>& stopped) {
        const Listed* shown = Recognise();
        const std::string key = PlaceKey();
        if (shown != &listed) {
            ADD_FAILURE() << Testing::LanguageName(Language()) << ": " << listed.Name << " (" << Described(listed.Route)
                          << ") did not come" << (stopped ? ", as " + *stopped : std::string()) << "; there was "
                          << (shown ? shown->Name : "a state that the list lacks") << ", " << key;
            return;
        }
        const std::filesystem::path picture = Testing::SweepFolder(TheEdition(), PlayerName(), Language()) /
                                              Testing::PictureName(m_Reviewed.size(), listed.Name);
        const std::string faults = Faults(picture, key, Language(), c_KnownFaults);
        EXPECT_TRUE(faults.empty()) << Testing::LanguageName(Language()) << ", " << listed.Name << " ("
                                    << Described(listed.Route) << "), " << picture.string() << faults;
        m_Reviewed.push_back(&listed);
    }

    std::vector<const Listed*> m_Reviewed;
};

TEST_P(ListedStates, ReadWell) {
    Budget budget;
    // A first start: the splash screen while it signs in, and the offers that come over Home at the first one.
    Launch(Language());
    Settle();
    const std::vector<const Listed*> listed = Applicable();
    auto next = listed.begin();
    for (; next != listed.end() && (*next)->AtStart; ++next) {
        if ((*next)->Screen != EAppState::SplashScreen && TopScreen() != EAppState::Home) {
            ReachHome();
        }
        ReviewIfThere(**next, std::nullopt);
        if (CanTap("CancelButton")) {
            Tap("CancelButton");
            Settle();
        }
    }
    ReachHome();
    // A route that goes on from the one before goes on from where that one left the app.
    const std::vector<std::string>* last = nullptr;
    for (; next != listed.end() && !budget.IsSpent(); ++next) {
        const std::vector<std::string>& route = (*next)->Route;
        const bool goesOn = last != nullptr && last->size() < route.size() &&
                            std::equal(last->begin(), last->end(), route.begin()) && Recognise() == *(next - 1);
        ReviewIfThere(**next, goesOn ? Go(route, last->size()) : Follow(route));
        last = &route;
    }
    for (; next != listed.end(); ++next) {
        ADD_FAILURE() << Testing::LanguageName(Language()) << ": " << (*next)->Name
                      << " was not reviewed: " << budget.Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ListedStates,
                         testing::Combine(testing::Values(Edition::ZR2025, Edition::ZR2024),
                                          testing::Values(Player::New, Player::SignedIn),
                                          testing::ValuesIn(Testing::SweepLanguages())),
                         [](const testing::TestParamInfo<std::tuple<Edition, Player, SystemLanguage>>& info) {
                             const bool is2025 = std::get<Edition>(info.param) == Edition::ZR2025;
                             const bool isNew = std::get<Player>(info.param) == Player::New;
                             return std::string(is2025 ? "In2025" : "In2024") + (isNew ? "ForANewPlayer" : "SignedIn") +
                                    Testing::LanguageName(std::get<SystemLanguage>(info.param));
                         });

/// A state that the taps came to, and the taps from Home.
struct Place {
    std::string Key;
    std::vector<std::string> Route;
};

/// Taps every control that a finger reaches from Home, breadth first and up to five taps deep, and fails on each
/// state that the list lacks, so that the list holds every state that a person reaches. The bottom bar is tapped on
/// Home only: it leads to the same tabs from every screen.
class TappedStates : public AppSweep, public testing::WithParamInterface<std::tuple<Edition, Player>> {
protected:
    Engine::Edition TheEdition() const override { return std::get<Engine::Edition>(GetParam()); }
    Player ThePlayer() const override { return std::get<Player>(GetParam()); }

    /// The controls that a finger reaches here, by their paths, but those that the sweep leaves alone.
    std::vector<std::string> Controls(bool withTheFrame) {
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
            const bool isInTheFrame = path.find("BottomMenu/") != std::string::npos;
            if (!isLeftAlone && (withTheFrame || !isInTheFrame) &&
                std::ranges::find(controls, path) == controls.end()) {
                controls.push_back(path);
            }
        }
        return controls;
    }

    /// Notes a state that the taps came to, once, and fails when the list lacks it.
    void Discover(std::vector<Place>& places, std::set<std::string>& seen, std::vector<std::string> route) {
        const std::string key = PlaceKey();
        if (!seen.insert(key).second) {
            return;
        }
        const Listed* listed = Recognise();
        EXPECT_NE(listed, nullptr) << "The list lacks a state that taps reach: " << key << " (" << Described(route)
                                   << ")";
        Engine::Log::Info("Sweep found " + (listed ? listed->Name : "a state that the list lacks") + ": " + key);
        places.push_back({key, std::move(route)});
        // The offer that a screen makes once a start hides the screen, which comes only after it: its cancel, which
        // the route taps when the offer shows, leads on.
        if (!places.back().Route.empty() && IsShown("KAVRINPromotionPopup") && CanTap("CancelButton")) {
            Tap("CancelButton");
            Settle();
            std::vector<std::string> onward = places.back().Route;
            onward.push_back(c_IfShown + "CancelButton");
            Discover(places, seen, std::move(onward));
        }
        // The search for the console gives up by itself, and leads on.
        if (TopScreen() == EAppState::LitenetAutoConnection &&
            WaitUntil([this] { return TopScreen() != EAppState::LitenetAutoConnection; }, 20.0)) {
            Settle();
            std::vector<std::string> onward = places.back().Route;
            onward.push_back(c_WaitForTheSearch);
            Discover(places, seen, std::move(onward));
        }
    }

    /// The taps of a route, without the waits.
    static std::size_t Taps(const std::vector<std::string>& route) {
        return static_cast<std::size_t>(
            std::ranges::count_if(route, [](const std::string& step) { return step != c_WaitForTheSearch; }));
    }
};

TEST_P(TappedStates, AreAllListed) {
    Budget budget;
    Launch(SystemLanguage::English);
    std::vector<Place> places;
    std::set<std::string> seen;
    // A start shows the splash screen while it signs in; the first one then offers the online services over Home.
    Settle();
    Discover(places, seen, {});
    ReachHome();
    Discover(places, seen, {});
    (void)GoHome();
    Discover(places, seen, {});
    std::size_t next = 0;
    for (; next < places.size() && !budget.IsSpent(); ++next) {
        const Place from = places[next];
        // The states of the start (the splash screen, the first offer) do not come again.
        if (Taps(from.Route) >= c_Depth || Follow(from.Route) || PlaceKey() != from.Key) {
            continue;
        }
        // Each control is tapped on the state as its route leaves it: a tap that changed what the state shows
        // (a digit typed) would else lead the next one's tap somewhere that its route does not.
        bool isAsLeft = true;
        for (const std::string& control : Controls(from.Route.empty())) {
            if ((!isAsLeft || PlaceKey() != from.Key) && Follow(from.Route)) {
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
            Discover(places, seen, route);
            isAsLeft = PlaceKey() == from.Key && Labels() == shown;
            if (PlaceKey() != from.Key) {
                PressKey(Engine::KeyCode::Escape);
                Settle();
            }
        }
    }
    for (; next < places.size(); ++next) {
        ADD_FAILURE() << "The controls of " << places[next].Key << " (" << Described(places[next].Route)
                      << ") were not tapped: " << budget.Describe();
    }
    RecordProperty("states", static_cast<int>(places.size()));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, TappedStates,
                         testing::Combine(testing::Values(Edition::ZR2025, Edition::ZR2024),
                                          testing::Values(Player::New, Player::SignedIn)),
                         [](const testing::TestParamInfo<std::tuple<Edition, Player>>& info) {
                             const bool is2025 = std::get<Edition>(info.param) == Edition::ZR2025;
                             const bool isNew = std::get<Player>(info.param) == Player::New;
                             return std::string(is2025 ? "In2025" : "In2024") + (isNew ? "ForANewPlayer" : "SignedIn");
                         });

}  // namespace
}  // namespace QBGame
