/*
 * Walks the 2024 app by taps from the bottom bar to the profiles, and from there to the looks, the
 * rename screen and the editor, waiting for each screen before it reads labels. The set-up writes
 * a main profile named Singer and no guests into the current save and has the profile manager load
 * them, so the tests share one starting point. A test that adds guests to the save has to load the
 * profiles again before it opens the screen.
 */
#include <gtest/gtest.h>

#include "app/edition/GameManagerApp.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/device/Device.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/custom/flow/FlowLog.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame::ZR2024 {
namespace {

using Quorvel::ZR2024::AvatarSavedData;
using Quorvel::ZR2024::ProfileManager;
using Quorvel::ZR2024::ProfileSaveData;

/// The 2024 avatar tab by touch: the profiles, a profile's looks, the naming of a new profile.
class ProfileFlow2024Test : public Testing::ShellFixture {
protected:
    /// The flow logs no missing object and no missing term.
    void TearDown() override { Testing::ExpectNoMissingObjectOrTerm(LogLines()); }

    void SetUp() override {
        // The language follows from the test's own name, so renaming a test that contains "German"
        // changes the language it runs in. It is set before the app starts, so that the app comes
        // up in it.
        if (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()).find("German") !=
            std::string::npos) {
            Engine::Device::Profile().Language = Engine::SystemLanguage::German;
        }
        StartApp(Engine::Edition::ZR2024);
        Wait(1.0);
        // A question may be open after the start; it is declined so that the bottom bar can be
        // tapped.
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
    // Compares pointers: the looks screen works on the main profile's own record, not on a copy.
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
    Enter("ProfileNameText", "Singer");
    Tap("ValidateButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    // The main profile counts as a holder of the name, and the suffixes start at 0, so "Singer"
    // becomes "Singer (0)".
    EXPECT_EQ(ProfileManager::Instance()->CustomizingProfileData()->name, "Singer (0)");
}

TEST_F(ProfileFlow2024Test, SixGuestsHideTheNewProfileEntryAndTheScreensReadGerman) {
    // Ids 100 to 105 and names "Gast 0" to "Gast 5"; the last entry on the screen is therefore
    // Guest5. The main profile is not among the six.
    for (int guest = 0; guest < 6; ++guest) {
        auto record = std::make_shared<ProfileSaveData>(100 + guest, "Gast " + std::to_string(guest), false);
        Quorvel::ZR2024::CurrentSave().saveAvatars.guestsProfilesData.push_back(record);
    }
    ProfileManager::Instance()->LoadProfiles();
    OpenProfiles();
    EXPECT_EQ(Label("Header/Title"), "Profile");
    Reveal("Guest5/Profile");
    EXPECT_TRUE(IsShown("Guest5/Profile")) << WhyHidden("Guest5/Profile");
    EXPECT_FALSE(IsShown("New Profile"));
    Tap("Guest5/Profile");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    EXPECT_EQ(Label("SelectedLook/Name"), "Gast 5");
    // The entry's label is translated, whereas the profile names are the save's own text and stay
    // as they were written.
    EXPECT_EQ(Label("New Look/Label"), "Neuer Look");
}

}  // namespace
}  // namespace QBGame::ZR2024
