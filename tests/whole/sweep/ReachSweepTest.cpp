#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "app/edition/GameManagerApp.h"
#include "app/game/GameAppState.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/customization/parts/ColorsContainer.h"
#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/CustomizationSetter.h"
#include "engine/core/device/Device.h"
#include "engine/core/log/Log.h"
#include "engine/core/storage/Settings.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Host.h"
#include "engine/ui/graphics/Text.h"
#include "framework/fsm/FSM.h"
#include "framework/fsm/FSMState.h"
#include "link/screens/CodeScreenState.h"
#include "link/screens/MicrophoneScreenState.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/standins/StandIns.h"
#include "tests/whole/sweep/SweepFixture.h"

namespace QBGame {
namespace {

using Engine::Edition;
using Engine::SystemLanguage;
using CodeDisplay = CodeScreenState::EDisplayMode;
using MicrophoneDisplay = MicrophoneScreenState::EMicroDisplayMode;

/// Faults that other work in progress mends: the sweep logs them and lets them pass.
const std::vector<Testing::KnownFault> c_UnreachedKnownFaults = {};

/// The states that the steps below review, and the edition that has each where only one has it: the sweep fails
/// naming each that it did not come to, after a step that stopped early too.
const std::vector<std::pair<std::string, std::optional<Edition>>> c_Reviewed = {
    {"Edition chooser", std::nullopt},
    {"Pairing tutorial page 2", std::nullopt},
    {"Pairing tutorial page 3", std::nullopt},
    {"Code screen with two digits", std::nullopt},
    {"Code screen waiting", std::nullopt},
    {"Code screen with a wrong code", std::nullopt},
    {"Code screen with the service down", std::nullopt},
    {"Microphone playing", std::nullopt},
    {"Microphone unassigned", std::nullopt},
    {"Microphone unavailable", std::nullopt},
    {"Microphone disconnected, reconnecting", std::nullopt},
    {"Microphone disconnected, reconnection failed", std::nullopt},
    {"Microphone Home question", std::nullopt},
    {"Time-out pop-up", std::nullopt},
    {"Account tutorial page 2", std::nullopt},
    {"Account tutorial page 3", std::nullopt},
    {"Account code screen waiting", std::nullopt},
    {"Account question, another phone", std::nullopt},
    {"Account question, another account", std::nullopt},
    {"Account linked", std::nullopt},
    {"Log-out question", std::nullopt},
    {"Log-out refused", std::nullopt},
    {"Avatar editor colours", std::nullopt},
    {"Avatar editor save question", Edition::ZR2025},
    {"Avatar save refused", std::nullopt},
};

/// The states that the tapping sweep does not come to, because they wait for the console, for what the online
/// services answer or for a page further on: the edition chooser, the tutorials' later pages, the code screen's
/// displays and the console's questions, the microphone screen's displays, the error pop-ups, and the avatar
/// editors' colours and refused saves. Each is reached by the steps that a person takes, with the stand-ins playing
/// what the world outside does, and reviewed in the edition and the language of the test's parameters.
class ReachSweep : public Testing::SweepFixture,
                   public testing::WithParamInterface<std::tuple<Edition, SystemLanguage>> {
protected:
    void SetUp() override {
        // Not every song of the lists is shipped.
        AllowErrors("[ReadSongs]");
        // No account knows the new phone until the console links it, and each start tries to sign in with it.
        AllowErrors("User not found");
        // The pairing service that is down, and the one whose process the console's loss takes along.
        AllowErrors("503 Service Unavailable");
        for (const char* cut : Testing::StandIns::c_CutOffErrors) {
            AllowErrors(cut);
        }
        PrepareTheDevice();
        const auto voice = Testing::Signals::Sine(440, 0.1f, 48000);
        m_Microphone.emplace("audio.microphone",
                             Testing::Signals::WriteSound(TempFolder() / "voice.wav", voice, 48000, 1).string());
    }

    /// The phone of the test's language; a restart of the process makes it anew.
    void PrepareTheDevice() {
        Engine::Host::SetResolution({540, 1170});
        Engine::Desktop::SetOpener([](const std::string&) { return true; });
        Engine::Device::Profile().Language = Language();
    }

    Engine::Edition TheEdition() const { return std::get<Engine::Edition>(GetParam()); }
    SystemLanguage Language() const { return std::get<SystemLanguage>(GetParam()); }

    /// Reviews the screen as it is now, under the name of the state, and numbers its picture.
    void Look(const std::string& state) {
        const bool isListed = std::ranges::any_of(c_Reviewed, [&](const auto& each) { return each.first == state; });
        EXPECT_TRUE(isListed) << state << " is missing from the list of the states that the sweep reviews";
        m_Reviewed.insert(state);
        const std::filesystem::path picture =
            Testing::SweepFolder(TheEdition(), "Reached", Language()) / Testing::PictureName(m_Looked++, state);
        const std::string faults = Faults(picture, state, Language(), c_UnreachedKnownFaults);
        EXPECT_TRUE(faults.empty()) << Testing::LanguageName(Language()) << ", " << state << ", " << picture.string()
                                    << faults;
    }

    /// Settles and reviews; a state that did not come is a failure of its own, and its picture is taken anyway.
    void LookAt(const std::string& state, bool came) {
        EXPECT_TRUE(came) << state << " did not come";
        Settle();
        Look(state);
    }

    /// Steps at the real clock's pace until the condition holds, for what crosses a socket.
    bool Within(double seconds, const std::function<bool()>& condition) {
        return WaitUntilReal(condition, seconds, 1.0);
    }

    /// The top state of the screen machine, whichever kind of key it has (the game's screens have their own).
    const ZADidaz::AdvancedFSM::FSMState* TopState() const {
        const ZADidaz::AdvancedFSM::FSM* machine = GameAppState::ActiveSubFsm(Edition());
        return machine != nullptr ? machine->TopState() : nullptr;
    }
    template <typename State>
    const State* Top() const {
        return dynamic_cast<const State*>(TopState());
    }
    /// For a failure's message.
    std::string TopName() const {
        return TopState() != nullptr ? "the top screen is " + TopState()->Name() : "there is no screen";
    }
    bool CodeShows(CodeDisplay display) const {
        const auto* screen = Top<CodeScreenState>();
        return screen != nullptr && screen->DisplayMode() == display;
    }
    bool MicrophoneShows(MicrophoneDisplay display) const {
        const auto* screen = Top<MicrophoneScreenState>();
        return screen != nullptr && screen->DisplayMode() == display;
    }

    /// Waits for Home after a start, past the promotion that 2025 shows at the first one.
    void ReachHome() {
        ASSERT_TRUE(Within(20.0, [this] { return TopScreen() == EAppState::Home; }));
        Settle();
        if (IsShown("PopUpText") && CanTap("CancelButton")) {
            Tap("CancelButton");
            Settle();
        }
    }

    /// Leafs through a tutorial's pages after the first, reviewing each, and closes it.
    void LeafThrough(const std::string& tutorial) {
        Settle();
        for (int page = 2; CanTap("NextPageButton") && page < 10; ++page) {
            Tap("NextPageButton");
            Settle();
            Look(tutorial + " page " + std::to_string(page));
        }
        Tap("CloseButton");
    }

    void Type(const std::string& digits) {
        for (const char digit : digits) {
            Tap(std::string(1, digit));
        }
    }

    /// The chooser at a first start, Home, the pairing tutorial and the code screen's displays, up to the
    /// microphone screen.
    void PairWithAWrongCodeFirst() {
        ASSERT_TRUE(ShowStart("QvSplashScreen"));
        // The black screen of the start fades out first.
        Wait(1.0);
        LookAt("Edition chooser", IsShown("ZR2025Button"));
        ChooseEdition(TheEdition());
        ReachHome();

        Tap("StartSingButton");
        ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial, 8.0));
        LeafThrough("Pairing tutorial");
        ASSERT_TRUE(WaitForScreen(EAppState::LiteNetPairing));
        Settle();

        const std::string code = standIns.PairingCode();
        const std::string wrong = code == "1111" ? "2222" : "1111";
        Type(wrong.substr(0, 2));
        LookAt("Code screen with two digits", CodeShows(CodeDisplay::Code));
        // The pairing service takes its time over the wrong code, and then refuses it.
        standIns.Command("delay companionconnect 3000");
        Type(wrong.substr(2));
        LookAt("Code screen waiting", Within(2.0, [this] { return CodeShows(CodeDisplay::Waiting); }));
        LookAt("Code screen with a wrong code", Within(10.0, [this] { return CodeShows(CodeDisplay::Error); }));
        standIns.Command("heal");
        Tap("RetryButton");
        ASSERT_TRUE(Within(5.0, [this] { return CodeShows(CodeDisplay::Code); }));
        Settle();

        standIns.Command("fail companionconnect 503");
        Type(code);
        LookAt("Code screen with the service down", Within(10.0, [this] { return CodeShows(CodeDisplay::Error); }));
        Tap("RetryButton");
        ASSERT_TRUE(Within(5.0, [this] { return CodeShows(CodeDisplay::Code); }));
        Settle();
        Type(code);
        ASSERT_TRUE(Within(15.0, [this] { return Top<MicrophoneScreenState>() != nullptr; })) << TopName();
    }

    /// The microphone screen's displays as the console assigns the phone and switches its microphone, then loses
    /// it and fails to find it again; Retry once it is back, and the question of the Home button.
    void SingThenLoseTheConsole() {
        // The console gives the phone a player once its first sound arrives.
        LookAt("Microphone playing", Within(10.0, [this] { return MicrophoneShows(MicrophoneDisplay::Playing); }));
        standIns.Command("console unassign");
        LookAt("Microphone unassigned", Within(5.0, [this] { return MicrophoneShows(MicrophoneDisplay::Unassigned); }));
        standIns.Command("console mic-off");
        LookAt("Microphone unavailable",
               Within(5.0, [this] { return MicrophoneShows(MicrophoneDisplay::Unavailable); }));
        standIns.Command("console mic-on");
        standIns.Command("console assign P1");
        ASSERT_TRUE(Within(5.0, [this] { return MicrophoneShows(MicrophoneDisplay::Playing); }));

        standIns.Kill();
        LookAt("Microphone disconnected, reconnecting",
               Within(15.0, [this] { return TopScreen() == EAppState::LitenetAutoConnection; }));
        // The reconnection gives up once the link's time-out has passed, and says so.
        LookAt("Microphone disconnected, reconnection failed", Within(30.0, [this] {
                   return MicrophoneShows(MicrophoneDisplay::Disconnected) && CanTap("RetryButton");
               }));
        standIns.Restart();
        Tap("RetryButton");
        ASSERT_TRUE(Within(15.0, [this] {
            const auto* screen = Top<MicrophoneScreenState>();
            return screen != nullptr && screen->IsConnected();
        }));
        Settle();
        Tap("HomeButton");
        LookAt("Microphone Home question", Within(3.0, [this] { return IsShown("ValidateButton"); }));
        Tap("ValidateButton");
        ASSERT_TRUE(Within(5.0, [this] { return TopScreen() == EAppState::Home; }));
        Settle();
    }

    /// A console that is switched off while the phone has a pairing: with a link that waits long for a silent
    /// console, the automatic connection runs out of time first and says so in a pop-up.
    void MeetTheTimeOut() {
        Restart();
        PrepareTheDevice();
        const Engine::SettingOverride patient("link.timeout_ms", "60000");
        standIns.Command("console stop");
        StartApp(TheEdition(), "QvSplashScreen");
        ReachHome();
        Tap("StartSingButton");
        ASSERT_TRUE(WaitForScreen(EAppState::LitenetAutoConnection, 5.0));
        // The time-out counts the frames' time, which the test steps.
        LookAt("Time-out pop-up", WaitUntil([this] { return IsShown("PopUpText"); }, 15.0));
        // A warning is no question: its buttons say what they do.
        EXPECT_EQ(Label("ValidateButton/Label"), LocalizationWrapper::GetLocalizedText("PopUp/Retry"));
        EXPECT_EQ(Label("CancelButton/Label"), LocalizationWrapper::GetLocalizedText("PopUp/Close"));
        Tap("CancelButton");
        ASSERT_TRUE(Within(5.0, [this] { return TopScreen() == EAppState::Home; }));
        Settle();
        standIns.Command("console start");
    }

    /// Links the phone to the console's account from Home, through its tutorial and the code, past the two questions
    /// that the console asks: whether to replace the account's other phone, and whether to leave another account.
    void LinkTheAccount() {
        // The console holds back its own answer, so that it can ask its two questions first. It must before the
        // account screen opens: the link that the time-out left trying may come up under the keypad, and the screen
        // then sends the phone's identity before any code.
        standIns.Command("console auto off");
        const std::size_t asked = LinkRequests().size();
        Tap("LinkAccountButton");
        ASSERT_TRUE(WaitForScreen(EAppState::PlayfabSyncTutorial, 8.0));
        LeafThrough("Account tutorial");
        ASSERT_TRUE(WaitForScreen(EAppState::PlayfabSynchronization, 5.0));
        Settle();

        Type(standIns.PairingCode());
        LookAt("Account code screen waiting", Within(2.0, [this] { return CodeShows(CodeDisplay::Waiting); }));
        // A request shows that the link is up: the questions go to a phone that hears them.
        ASSERT_TRUE(Within(30.0, [&] { return LinkRequests().size() > asked; })) << TopName();
        standIns.Command("console ask-override \"Kitchen tablet\"");
        LookAt("Account question, another phone",
               Within(30.0, [this] { return CodeShows(CodeDisplay::ShouldOverrideDevice); }));
        Tap("OverrideButton");
        ASSERT_TRUE(Within(30.0, [&] {
            const std::vector<std::string> requests = LinkRequests();
            return !requests.empty() && requests.back() == "@";
        }));
        standIns.Command("console ask-update \"Mira Vantoli\"");
        LookAt("Account question, another account",
               Within(30.0, [this] { return CodeShows(CodeDisplay::ShouldUpdateAccount); }));
        // The console answers the last one by itself, and links the phone.
        standIns.Command("console auto on");
        Tap("UpdateAccountButton");
        LookAt("Account linked", Within(30.0, [this] { return CodeShows(CodeDisplay::Success); }));
        Tap("BackButton");
        ASSERT_TRUE(Within(5.0, [this] { return TopScreen() == EAppState::Home; }));
        ASSERT_TRUE(Within(15.0, [this] { return GameManagerApp::IsOnlineMode(TheEdition()); }));
        Settle();
    }

    /// The kinds of the link requests that the console received, in order: '<' at first, '@' to replace another
    /// phone, 'B' to leave another account.
    std::vector<std::string> LinkRequests() const {
        std::vector<std::string> kinds;
        for (const Testing::StandIns::Entry& entry : standIns.Received("console.device")) {
            kinds.push_back(entry.at("type"));
        }
        return kinds;
    }

    /// A log-out that the backend refuses, as one that is down does.
    void FailToLogOut() {
        AllowErrors("[PlayfabWrapper].HandleCommonError");
        Tap("HomeMenuButton");
        Settle();
        Tap("SettingsButton");
        ASSERT_TRUE(WaitForScreen(EAppState::SettingsScreen, 5.0));
        Settle();
        // The online-services promotion that 2025 shows once.
        if (IsShown("PopUpText") && CanTap("CancelButton")) {
            Tap("CancelButton");
            Settle();
        }
        standIns.Command("fail Unlink 503");
        Tap("LogoutButton");
        LookAt("Log-out question", Within(3.0, [this] { return IsShown("ValidateButton"); }));
        Tap("ValidateButton");
        // The question closes first; the refusal's message comes after the backend's answer.
        const std::string refused = LocalizationWrapper::GetLocalizedText("LogoutFailureMessage");
        LookAt("Log-out refused", Within(10.0, [&] { return IsShown("PopUpText") && Label("PopUpText") == refused; }));
    }

    /// Closes a pop-up by its close or cancel button, or by its only one.
    void ClosePopUp() {
        for (const char* button : {"CloseButton", "CancelButton", "ValidateButton"}) {
            if (CanTap(button)) {
                Tap(button);
                Settle();
                return;
            }
        }
    }

    /// Leaves what the step before left open, and opens the edition's avatar tab from Home.
    void OpenTheAvatarTab(EAppState tab) {
        ClosePopUp();
        PressKey(Engine::KeyCode::Escape);
        ASSERT_TRUE(Within(5.0, [this] { return TopScreen() == EAppState::Home; })) << TopName();
        Settle();
        ASSERT_NO_FATAL_FAILURE(TapThrough("BM_AvatarButton", tab));
    }

    /// Taps a control and waits for the screen that it opens to settle.
    void TapThrough(const std::string& control, EAppState screen) {
        Tap(control);
        ASSERT_TRUE(WaitForScreen(screen, 5.0)) << TopName();
        Settle();
    }

    /// Taps controls of one screen in turn, each once the tap before has settled.
    void TapInTurn(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            Tap(control);
            Settle();
        }
    }

    /// The 2024 avatar editor of the main profile's look, its colours page, and a save that the backend refuses.
    void ColourTheLook() {
        if (TheEdition() != Edition::ZR2024) {
            return;
        }
        ASSERT_NO_FATAL_FAILURE(OpenTheAvatarTab(EAppState::AvatarCustomizationProfiles));
        ASSERT_NO_FATAL_FAILURE(TapThrough("MainProfile", EAppState::AvatarCustomizationLooks));
        ASSERT_NO_FATAL_FAILURE(TapThrough("Look0/EditButton", EAppState::AvatarCustomization));
        TapInTurn({"CategoryButtonPilosity", "SubCategoryButtonHairs"});
        Tap("Colours");
        LookAt("Avatar editor colours", Within(3.0, [this] { return IsShown("Pages/Colors"); }));

        // Back on the categories page, the save that the backend refuses.
        for (const char* back : {"Colors/Return", "Assets/Return", "SubCategories/Return"}) {
            if (CanTap(back)) {
                Tap(back);
                Settle();
            }
        }
        standIns.Command("fail UpdateUserData 503");
        // The error pop-up logs what it shows.
        const std::string refused = LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed");
        AllowErrors(refused);
        Tap("SaveButton");
        LookAt("Avatar save refused",
               Within(10.0, [&] { return IsShown("PopUpText") && Label("PopUpText").starts_with(refused + "\n"); }));
    }

    /// The 2025 editor of a new look, its colours page, and a save that the backend refuses.
    void ColourANewLook() {
        if (TheEdition() != Edition::ZR2025) {
            return;
        }
        ASSERT_NO_FATAL_FAILURE(OpenTheAvatarTab(EAppState::AvatarCustomizationLooks));
        ASSERT_NO_FATAL_FAILURE(TapThrough("Create Avatar", EAppState::AvatarCustomization));
        TapInTurn({"CategoryButtonAccessories", "SubCategoryButtonHats"});
        // The colours belong to a worn hat, and the new look wears none yet.
        const Engine::Ref<Quorvel::AssetsContainer> grid = Get<Quorvel::AssetsContainer>("Assets/Grid");
        ASSERT_TRUE(grid);
        ASSERT_TRUE(WaitUntil(
            [&] { return std::ranges::all_of(grid->Setters, [](const auto& setter) { return setter->IsLoaded(); }); },
            5.0));
        const auto hat = std::ranges::find_if(grid->Setters, [](const auto& setter) {
            return !setter->IsEquipped() && !setter->IsLocked() && setter->HasColors() && setter->text;
        });
        ASSERT_NE(hat, grid->Setters.end());
        Tap("text:" + (*hat)->text->GetText());
        Settle();
        Tap("OpenColours");
        LookAt("Avatar editor colours", Within(3.0, [this] { return IsShown("ColorsAndChromas/ColorsToItems"); }));
        // A colour that the hat does not wear yet makes a change to keep; the row's buttons share one name.
        const Engine::Ref<Quorvel::ColorsContainer> row = Get<Quorvel::ColorsContainer>("ColorsAndChromas");
        ASSERT_TRUE(row);
        const auto other = std::find_if(row->Setters.begin(), row->Setters.end(), [](const auto& setter) {
            return !setter->IsEquipped() && !setter->IsChroma();
        });
        ASSERT_NE(other, row->Setters.end());
        (*other)->GetGameObject()->SetName("PickedColour");
        Tap("PickedColour");
        Settle();
        Tap("ColorsToItems");
        Settle();

        // Leaving asks whether to keep the change, and keeping it is what the backend refuses, which the error
        // pop-up tells over the looks.
        Tap("Header/Back");
        LookAt("Avatar editor save question", Within(3.0, [this] { return IsShown("PopUpText"); }));
        AllowErrors("UpdateUserData Error");
        const std::string refused = LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed");
        AllowErrors(refused);
        const int refusals = CountLogged("UpdateUserData Error");
        standIns.Command("fail UpdateUserData 503");
        Tap("ValidateButton");
        LookAt("Avatar save refused", Within(10.0, [&] {
                   return CountLogged("UpdateUserData Error") > refusals && IsShown("ErrorPopUp/PopUpText") &&
                          Label("PopUpText") == refused + "\n";
               }));
    }

    Testing::StandIns standIns;

private:
    std::optional<Engine::SettingOverride> m_Microphone;
    std::size_t m_Looked = 0;

protected:
    std::set<std::string> m_Reviewed;
};

TEST_P(ReachSweep, EveryStateBehindTheConsoleAndTheServicesReadsWell) {
    // Each step starts where the one before left the app.
    const std::vector<std::function<void()>> steps = {
        [this] { PairWithAWrongCodeFirst(); }, [this] { SingThenLoseTheConsole(); }, [this] { MeetTheTimeOut(); },
        [this] { LinkTheAccount(); },          [this] { FailToLogOut(); },           [this] { ColourTheLook(); },
        [this] { ColourANewLook(); },
    };
    for (const std::function<void()>& step : steps) {
        step();
        if (HasFatalFailure()) {
            break;
        }
    }
    for (const auto& [state, only] : c_Reviewed) {
        if ((!only || *only == TheEdition()) && !m_Reviewed.contains(state)) {
            ADD_FAILURE() << Testing::LanguageName(Language()) << ": " << state << " was not reviewed";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ReachSweep,
                         testing::Combine(testing::Values(Edition::ZR2025, Edition::ZR2024),
                                          testing::ValuesIn(Testing::SweepLanguages())),
                         [](const testing::TestParamInfo<std::tuple<Edition, SystemLanguage>>& info) {
                             const bool is2025 = std::get<Edition>(info.param) == Edition::ZR2025;
                             return std::string(is2025 ? "In2025" : "In2024") +
                                    Testing::LanguageName(std::get<SystemLanguage>(info.param));
                         });

}  // namespace
}  // namespace QBGame
