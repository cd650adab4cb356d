/*
 * Drives the Home screen through the running app: the promotion pop-up and its account steps, the
 * offline note, the greeting, the way back from tutorials and the developer's connection switch.
 * Most checks read what is shown or can be tapped, after a wait that lets screens and the bottom
 * bar finish moving. Where a test needs a profile, a save state or online mode, it sets these
 * directly, with no real sign-in. Layouts and start-up settings are replaced before StartApp, so
 * that the app starts with them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "app/edition/GameManagerApp.h"
#include "app/menus/BottomMenuUI.h"
#include "app/menus/HomeState.h"
#include "app/save/MainSave.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/scene/Finder.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "online/save/GameSaveManager.h"
#include "online/signin/PlayfabManager.h"
#include "tests/support/shell/ShellFixture.h"
#include "tools/driver/ObjectQuery.h"

namespace QBGame {
namespace {

class HomeTest : public Testing::ShellFixture {};

TEST_F(HomeTest, TheFirstHomeSlidesTheBarInAndOffersThePromotionOnceInTheLifeOfTheSettings) {
    StartApp();
    const Engine::Ref<BottomMenuUI> bar = BottomMenuUI::Instance(Edition());
    ASSERT_TRUE(bar);
    // The bar starts slid out and comes in during the wait below, so this check must come before
    // it.
    EXPECT_TRUE(bar->IsClosed());
    Wait(1.0);
    EXPECT_FALSE(bar->IsClosed());
    EXPECT_EQ(Label("PopUpText"), "Link an online account to keep your progress on every device.");

    // The pop-up covers the bar: a tap on a tab reaches the pop-up's scrim, not the tab.
    TapAt(PointOf("BM_StoreButton"));
    Wait(1.0);
    EXPECT_EQ(TopScreen(), EAppState::Home);

    Tap("CancelButton");
    Wait(0.5);
    EXPECT_FALSE(IsShown("PopUpText"));
    EXPECT_TRUE(MainSave::KAVRINPopupClosedHome());

    // The app quits and starts anew, so the answer given above must come from the stored settings
    // and not from memory.
    Engine::FrameLoop::SendQuit();
    Restart();
    StartApp();
    Wait(1.0);
    EXPECT_EQ(TopScreen(), EAppState::Home);
    EXPECT_FALSE(IsShown("PopUpText"));
}

TEST_F(HomeTest, ThePromotionLeadsToTheAccountStepsNumberedFromOne) {
    StartApp();
    Wait(1.0);
    // The first yes accepts the promotion and brings the explanation, the second one brings the
    // numbered steps.
    Tap("ValidateButton");
    Wait(1.0);
    EXPECT_EQ(Label("PopUpText"), "Create your free account on the console in three steps.");
    Tap("ValidateButton");
    Wait(1.0);
    EXPECT_EQ(Label("Content/Lead"), "Create your free account on the console in three steps.");
    EXPECT_EQ(Label("Content/Step1/Title"), "Step 1");
    EXPECT_EQ(Label("Content/Step2/Title"), "Step 2");
    EXPECT_EQ(Label("Content/Step3/Title"), "Step 3");
    EXPECT_TRUE(IsShown("Content/Step1/Title"));
    // The steps' pop-up has no yes: only its no closes it.
    EXPECT_FALSE(IsShown("ValidateButton"));
    Tap("CancelButton");
    Wait(1.0);
    EXPECT_FALSE(IsShown("PopUpText"));
}

// A step's number is its index among the children of Content. First has index 0 and Third has
// index 2. Untitled, at index 1, has no Title child to number and keeps its own text, but it still
// takes up its place, so Third reads "Step 2" and not "Step 1".
TEST_F(HomeTest, TheAccountStepsAreNumberedByTheirPlaceFromZeroAndAStepWithoutATitleKeepsItsNumber) {
    AddContent("ZR2025/UI/Common/PopUps/KAVRINTutorialScreen.yaml", R"(
extends: ZR2025/UI/Common/PopUps/YesNoPopUp
children:
  - name: Frame/Content
    index: 3
    VerticalLayoutGroup: {}
    ContentSizeFitter: {vertical: PreferredSize}
    children:
      - {name: First, children: [{name: Title, extends: Kit/Caption}]}
      - {name: Untitled, extends: Kit/Caption, with: {text: "No number"}}
      - {name: Third, children: [{name: Title, extends: Kit/Caption}]}
)");
    StartApp();
    Wait(1.0);
    Tap("ValidateButton");
    Wait(1.0);
    Tap("ValidateButton");
    Wait(1.0);
    EXPECT_EQ(Label("Content/First/Title"), "Step 0");
    EXPECT_EQ(Label("Content/Untitled"), "No number");
    EXPECT_EQ(Label("Content/Third/Title"), "Step 2");
}

TEST_F(HomeTest, TheOfflineNoteClosesForGoodAndTheDeveloperSwitchShowsTheOnlineLook) {
    StartApp(Engine::Edition::ZR2024);
    Wait(1.0);
    EXPECT_TRUE(IsShown("OfflineInfo"));
    EXPECT_TRUE(IsShown("LinkAccountButton"));
    EXPECT_FALSE(IsShown("BM_AvatarButton"));

    Tap("CloseNote");
    Wait(0.5);
    EXPECT_FALSE(IsShown("OfflineInfo"));
    // An empty spacer takes the note's place.
    EXPECT_FALSE(Testing::QueryObjects("BlankSpace").empty());

    // Home follows the mode within one frame: the link button gives way to the avatar and stats
    // tabs.
    GameManagerApp::SetIsOnlineMode(Edition(), true);
    Step(1);
    EXPECT_FALSE(IsShown("LinkAccountButton"));
    EXPECT_TRUE(IsShown("BM_AvatarButton"));
    EXPECT_TRUE(IsShown("BM_StatsButton"));
    // Going offline again would be the moment for the note to return, but once closed it stays
    // away.
    GameManagerApp::SetIsOnlineMode(Edition(), false);
    Step(1);
    EXPECT_FALSE(IsShown("OfflineInfo"));
}

TEST_F(HomeTest, In2024HomeAndTheSettingsGreetThePlayerByTheMainProfileAsRenamed) {
    StartApp(Engine::Edition::ZR2024);
    Wait(1.0);
    Quorvel::ZR2024::SaveGlobals& save = Quorvel::ZR2024::CurrentSave();
    // The display name differs from the profile's name on purpose: the label must read "Singer",
    // which shows that the greeting comes from the main profile.
    save.saveIdentity.displayName = "Mira Vantoli";
    save.saveSharedWritable.mainProfileData = Quorvel::ZR2024::ProfileSaveData(0, "Singer", true);
    // The profiles are loaded after the save is filled, so that the manager picks up the profile
    // written above.
    Quorvel::ZR2024::ProfileManager::Instance()->LoadProfiles();
    // The avatar tab tapped below is hidden while the app is offline.
    GameManagerApp::SetIsOnlineMode(Edition(), true);
    Step(1);
    EXPECT_EQ(Label("UserName"), "Singer");

    Tap("BM_AvatarButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
    Wait(0.5);
    Tap("MainProfile");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    Tap("EditName");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationRename));
    Wait(0.5);
    // Letters outside ASCII show that the name passes from the input field to both greetings
    // unchanged.
    Enter("ProfileNameText", "Zofia Żółć");
    Tap("ValidateButton");
    Wait(1.0);
    Tap("BM_HomeButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Home));
    Wait(1.0);
    EXPECT_EQ(Label("UserName"), "Zofia Żółć");

    Tap("HomeMenuButton");
    ASSERT_TRUE(WaitForScreen(EAppState::HomeMenuPopup));
    Wait(0.5);
    Tap("SettingsButton");
    ASSERT_TRUE(WaitForScreen(EAppState::SettingsScreen));
    Wait(0.5);
    EXPECT_EQ(Label("UserName"), "Zofia Żółć");
}

/// Home as a user finds it again after a tutorial that it opened: "Start singing" without a stored pairing opens
/// the pairing tutorial through the automatic connection, and "How to link my account" the account tutorial.
class HomeUncovered : public HomeTest, public testing::WithParamInterface<Engine::Edition> {
protected:
    // Checks the screen's own buttons and the bottom bar, since either could stay hidden or
    // blocked after a tutorial. A failed ASSERT leaves just this helper, and the calling test goes
    // on.
    void ExpectHomeWhole() {
        ASSERT_TRUE(WaitForScreen(EAppState::Home));
        Wait(1.0);
        EXPECT_TRUE(IsShown("StartSingButton"));
        EXPECT_TRUE(CanTap("StartSingButton"));
        EXPECT_TRUE(IsShown("LinkAccountButton"));
        EXPECT_TRUE(CanTap("BM_HomeButton"));
    }
};

// Takes both ways back: the header's button out of the pairing tutorial and the Escape key out of
// the account tutorial.
TEST_P(HomeUncovered, BackingOutOfATutorialThatHomeOpenedShowsHomeWhole) {
    StartApp(GetParam());
    Wait(1.0);
    if (IsShown("CancelButton")) {
        Tap("CancelButton");  // the 2025 promotion
        Wait(0.5);
    }
    Tap("StartSingButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial, 5));
    Wait(1.0);
    EXPECT_TRUE(CanTap("NextPageButton")) << "the bottom bar stays out of the tutorial's way";
    Tap("Header/Back");
    ExpectHomeWhole();

    Tap("LinkAccountButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PlayfabSyncTutorial, 5));
    Wait(1.0);
    PressKey(Engine::KeyCode::Escape);
    ExpectHomeWhole();
}

TEST_P(HomeUncovered, StartSingingAgainAsSoonAsHomeIsBackShowsHomeWholeAfterwards) {
    StartApp(GetParam());
    Wait(1.0);
    if (IsShown("CancelButton")) {
        Tap("CancelButton");  // the 2025 promotion
        Wait(0.5);
    }
    Tap("StartSingButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial, 5));
    Wait(1.0);
    Tap("Header/Back");
    // Back on Home, "Start singing" is tapped the moment it can be, while the bar still waits to slide in.
    ASSERT_TRUE(WaitForScreen(EAppState::Home));
    // Polls for the first frame in which the button takes taps. A fixed wait, as in the other
    // tests, could let the bar slide in and miss the moment that this test is about.
    ASSERT_TRUE(WaitUntil([this] { return CanTap("StartSingButton"); }, 2.0));
    ASSERT_TRUE(BottomMenuUI::Instance(Edition())->IsClosed() && IsShown("BM_HomeButton"))
        << "the bar stands in place for its slide and still counts as slid out";
    Tap("StartSingButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial, 5));
    Wait(1.0);
    // The bar counted as slid out when the tutorial was opened, yet it stood in view. It must be
    // gone all the same, and come back with Home.
    EXPECT_FALSE(IsShown("BM_HomeButton")) << "the bottom bar stays out of the tutorial's way";
    Tap("Header/Back");
    ExpectHomeWhole();
}

// Without a naming function GoogleTest numbers the variants, so /0 is the 2025 edition and /1 the
// 2024 one.
INSTANTIATE_TEST_SUITE_P(Editions, HomeUncovered, testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024));

/// The developer switch of a debug build, worked as its toggle reports a change.
class HomeSwitch : public HomeTest {
protected:
    // Hands the change straight to the screen's handler, so it needs no toggle that can be tapped.
    // The last test taps the real one. The handler must report the toggle as its own, and two
    // frames let the labels follow.
    void Switch(bool isOn) {
        auto* home = dynamic_cast<HomeState*>(Screens().GetState(AppKey(EAppState::Home, Edition())));
        ASSERT_NE(home, nullptr);
        const Engine::Ref<Engine::Toggle> toggle = ZADidaz::Finder::FindComponent<Engine::Toggle>(
            Engine::GameObject::Find("TopBar").Get(), "ConnectionToggle");
        ASSERT_TRUE(toggle);
        EXPECT_TRUE(home->OnUIToggle(*toggle, isOn));
        Step(2);
    }
};

// Goes through three changes. On without a loaded save brings in the sample save and goes online,
// but leaves the backend blocked. Off blocks it too. On again over a save that counts as loaded is
// the one case that lifts the block.
TEST_F(HomeSwitch, OfflineWithoutASaveItShowsTheSampleSaveAndKeepsTheBackendBlocked) {
    StartApp();
    Wait(1.0);
    Quorvel::GameSaveManager::SetState(Edition(), Quorvel::SaveState::NotLoaded);
    ASSERT_FALSE(GameManagerApp::IsOnlineMode(Edition()));

    Switch(true);
    EXPECT_TRUE(Logged("QB_OnUIToggle : is not connected to playfab"));
    EXPECT_EQ(Quorvel::GameSaveManager::State(Edition()), Quorvel::SaveState::Loaded);
    EXPECT_EQ(Quorvel::CurrentSave().saveOnlineIdentity.displayName, "Sample Singer");
    EXPECT_EQ(Label("UserName"), "Sample Singer");
    EXPECT_TRUE(GameManagerApp::IsOnlineMode(Edition()));
    // Switched on over a save that was not the player's, the backend stays blocked.
    EXPECT_TRUE(PlayfabManager::Instance(Edition())->BlockConnection);

    // A written save counts as loaded: the switch then loads nothing, and only "off" blocks.
    Quorvel::GameSaveManager::SetState(Edition(), Quorvel::SaveState::Saved);
    Switch(false);
    // The message does not repeat the switch's new position: switching off logs "is connected".
    EXPECT_TRUE(Logged("QB_OnUIToggle : is connected to playfab"));
    EXPECT_EQ(Quorvel::GameSaveManager::State(Edition()), Quorvel::SaveState::Saved);
    EXPECT_FALSE(GameManagerApp::IsOnlineMode(Edition()));
    EXPECT_TRUE(PlayfabManager::Instance(Edition())->BlockConnection);
    Switch(true);
    EXPECT_TRUE(GameManagerApp::IsOnlineMode(Edition()));
    EXPECT_FALSE(PlayfabManager::Instance(Edition())->BlockConnection);
}

TEST_F(HomeSwitch, ATapOnTheSwitchReachesTheScreen) {
    // A developer build: the shipped start-up systems with their debug switch on.
    const std::optional<std::filesystem::path> systems = Engine::ContentFiles::Find("Scenes/CoreSystems.yaml");
    ASSERT_TRUE(systems);
    std::ifstream file(*systems);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string off = "displayDebugInfo: false";
    // If the setting were missing from the file, find would return npos and replace would throw,
    // so the test stops here with a clear failure.
    ASSERT_NE(text.find(off), std::string::npos);
    text.replace(text.find(off), off.size(), "displayDebugInfo: true");
    AddContent("Scenes/CoreSystems.yaml", text);
    StartApp();
    Wait(1.0);
    // The promotion lies over Home and would take the tap meant for the switch.
    Tap("CancelButton");
    Wait(0.5);
    // The mode at the start is remembered and not assumed. The first tap must change it and the
    // second must restore it, so both directions are covered whichever comes first.
    const bool online = GameManagerApp::IsOnlineMode(Edition());
    Tap("ConnectionToggle");
    Step(2);
    EXPECT_NE(GameManagerApp::IsOnlineMode(Edition()), online);
    Tap("ConnectionToggle");
    Step(2);
    EXPECT_EQ(GameManagerApp::IsOnlineMode(Edition()), online);
}

}  // namespace
}  // namespace QBGame
