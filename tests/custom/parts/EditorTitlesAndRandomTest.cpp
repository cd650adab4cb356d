/*
 * Starts the whole app, taps through to the editor on a newly created look, and works its titles
 * list, random page and quit question as a user would. Taps go to objects by name and are followed
 * by waits, since pages slide and assets load over several frames. Results are read from the
 * labels on screen, from the avatar controller of the customization slot, and from the manager's
 * list of saved looks. The new look is already in that list when a test begins, so the counts of
 * looks include it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "app/states/customization/AvatarCustomizationState.h"
#include "app/states/customization/zr2025/TitlePopUpApp.h"
#include "avatar/catalogue/CustoTitle.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/TitlesButton.h"
#include "avatar/customization/screens/AvatarCustomizationApp.h"
#include "avatar/customization/zr2025/CustomizationRandomScreen.h"
#include "avatar/customization/zr2025/CustomizationSetter.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "avatar/model/zr2025/AvatarModel.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/input/InputManager.h"
#include "tests/custom/flow/FlowLog.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame {
namespace {

using Quorvel::AvatarManagerBase;

/// The 2025 look editor in the real app, on a new look, worked by touch: its titles list and its random look.
class EditorTitlesAndRandomTest : public Testing::ShellFixture {
protected:
    /// The flow logs no missing object and no missing term.
    void TearDown() override { Testing::ExpectNoMissingObjectOrTerm(LogLines()); }

    // Ends with the editor open on a new look and ready for input. Each step waits for the one
    // before, and the time limits turn a stalled start into a failure instead of a hang.
    void SetUp() override {
        AllowErrors("[ReadSongs]");
        // The device is linked on the test backend before the app starts, so that the link is
        // there when user data is requested.
        standIns.Command("backend link " + DeviceId());
        StartApp(Engine::Edition::ZR2025, "QvSplashScreen");
        ASSERT_TRUE(WaitUntilReal([] { return GameManagerApp::IsOnlineMode(Engine::Edition::ZR2025); }, 20.0));
        ASSERT_TRUE(WaitUntilReal([this] { return Logged("RetrieveUserData Success"); }, 20.0));
        ASSERT_TRUE(WaitUntil([this] { return IsShown("BM_AvatarButton"); }, 10.0));
        Wait(1.0);
        // The pop-up may or may not appear. It is closed only when it is there, so both kinds of
        // start go on to the avatar button.
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
        Wait(0.5);
        Tap("Create Avatar");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
        // The screen may not exist yet when the state is entered, so the pointer is tested before
        // it is asked whether input is released.
        ASSERT_TRUE(WaitUntil([this] { return Editor().Screen() && Editor().Screen()->CanReleaseInput(); }, 10.0));
        Wait(0.5);
    }

    // Casting to a reference throws std::bad_cast if another kind of state is registered under
    // this key, so a wrong set-up does not go on with a null pointer.
    AvatarCustomizationState& Editor() {
        return dynamic_cast<AvatarCustomizationState&>(
            *Screens().GetState(AppKey(EAppState::AvatarCustomization, Edition())));
    }

    // Looks the controller up on each call instead of keeping it, so the tests read the one that
    // holds the slot at that moment.
    std::shared_ptr<Quorvel::PlayerAvatarController> Avatar() {
        return AvatarManagerBase::Instance()->GetPlayerAvatarController(AvatarManagerBase::c_CustomizationSlot);
    }

    /// Puts on the title "Encore!" through the titles list and closes it again: a change to the look.
    void WearEncore() {
        Tap("TitlesCustoButton");
        Wait(1.0);
        // Title buttons are named after the asset's numeric ID: an ID of 12 would give
        // "AssetButton12".
        const std::string encore = "AssetButton" + std::to_string(Id("TI_Encore"));
        ASSERT_TRUE(
            WaitUntil([&] { return CanTap(encore) && Get<Quorvel::CustomizationSetter>(encore)->IsLoaded(); }, 5.0));
        Tap(encore);
        Wait(0.5);
        Tap("ReverseTitlesButton");
        Wait(1.0);
        // Confirms that the title counted as a change, because the tests that follow are about
        // leaving with something to save or drop.
        ASSERT_TRUE(AvatarManagerBase::Instance()->CustomizationSetup->IsModified());
    }

    /// How many saved looks wear the title.
    static std::size_t LooksWearing(std::int32_t title) {
        // Counts in the manager's saved looks, not on the avatar being edited, so a title that is
        // only worn in the editor does not add to it. Empty entries are skipped.
        const auto& looks = AvatarManagerBase::Instance()->AvatarSavedDatas();
        return static_cast<std::size_t>(std::count_if(
            looks.begin(), looks.end(), [title](const auto& look) { return look && look->titleID == title; }));
    }

    static bool PadBlocked() { return Quorvel::InputManager::Instance(Engine::Edition::ZR2025)->GetBlockInput(); }

    static std::int32_t Id(const char* name) { return Quorvel::CustomizationAssetsDatabase::GetIdForName(name); }

    Testing::StandIns standIns;
};

TEST_F(EditorTitlesAndRandomTest, TheTitlesListOpensOnTheWornTitleAndTheChoiceShowsOnTheTitlesButton) {
    ASSERT_TRUE(Editor().TitlePopUp());
    ASSERT_TRUE(Editor().TitleButton());
    // As when a pad has been used: the list blocks it while it is busy and must give it back.
    Quorvel::InputManager::Instance(Engine::Edition::ZR2025)->SetBlockInput(false, "a pad in use");
    Tap("TitlesCustoButton");
    Wait(1.0);
    // A new look wears a general title: the list opens on the overall mastery's entry, which has a label.
    ASSERT_TRUE(Editor().TitlePopUp()->CurrentSubCategory());
    EXPECT_EQ(Editor().TitlePopUp()->CurrentSubCategory()->GroupName().value_or("?"), "Experience");
    // The button's name is built from the title the model wears, as the test does not fix which
    // title a new look gets.
    const std::string worn = "AssetButton" + std::to_string(Avatar()->Model()->TitleID());
    ASSERT_TRUE(WaitUntil([&] { return CanTap(worn); }, 5.0));
    EXPECT_TRUE(Get<Quorvel::CustomizationSetter>(worn)->IsEquipped());

    // A locked title says what it waits for and is not worn.
    const std::string legend = "AssetButton" + std::to_string(Id("TI_Legend"));
    // Waiting for the locked title to load rules out the other reason for a tap to have no effect;
    // what is left is the lock.
    ASSERT_TRUE(WaitUntil([&] { return Get<Quorvel::CustomizationSetter>(legend)->IsLoaded(); }, 5.0));
    Tap(legend);
    Wait(0.5);
    EXPECT_TRUE(IsShown(legend + "/Lock"));
    ASSERT_TRUE(IsShown("TitleTooltip"));
    EXPECT_FALSE(Label("TitleTooltip/Message").empty());
    EXPECT_NE(Avatar()->Model()->TitleID(), Id("TI_Legend"));

    const std::string encore = "AssetButton" + std::to_string(Id("TI_Encore"));
    ASSERT_TRUE(CanTap(encore));
    // An item is worn once its asset is loaded, as a user who taps early finds.
    ASSERT_TRUE(WaitUntil([&] { return Get<Quorvel::CustomizationSetter>(encore)->IsLoaded(); }, 5.0));
    Tap(encore);
    Wait(0.5);
    EXPECT_EQ(Avatar()->Model()->TitleID(), Id("TI_Encore"));
    // This label is inside the list and changes while it is open; the one on the editor's own
    // button is checked after the list has closed.
    EXPECT_EQ(Label("QvTitleScreenCustomization/Slide/Frame/Worn/Name"), "Encore!");
    Tap("ReverseTitlesButton");
    Wait(1.0);
    EXPECT_FALSE(CanTap(encore)) << "the list slid away";
    EXPECT_EQ(Label("TitlesCustoButton/Texts/Label"), "Encore!");
    EXPECT_TRUE(AvatarManagerBase::Instance()->CustomizationSetup->IsModified());
    EXPECT_FALSE(PadBlocked()) << "closing the list gives the pad back to the editor";
}

TEST_F(EditorTitlesAndRandomTest, RandomReRollsCancelRestoresTheLookAndContinueKeepsIt) {
    AllowErrors("Unable to find 'Head_M' transform");
    // Writes the avatar into a temporary saved look and joins its accessory and blend shape IDs
    // into text, such as "4 0 9 ". Colours and the title are not part of it, so a change in those
    // alone would compare as equal.
    const auto look = [this] {
        Quorvel::AvatarSavedData saved(0);
        Avatar()->SaveToASD(saved);
        std::string text;
        for (const std::int32_t id : saved.accessoryIDs) {
            text += std::to_string(id) + " ";
        }
        for (const std::int32_t id : saved.blendshapeIDs) {
            text += std::to_string(id) + " ";
        }
        return text;
    };
    const std::string recorded = look();
    Tap("RandomLook");
    Wait(1.5);
    Tap("RandomAgain");
    Wait(1.5);
    // Two draws have been shown by now, yet the avatar's own look must still give the recorded
    // text.
    EXPECT_EQ(look(), recorded) << "a draw is only shown";
    Tap("RandomCancel");
    Wait(1.0);
    EXPECT_EQ(look(), recorded);
    EXPECT_TRUE(IsShown("CategoryButtonFace"));

    Tap("RandomLook");
    Wait(1.5);
    Tap("RandomKeep");
    Wait(1.0);
    // Keeping must bring the drawn parts onto the avatar, so this check needs a draw that differs
    // from the start in at least one accessory or blend shape.
    EXPECT_NE(look(), recorded);
    EXPECT_TRUE(AvatarManagerBase::Instance()->CustomizationSetup->IsModified());
}

TEST_F(EditorTitlesAndRandomTest, KeepingADrawnLookShowsItsTitleOnTheTitlesButton) {
    AllowErrors("Unable to find 'Head_M' transform");
    const std::int32_t before = Avatar()->Model()->TitleID();
    const std::string shownBefore = Label("TitlesCustoButton/Texts/Label");
    ASSERT_FALSE(shownBefore.empty());
    // Fetched before the page is opened, as its model is what tells which title a draw gave.
    const auto page = Get<Quorvel::CustomizationRandomScreen>("Random");
    Tap("RandomLook");
    Wait(1.5);
    // A draw may give the title worn already, which would show nothing; draw again until it gives another.
    for (int draw = 0; draw < 20 && page->RandomModel()->TitleID() == before; ++draw) {
        Tap("RandomAgain");
        Wait(1.5);
    }
    ASSERT_NE(page->RandomModel()->TitleID(), before);
    Tap("RandomKeep");
    Wait(1.0);
    ASSERT_EQ(Avatar()->Model()->TitleID(), page->RandomModel()->TitleID());
    const auto worn =
        Avatar()->GetCurrentCustomization<Quorvel::CustoTitle>(Quorvel::CustomizationAsset::Type::Title, -1);
    ASSERT_TRUE(worn);
    // The button must show the name of the title now worn. A missing name becomes "?", so it does
    // not pass as an empty label.
    EXPECT_EQ(Label("TitlesCustoButton/Texts/Label"), worn->Localized().value_or("?"));
    EXPECT_NE(Label("TitlesCustoButton/Texts/Label"), shownBefore);
}

TEST_F(EditorTitlesAndRandomTest, TheRandomPageShowsTheAvatarOnlyOnceItsFirstDrawIsOn) {
    AllowErrors("Unable to find 'Head_M' transform");
    const Engine::Ref<Quorvel::PlayerAvatarView> view = Avatar()->View();
    ASSERT_TRUE(view);
    ASSERT_TRUE(IsShown("AvatarView/Picture"));
    const auto page = Get<Quorvel::CustomizationRandomScreen>("Random");
    // Lists the addresses of the equipped prop lists. Putting on a drawn look replaces them, so a
    // different result shows that the avatar no longer wears the edited look.
    const auto worn = [&view] {
        std::vector<const void*> props;
        for (const auto& [type, list] : view->EquippedProps()) {
            props.push_back(list.get());
        }
        return props;
    };
    // Recorded before the tap, while the edited look is still on.
    const std::vector<const void*> current = worn();
    Tap("RandomLook");
    // From the page's start on, the editor's picture of the avatar shows nothing until the drawn look is on: never
    // the look being edited.
    bool started = false;
    bool shown = false;
    for (int frame = 0; frame < 600 && !shown; ++frame) {
        Step(1);
        // Stays true once the page has become interactable, so the picture of the editor being
        // left is not taken for the random page's.
        started = started || page->GetGameObject()->GetComponent<Engine::CanvasGroup>()->Interactable();
        shown = started && IsShown("AvatarView/Picture");
        if (shown) {
            // Reached on the first frame that shows the picture after the page's start, since the
            // loop ends there. By then the props must already differ from the recorded ones.
            EXPECT_NE(worn(), current) << "the avatar showed the editor's look as a draw, on frame " << frame;
        }
    }
    // Fails if the picture does not come back within 600 frames, in which case the check inside
    // the loop never ran.
    EXPECT_TRUE(shown);
    Wait(1.0);
    Tap("RandomCancel");
    Wait(1.0);
    EXPECT_TRUE(IsShown("AvatarView/Picture"));
}

TEST_F(EditorTitlesAndRandomTest, TheDoneControlAsksKeepEditingStaysAndSaveAndLeaveKeepsTheLook) {
    // The seeded look may wear the title already: what counts is the new look.
    const std::size_t wearing = LooksWearing(Id("TI_Encore"));
    WearEncore();
    ASSERT_EQ(LooksWearing(Id("TI_Encore")), wearing) << "nothing is saved while editing";
    Tap("QuitEditor");
    Wait(1.0);
    ASSERT_TRUE(CanTap("SaveAndQuit")) << "leaving asks whether to keep the look";
    EXPECT_TRUE(CanTap("QuitDiscard"));
    Tap("KeepEditing");
    Wait(1.0);
    EXPECT_FALSE(CanTap("SaveAndQuit"));
    // Staying must lead back to the categories page with the editor still open and the title still
    // worn, so the second attempt to leave starts from the same state.
    EXPECT_EQ(Editor().Screen()->CurrentPageState, Quorvel::AvatarCustomizationState::Categories);
    EXPECT_EQ(Avatar()->Model()->TitleID(), Id("TI_Encore")) << "staying keeps the change";

    Tap("QuitEditor");
    Wait(1.0);
    Tap("SaveAndQuit");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    EXPECT_EQ(LooksWearing(Id("TI_Encore")), wearing + 1) << "the look is saved with its title";
}

TEST_F(EditorTitlesAndRandomTest, LeavingWithoutSavingDropsTheNewLook) {
    // This number already includes the look created in SetUp, so dropping it gives one less: 3
    // looks before would be 2 afterwards.
    const std::size_t looks = AvatarManagerBase::Instance()->AvatarSavedDatas().size();
    const std::size_t wearing = LooksWearing(Id("TI_Encore"));
    WearEncore();
    Tap("QuitEditor");
    Wait(1.0);
    Tap("QuitDiscard");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    EXPECT_EQ(AvatarManagerBase::Instance()->AvatarSavedDatas().size(), looks - 1)
        << "the look made for this edit goes";
    // The title was worn only on the dropped look, so the number of saved looks with it must not
    // have moved.
    EXPECT_EQ(LooksWearing(Id("TI_Encore")), wearing);
}

}  // namespace
}  // namespace QBGame
