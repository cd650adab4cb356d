/*
 * Drives the app's list of saved looks through taps, as a player would, and checks the list, the
 * header picture, the save question and deletion. Each test starts on the looks screen, where
 * SetUp leaves it, and most go through CreateAndLeave, which ends on Home, so OpenLooks must
 * follow before the list is used again. Expectations compare two sides: the looks held by the
 * avatar manager and the cards that the screen displays. No player is signed in, so saved looks
 * exist in the app only and each save brings an error pop-up.
 */
#include <gtest/gtest.h>

#include "app/edition/GameManagerApp.h"
#include "app/states/customization/AvatarCustomizationLookState.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/customization/screens/AvatarDisplay.h"
#include "avatar/customization/screens/AvatarsScreen.h"
#include "avatar/manager/AvatarCustomizationSetup.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/ui/graphics/RawImage.h"
#include "tests/custom/flow/FlowLog.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

/// The 2025 looks from the bottom bar's avatar tab, and the question that the editor asks when it is left.
class LooksTest : public Testing::ShellFixture {
protected:
    /// The flow logs no missing object and no missing term.
    void TearDown() override { Testing::ExpectNoMissingObjectOrTerm(LogLines()); }

    void SetUp() override {
        StartApp(Engine::Edition::ZR2025);
        Wait(1.0);
        // The pop-up is dismissed only if it is there, so the taps below work with or without it.
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        // Signing in is the account tests' matter; the avatar tab only needs the app to be online.
        GameManagerApp::SetIsOnlineMode(Edition(), true);
        Tap("BM_HelpButton");
        ASSERT_TRUE(WaitForScreen(EAppState::Tutorial));
        Wait(0.5);
        OpenLooks();
    }

    // A failed ASSERT inside a helper ends that helper only; the calling test runs on unless it
    // checks for fatal failures itself.
    void OpenLooks() {
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
        Wait(0.5);
    }

    /// From the looks, through a new look's editor, back to Home with that answer to the save question.
    void CreateAndLeave(const std::string& answer) {
        Tap("Create Avatar");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
        Wait(0.5);
        // Nothing was edited, yet the question must come: a new look counts as unsaved until it is
        // answered.
        Tap("BM_HomeButton");
        Wait(0.5);
        ASSERT_TRUE(IsShown("PopUpText"));
        const std::string failed = LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed");
        const bool saves = answer == "ValidateButton";
        if (saves) {
            // Announced before the tap, because the refused write is reported while the editor is
            // being left.
            ExpectError(failed);
        }
        Tap(answer);
        ASSERT_TRUE(WaitForScreen(EAppState::Home));
        Wait(0.5);
        // No player is signed in, so the look's write is not sent, which the player is told once the editor is left.
        EXPECT_EQ(IsShown("ErrorPopUp/PopUpText"), saves);
        if (saves) {
            EXPECT_EQ(Label("PopUpText"), failed + "\n");
            Tap("CloseButton");
            Wait(0.5);
        }
    }

    Quorvel::AvatarManagerBase& Avatars() { return *Quorvel::AvatarManagerBase::Instance(); }

    // The cast is to a reference, so a state of another type throws instead of giving null.
    AvatarCustomizationLookState& Looks() {
        return dynamic_cast<AvatarCustomizationLookState&>(
            *Screens().GetState(AppKey(EAppState::AvatarCustomizationLooks, Edition())));
    }

    // Counts the cards of saved looks; the create entry is not among them.
    std::size_t Displays() { return Looks().AvatarsScreen()->AvatarDisplays().size(); }
};

TEST_F(LooksTest, ListsEachLookWithTheCreateEntry) {
    ASSERT_NE(Looks().AvatarsScreen(), nullptr);
    EXPECT_EQ(Displays(), Avatars().AvatarSavedDatas().size());
    EXPECT_TRUE(IsShown("Create Avatar"));
}

TEST_F(LooksTest, TheHeaderShowsThePictureOfTheFirstLookOnceThereIsOne) {
    ASSERT_TRUE(Avatars().AvatarSavedDatas().empty()) << "a new player has no look";
    EXPECT_FALSE(IsShown("AvatarIcon")) << "no picture, no avatar in the header";
    CreateAndLeave("ValidateButton");
    OpenLooks();
    ASSERT_TRUE(IsShown("Header/Avatar/AvatarIcon"));
    // The look saved just above makes front() valid here, as the list was empty before.
    const Engine::Ref<Engine::Texture2D> preview =
        Avatars().GetPreviewForAvatarID(Avatars().AvatarSavedDatas().front()->id);
    ASSERT_TRUE(preview);
    // Compares addresses, not pixels: the header must show the very texture that the manager
    // holds.
    EXPECT_EQ(Get<Engine::RawImage>("Header/Avatar/AvatarIcon")->GetTexture().Get(),
              static_cast<Engine::Texture*>(preview.Get()));
}

TEST_F(LooksTest, SavedNewLooksStayAndOnlyASecondOneOffersDelete) {
    const std::size_t before = Avatars().AvatarSavedDatas().size();
    CreateAndLeave("ValidateButton");
    OpenLooks();
    ASSERT_EQ(Displays(), before + 1);
    // With 0 looks before, one exists now and cannot be deleted; with 1 before there would already
    // be two, so the check would not hold.
    if (before == 0) {
        EXPECT_FALSE(IsShown("DeleteAvatarButton"));
    }
    CreateAndLeave("ValidateButton");
    OpenLooks();
    EXPECT_EQ(Avatars().AvatarSavedDatas().size(), before + 2);
    EXPECT_EQ(Displays(), before + 2);
    EXPECT_TRUE(IsShown("DeleteAvatarButton"));
}

TEST_F(LooksTest, DecliningTheSaveDeletesOnlyTheNewLook) {
    CreateAndLeave("ValidateButton");
    OpenLooks();
    // A copy of the shared pointers, so the later comparisons ask for the same objects in the same
    // order. Holding them also keeps a deleted look's address from being reused by a new one.
    const std::vector<std::shared_ptr<Quorvel::AvatarSavedData>> saved = Avatars().AvatarSavedDatas();

    CreateAndLeave("CancelButton");
    OpenLooks();
    EXPECT_EQ(Avatars().AvatarSavedDatas(), saved);
    EXPECT_EQ(Displays(), saved.size());

    // Nothing is left to delete: the next visit keeps every saved look.
    Tap("BM_HomeButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Home));
    Wait(0.5);
    OpenLooks();
    EXPECT_EQ(Avatars().AvatarSavedDatas(), saved);
}

TEST_F(LooksTest, AnUnchangedLookLeavesTheEditorWithoutAQuestion) {
    CreateAndLeave("ValidateButton");
    OpenLooks();
    const std::vector<std::shared_ptr<Quorvel::AvatarSavedData>> saved = Avatars().AvatarSavedDatas();

    // The cards share one object name; a new player starts with no look, so the one just saved is
    // the only match.
    Tap(Looks().AvatarsScreen()->AvatarDisplays().front()->GetGameObject()->Name());
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    Wait(0.5);
    EXPECT_FALSE(Avatars().CustomizationSetup->IsNew());
    Tap("BM_HomeButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Home));
    Wait(0.5);
    // Home was reached without any answer being tapped, unlike in CreateAndLeave.
    EXPECT_FALSE(IsShown("PopUpText"));
    OpenLooks();
    EXPECT_EQ(Avatars().AvatarSavedDatas(), saved);
}

TEST_F(LooksTest, DeletesTwiceInARow) {
    const std::size_t before = Avatars().AvatarSavedDatas().size();
    // Three looks let both deletions go through with one left over: from 0 before, 3 are listed
    // and 1 remains.
    for (int look = 0; look < 3; ++look) {
        CreateAndLeave("ValidateButton");
        OpenLooks();
    }
    ASSERT_EQ(Displays(), before + 3);
    for (int round = 0; round < 2; ++round) {
        // The screen is not reopened between rounds, so the second deletion works on the list as
        // the first one left it.
        Tap("DeleteAvatarButton");
        Wait(0.5);
        ASSERT_TRUE(IsShown("PopUpText"));
        Tap("ValidateButton");
        Wait(0.5);
    }
    EXPECT_EQ(Avatars().AvatarSavedDatas().size(), before + 1);
    EXPECT_EQ(Displays(), before + 1);
}

}  // namespace
}  // namespace QBGame
