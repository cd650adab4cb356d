#include <gtest/gtest.h>

#include "app/edition/GameManagerApp.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

/// The cards of the avatar screens, in each edition, from the bottom bar's avatar tab. Their clicks are wired to the
/// screen by hand rather than through its control routing.
class AvatarCardsTest : public Testing::ShellFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        StartApp(GetParam());
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        // Signing in is the account tests' matter; the avatar tab only needs the app to be online.
        GameManagerApp::SetIsOnlineMode(Edition(), true);
        if (Edition() == Engine::Edition::ZR2024) {
            Quorvel::ZR2024::SaveGlobals& save = Quorvel::ZR2024::CurrentSave();
            save.saveSharedWritable.mainProfileData = Quorvel::ZR2024::ProfileSaveData(0, "Singer", true);
            save.saveAvatars.guestsProfilesData.clear();
            Quorvel::ZR2024::ProfileManager::Instance()->LoadProfiles();
        }
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitForScreen(Edition() == Engine::Edition::ZR2024 ? EAppState::AvatarCustomizationProfiles
                                                                       : EAppState::AvatarCustomizationLooks));
        Wait(1.0);
    }

    /// Taps the card, and again while its screen closes; the next screen opens once, alone.
    void TapTwiceTowards(const std::string& card, EAppState next) {
        Tap(card);
        Wait(0.1);
        ASSERT_TRUE(CanTap(card));
        Tap(card);
        ASSERT_TRUE(WaitForScreen(next));
        Wait(1.0);
        EXPECT_EQ(Screens().StateStackCount(), 1);
        EXPECT_EQ(TopScreen(), next);
    }
};

TEST_P(AvatarCardsTest, ACardTappedAgainWhileItsScreenClosesOpensTheNextScreenOnce) {
    if (Edition() == Engine::Edition::ZR2024) {
        ASSERT_NO_FATAL_FAILURE(TapTwiceTowards("MainProfile", EAppState::AvatarCustomizationLooks));
        ASSERT_NO_FATAL_FAILURE(TapTwiceTowards("Look0/EditButton", EAppState::AvatarCustomization));
        return;
    }
    // A first look, saved as the editor is left. No player is signed in, so its write is not sent, which the error
    // pop-up tells.
    Tap("Create Avatar");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    Wait(0.5);
    Tap("BM_HomeButton");
    Wait(0.5);
    ExpectError(LocalizationWrapper::GetLocalizedText("PlayfabSaveFailed"));
    Tap("ValidateButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Home));
    Wait(0.5);
    ASSERT_TRUE(IsShown("ErrorPopUp/PopUpText"));
    Tap("CloseButton");
    Wait(0.5);
    Tap("BM_AvatarButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(1.0);
    ASSERT_NO_FATAL_FAILURE(TapTwiceTowards("AvatarTemplate(Clone)", EAppState::AvatarCustomization));
}

INSTANTIATE_TEST_SUITE_P(Editions, AvatarCardsTest, testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024),
                         [](const testing::TestParamInfo<Engine::Edition>& info) {
                             return std::string(Engine::EditionName(info.param));
                         });

}  // namespace
}  // namespace QBGame
