#include <gtest/gtest.h>

#include "app/edition/GameManagerApp.h"
#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame::ZR2024 {
namespace {

using Quorvel::ZR2024::AvatarSavedData;
using Quorvel::ZR2024::ProfileManager;
using Quorvel::ZR2024::ProfileSaveData;

/// The 2024 app reaching its look editor from the looks of the main profile "Singer".
class EditorInApp2024Test : public Testing::ShellFixture {
protected:
    void SetUp() override {
        StartApp(Engine::Edition::ZR2024);
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        GameManagerApp::SetIsOnlineMode(Edition(), true);
        ASSERT_NE(ProfileManager::Instance(), nullptr);
        ProfileSaveData& main = Quorvel::ZR2024::CurrentSave().saveSharedWritable.mainProfileData;
        main = ProfileSaveData(0, "Singer", true);
        main.avatarSavedDatas = {std::make_shared<AvatarSavedData>(0)};
        ProfileManager::Instance()->LoadProfiles();
    }
};

TEST_F(EditorInApp2024Test, ALooksPencilOpensTheEditorOnThatLookWithItsAvatar) {
    Tap("BM_AvatarButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationProfiles));
    Wait(0.5);
    Tap("MainProfile");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationLooks));
    Wait(0.5);
    Tap("Look0/EditButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomization));
    Wait(1.0);

    Quorvel::ZR2024::AvatarCustomization* editor = Quorvel::ZR2024::AvatarCustomization::Instance();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->AvatarLoaded()) << "the guide put the look in slot 0 before the editor started";
    EXPECT_EQ(Label("ProfileName"), "Singer");

    Tap("text:Hair");
    Wait(0.5);
    EXPECT_TRUE(IsShown("SubCategoryButtonHairs"));
}

}  // namespace
}  // namespace QBGame::ZR2024
