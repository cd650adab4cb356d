#include <gtest/gtest.h>

#include "app/edition/GameManagerApp.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame::ZR2024 {
namespace {

using Quorvel::ZR2024::AvatarSavedData;
using Quorvel::ZR2024::ProfileManager;
using Quorvel::ZR2024::ProfileSaveData;

/// The 2024 avatar tab by touch: the profiles, a profile's looks, the naming of a new profile.
class ProfileFlow2024Test : public Testing::ShellFixture {
protected:
    void SetUp() override {
        StartApp(Engine::Edition::ZR2024);
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        GameManagerApp::SetIsOnlineMode(Edition(), true);
        Quorvel::ZR2024::SaveGlobals& save = Quorvel::ZR2024::CurrentSave();
        save.saveSharedWritable.mainProfileData = ProfileSaveData(0, "Singer", true);
        save.saveAvatars.guestsProfilesData.clear();
        ProfileManager::Instance()->LoadProfiles();
    }

    void OpenProfiles() {
        Tap("BM_AvatarButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
        Wait(0.5);
    }
};

TEST_F(ProfileFlow2024Test, TheAvatarTabLeadsToTheProfilesAndAProfileToItsLooks) {
    OpenProfiles();
    EXPECT_EQ(Label("MainProfile/Text/Name"), "Singer");
    EXPECT_TRUE(IsShown("New Profile"));
    Tap("MainProfile");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    EXPECT_EQ(Label("SelectedLook/Name"), "Singer");
    EXPECT_EQ(ProfileManager::Instance()->CustomizingProfileData(), ProfileManager::Instance()->MainProfile()->Data);
}

TEST_F(ProfileFlow2024Test, ANewProfileIsNamedInTheRenameScreen) {
    OpenProfiles();
    Tap("New Profile");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationRename));
    Wait(0.5);
    EXPECT_EQ(Label("ScreenTitle"), "New Profile");
    EXPECT_EQ(Label("ProfileNameText"), "New Profile");
    // A taken name gets the first free suffix; the new profile's look is edited next.
    AllowErrors("ZR2024/UI/Menu/ZR2024_AvatarCustomization");
    Enter("ProfileNameText", "Singer");
    Tap("ValidateButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    EXPECT_EQ(ProfileManager::Instance()->CustomizingProfileData()->name, "Singer (0)");
}

}  // namespace
}  // namespace QBGame::ZR2024
